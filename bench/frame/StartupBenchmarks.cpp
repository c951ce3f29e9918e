// Start-up to the first frame: the game (headless, one frame drawn and
// presented), on a new house and on a furnished one, against the bare SDL
// program. Timed from the spawn to the line each prints once its first frame
// is presented ("startup: first frame"; `catnook --profile-startup` also tells
// each phase before it); the whole run, quitting included, is the counter
// "process_ms".
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/MoveIn.h"

extern char** environ;

namespace {

using Seconds = std::chrono::duration<double>;

struct Run {
    std::string error;     // empty when the program ended well
    double firstFrame = 0;  // seconds from the spawn to the first-frame line; 0 when none came
    double whole = 0;       // seconds from the spawn to the end
};

constexpr const char* kFirstFrameLine = "startup: first frame";

// Runs a program to its end, its output read through a pipe.
Run Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return {"cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return {"cannot start the program"};
    }
    Run run;
    FILE* out = fdopen(fds[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        if (run.firstFrame == 0 && std::string(line).find(kFirstFrameLine) != std::string::npos)
            run.firstFrame = Seconds(std::chrono::steady_clock::now() - start).count();
    }
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    run.whole = Seconds(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.error = "exit status " + std::to_string(WEXITSTATUS(status));
    return run;
}

void RunProcess(benchmark::State& state, const std::vector<std::string>& args) {
    double whole = 0;
    for (auto _ : state) {
        const Run run = Spawn(args);
        if (!run.error.empty() || run.firstFrame == 0) {
            state.SkipWithError(run.error.empty() ? "no first-frame line" : run.error.c_str());
            return;
        }
        state.SetIterationTime(run.firstFrame);
        whole += run.whole;
    }
    state.counters["process_ms"] = benchmark::Counter(whole * 1000, benchmark::Counter::kAvgIterations);
}

std::string Temporary(const char* name) { return "/tmp/catnook-bench-" + std::to_string(getpid()) + "-" + name; }

// The data folders the game makes go when the benchmark ends.
struct RemoveAtExit {
    ~RemoveAtExit() {
        std::system(("rm -rf " + Temporary("data") + " " + Temporary("furnished") + " " + Temporary("furnish.txt")).c_str());
    }
} removeAtExit;

std::vector<std::string> GameFirstFrame(const std::string& dataDir) {
    return {CATNOOK_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir, "--profile-startup"};
}

void GameStartup(benchmark::State& state) { RunProcess(state, GameFirstFrame(Temporary("data"))); }

// A house that moved in (the character chosen, the first furniture placed,
// a cat) and then runs a while: the start a returning player sees.
std::string Furnish() {
    const std::string script = Temporary("furnish.txt");
    std::ofstream(script) << "advance 1\n" << testing_support::kMoveInScript << "advance 2\nquit\n";
    return Spawn({CATNOOK_BINARY, "--headless", "--script", script, "--data-dir", Temporary("furnished")}).error;
}

void GameStartupFurnished(benchmark::State& state) {
    static const std::string error = Furnish();  // once: a second run finds the character chosen
    if (!error.empty()) {
        state.SkipWithError(("cannot furnish the house: " + error).c_str());
        return;
    }
    RunProcess(state, GameFirstFrame(Temporary("furnished")));
}

void BareStartup(benchmark::State& state) { RunProcess(state, {CATNOOK_BARE_STARTUP, CATNOOK_CAT_SVG}); }

}  // namespace

BENCHMARK(GameStartup)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(GameStartupFurnished)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BareStartup)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
