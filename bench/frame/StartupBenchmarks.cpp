// Start-up to first frame, whole process: the game (headless, one frame
// drawn and presented), on a new house and on a furnished one, against the
// bare SDL program. `catnook --profile-startup` tells where the time goes.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end; an error message when it did not end well.
std::string Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return "cannot start the program";
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
    return {};
}

void RunProcess(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        if (const std::string error = Spawn(args); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

std::string Temporary(const char* name) { return "/tmp/catnook-bench-" + std::to_string(getpid()) + "-" + name; }

// The data folders the game makes go when the benchmark ends.
struct RemoveAtExit {
    ~RemoveAtExit() {
        std::system(("rm -rf " + Temporary("data") + " " + Temporary("furnished") + " " + Temporary("furnish.txt")).c_str());
    }
} removeAtExit;

std::vector<std::string> GameFirstFrame(const std::string& dataDir) {
    return {CATNOOK_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir};
}

void GameStartup(benchmark::State& state) { RunProcess(state, GameFirstFrame(Temporary("data"))); }

// A house that moved in (the character chosen, the first furniture placed,
// a cat) and then runs a while: the start a returning player sees.
std::string Furnish() {
    const std::string script = Temporary("furnish.txt");
    std::ofstream(script) << "advance 1\ntap chooseCharacterBtn\nadvance 2\nquit\n";
    return Spawn({CATNOOK_BINARY, "--headless", "--script", script, "--data-dir", Temporary("furnished")});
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

BENCHMARK(GameStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GameStartupFurnished)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
