// Simulated players against a running catnook-server: registration, one
// log-in each, then saves at a steady pace and as fast as possible.
// Prints one line of figures per phase. Stops by itself.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Port, players and the two durations can be changed by flags in main; host and saveBytes keep
// these defaults.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8087;
    int players = 100;
    int pacedSeconds = 30;
    int burstSeconds = 10;
    std::size_t saveBytes = 30 * 1024;
};

// One player's share of a phase, or the merged whole. Latencies hold successful requests only, so
// their count is also the number of successes; seconds is set only on the merged result.
struct PhaseResult {
    std::vector<double> latenciesMs;
    long failures = 0;
    std::string firstFailure;
    double seconds = 0;
};

// Takes its own copy because it sorts the latencies. A quantile is the element at index q * n
// rounded down: with 100 latencies p50 reads index 50 and p99 index 99, the largest. The min would
// keep q = 1 inside the array, and a phase without successes shows 0 ms.
void Report(const char* phase, PhaseResult r) {
    std::sort(r.latenciesMs.begin(), r.latenciesMs.end());
    auto at = [&](double q) {
        if (r.latenciesMs.empty()) return 0.0;
        return r.latenciesMs[std::min(r.latenciesMs.size() - 1,
                                      static_cast<std::size_t>(q * r.latenciesMs.size()))];
    };
    // The rate divides successes by the wall time of the whole phase, which includes starting
    // threads and connecting.
    std::printf("%-24s %8zu ok %6ld failed %9.1f /s   p50 %7.2f ms   p99 %7.2f ms\n", phase,
                r.latenciesMs.size(), r.failures, r.latenciesMs.size() / r.seconds, at(0.50), at(0.99));
    if (r.failures) std::printf("    first failure: %s\n", r.firstFailure.c_str());
    std::fflush(stdout);
}

// Keep-alive lets a player's successive requests within a phase share one connection, and no-delay
// sends small posts without waiting to fill a packet.
httplib::Client Connect(const Options& o) {
    httplib::Client c(o.host, o.port);
    c.set_tcp_nodelay(true);
    c.set_keep_alive(true);
    c.set_connection_timeout(std::chrono::seconds(5));
    c.set_read_timeout(std::chrono::seconds(30));
    return c;
}

// Runs `step(player, client, result)` on one thread per player; each step
// records its own latencies.
template <class Step>
PhaseResult RunPlayers(const Options& o, Step step) {
    // Sized before any thread starts and never resized, so each thread can write its own element
    // without a lock.
    std::vector<PhaseResult> parts(static_cast<std::size_t>(o.players));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int p = 0; p < o.players; ++p) {
        // The player number is copied because the loop variable moves on; the rest is captured by
        // reference, which holds because all threads are joined before this function returns.
        threads.emplace_back([&, p] {
            auto client = Connect(o);
            step(p, client, parts[static_cast<std::size_t>(p)]);
        });
    }
    // Joining first makes the parts complete before they are merged, and makes the phase last as
    // long as its slowest player.
    for (auto& t : threads) t.join();
    PhaseResult all;
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& part : parts) {
        all.latenciesMs.insert(all.latenciesMs.end(), part.latenciesMs.begin(), part.latenciesMs.end());
        // Keeps the message of the lowest-numbered player that failed, which need not be the
        // earliest failure in time.
        if (all.firstFailure.empty()) all.firstFailure = part.firstFailure;
        all.failures += part.failures;
    }
    return all;
}

// Times one request; counts it as a failure unless it is an HTTP 200.
template <class Send>
httplib::Result Timed(PhaseResult& r, Send send) {
    const auto t0 = Clock::now();
    httplib::Result reply = send();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // The reply tests false when no HTTP response arrived, so the status is read only after that
    // check. Failed requests add no latency, and only the first failure of each player keeps its
    // text.
    if (reply && reply->status == 200) {
        r.latenciesMs.push_back(ms);
    } else if (++r.failures == 1) {
        r.firstFailure = reply ? "HTTP " + std::to_string(reply->status) + " " + reply->body
                               : "no answer: " + httplib::to_string(reply.error());
    }
    return reply;
}

