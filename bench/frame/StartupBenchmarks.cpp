// Start-up to first frame, whole process: the game (headless, one frame
// drawn and presented) against the bare SDL program.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void RunProcess(benchmark::State& state, std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("exit status " + std::to_string(WEXITSTATUS(status))).c_str());
            return;
        }
    }
}

std::string Temporary(const char* name) { return "/tmp/catnook-bench-" + std::to_string(getpid()) + "-" + name; }

// The data folder the game makes goes when the benchmark ends.
struct RemoveAtExit {
    ~RemoveAtExit() { std::system(("rm -rf " + Temporary("data")).c_str()); }
} removeAtExit;

void GameStartup(benchmark::State& state) {
    RunProcess(state, {CATNOOK_BINARY, "--headless", "--frames", "1", "--data-dir", Temporary("data")});
}

void BareStartup(benchmark::State& state) { RunProcess(state, {CATNOOK_BARE_STARTUP, CATNOOK_CAT_SVG}); }

}  // namespace

BENCHMARK(GameStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
