#pragma once

#include <httplib.h>

#include <string>

#include "server/config/Settings.h"
#include "server/core/Clock.h"
#include "server/http/Metrics.h"
#include "server/service/AccountService.h"
#include "server/service/DataService.h"
#include "server/storage/Store.h"

namespace catnook::server {

// The HTTP + JSON face of the service: routes, request parsing, error
// replies and metrics. Everything it answers is JSON except /metrics.
class ApiServer {
public:
    ApiServer(const Settings& settings, Store& store, Clock clock = SystemClock());

    // Binds the configured address and port; returns the port (useful with 0).
    // Throws std::runtime_error when the address cannot be bound.
    int Bind();
    // Serves until Stop; returns once the requests in flight have been answered.
    void Run();
    // Safe from any thread, also before Run.
    void Stop();

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    Handler Route(const std::string& name, Handler handler);

    void Register(const httplib::Request& req, httplib::Response& res);
    void Login(const httplib::Request& req, httplib::Response& res);
    void ReadData(const httplib::Request& req, httplib::Response& res);
    void WriteData(const httplib::Request& req, httplib::Response& res);

    const Settings& settings_;
    AccountService accounts_;
    DataService data_;
    Metrics metrics_;
    httplib::Server http_;
    socket_t listenSocket_ = INVALID_SOCKET;
};

}  // namespace catnook::server