// The first match wins. The loop stops one short of the end, so a flag given last without a value
// is ignored and the fallback stands; text that is not a number becomes 0.
int ArgValue(int argc, char** argv, const std::string& flag, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == flag) return std::atoi(argv[i + 1]);
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.port = ArgValue(argc, argv, "--port", o.port);
    o.players = ArgValue(argc, argv, "--players", o.players);
    o.pacedSeconds = ArgValue(argc, argv, "--paced-seconds", o.pacedSeconds);
    o.burstSeconds = ArgValue(argc, argv, "--burst-seconds", o.burstSeconds);

    // Takes the last eight digits of the clock in seconds, so runs started at different seconds
    // register different names: a clock of 1234567890 makes player 7 "b34567890_7".
    const std::string prefix = "b" + std::to_string(std::time(nullptr) % 100000000) + "_";
    const std::string password = "bench-password";
    // One slot per player, written only by that player's thread during log-in. Later phases start
    // after those threads are joined and only read it. A failed log-in leaves the slot empty, so
    // that player's saves carry no Authorization header.
    std::vector<httplib::Headers> auth(static_cast<std::size_t>(o.players));

    Report("register", RunPlayers(o, [&](int p, httplib::Client& c, PhaseResult& r) {
        const std::string body = json{{"username", prefix + std::to_string(p)}, {"password", password}}.dump();
        Timed(r, [&] { return c.Post("/v1/register", body, "application/json"); });
    }));
    Report("log-in", RunPlayers(o, [&](int p, httplib::Client& c, PhaseResult& r) {
        const std::string body = json{{"username", prefix + std::to_string(p)},
                                      {"password", password},
                                      {"titleId", "catnook"}}.dump();
        auto reply = Timed(r, [&] { return c.Post("/v1/login", body, "application/json"); });
        if (reply && reply->status == 200) {
            const std::string token = json::parse(reply->body)["token"];
            auth[static_cast<std::size_t>(p)] = {{"Authorization", "Bearer " + token}};
        }
    }));

    // The save is 30720 copies of one letter picked by player: player 0 gets 'a', player 27 gets
    // 'b'. The JSON around it makes the body slightly larger.
    const auto saveBody = [&](int p, long n) {
        std::string save(o.saveBytes, static_cast<char>('a' + p % 26));
        return json{{"data", {{"PlayerHeart", std::to_string(n)}, {"LastTimeQuit", std::to_string(n)},
                              {"PlayerData", save}}},
                    {"permission", "Public"}}.dump();
    };

    Report("30 KB save, 1/s", RunPlayers(o, [&](int p, httplib::Client& c, PhaseResult& r) {
        // With the default 100 players the first posts go out 0 to 990 ms after their threads
        // begin.
        const auto start = Clock::now() + std::chrono::milliseconds(10 * p);  // players spread over the second
        for (int tick = 0; tick < o.pacedSeconds; ++tick) {
            // Waits for a fixed point in time rather than for a second after the last reply, so
            // slow replies do not shift the schedule. A player that falls behind posts at once
            // until it has caught up.
            std::this_thread::sleep_until(start + std::chrono::seconds(tick));
            const std::string body = saveBody(p, tick);
            Timed(r, [&] { return c.Post("/v1/data", auth[static_cast<std::size_t>(p)], body, "application/json"); });
        }
    }));

    const auto burst = [&](bool full) {
        return RunPlayers(o, [&, full](int p, httplib::Client& c, PhaseResult& r) {
            const auto end = Clock::now() + std::chrono::seconds(o.burstSeconds);
            // Built once before the loop, so producing 30 KB of JSON does not slow the posting
            // rate. The small body is cheap and is rebuilt with a new number each time.
            const std::string fullBody = saveBody(p, 0);
            // The clock is checked before each post, so the last one may finish after the end
            // time.
            for (long n = 0; Clock::now() < end; ++n) {
                const std::string body = full ? fullBody
                                              : json{{"data", {{"PlayerHeart", std::to_string(n)}}},
                                                     {"permission", "Public"}}.dump();
                Timed(r, [&] { return c.Post("/v1/data", auth[static_cast<std::size_t>(p)], body, "application/json"); });
            }
        });
    };
    Report("30 KB save, flat out", burst(true));
    Report("small post, flat out", burst(false));
    return 0;
}
