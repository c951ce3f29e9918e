#pragma once

#include <functional>
#include <string>

#include "server/config/Settings.h"
#include "server/core/Clock.h"
#include "server/http/HttpServer.h"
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
    static HttpServerOptions HttpOptions(const Settings& settings);

    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
    // Wraps a route: errors become JSON refusals, and every answer is counted.
    HttpServer::Handler Route(const std::string& name, Handler handler);
    HttpResponse Refusal(int status);

    void Register(const HttpRequest& req, HttpResponse& res);
    void Login(const HttpRequest& req, HttpResponse& res);
    void LoginWithToken(const HttpRequest& req, HttpResponse& res);
    void ReadData(const HttpRequest& req, HttpResponse& res);
    void WriteData(const HttpRequest& req, HttpResponse& res);

    AccountService accounts_;
    DataService data_;
    Metrics metrics_;
    HttpServer http_;
};

}  // namespace catnook::server
