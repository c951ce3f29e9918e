// catnook-server: accounts and cloud saves for the game over HTTP + JSON.
#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>
#include <thread>

#include "server/config/Settings.h"
#include "server/core/Log.h"
#include "server/http/ApiServer.h"
#include "server/storage/OpenStore.h"

extern char** environ;

namespace {

using namespace catnook::server;

std::vector<std::string> Environment() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) out.emplace_back(*e);
    return out;
}

int Serve(const Settings& settings) {
    // SIGTERM and SIGINT are taken by one thread, which stops the server;
    // blocking them first keeps every other thread from receiving them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::unique_ptr<Store> store = OpenStore(settings.database, settings.dbConnections);
    ApiServer server(settings, *store);
    const int port = server.Bind();
    Log("listening on " + settings.address + ":" + std::to_string(port) + " with " +
        StoreKind(settings.database));

    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        Log(std::string("stopping on ") + (received == SIGTERM ? "SIGTERM" : "SIGINT"));
        server.Stop();
    });
    server.Run();
    // Run also ends when listening fails; let the stopper thread go either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    Log("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedSettings parsed;
    try {
        parsed = ParseSettings(std::vector<std::string>(argv + 1, argv + argc), Environment());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catnook-server: %s\n", e.what());
        return 2;
    }
    if (parsed.showHelp) {
        std::fputs(SettingsHelp().c_str(), stdout);
        return 0;
    }
    try {
        return Serve(parsed.settings);
    } catch (const std::exception& e) {
        Log(std::string("cannot start: ") + e.what());
        return 1;
    }
}
