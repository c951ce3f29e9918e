#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "server/config/Settings.h"
#include "server/http/HttpMessage.h"

namespace catnook::server {

struct HttpServerOptions {
    std::string address;
    int port = 0;
    // Threads that move bytes; they never wait on a client or the database.
    int networkThreads = 2;
    // Threads that run the routes that may block (database, password hashing).
    int requestThreads = 16;
    std::size_t maxBodyBytes = 0;
    ConnectionLimits limits;
};

// HTTP/1.1 on Boost.Beast. Every socket is asynchronous, so slow or idle
// clients cost a little memory and no thread; each is held to a deadline for
// a whole request, an idle timeout between requests and caps on open
// connections. Framing it cannot trust (two lengths, oversized headers or
// bodies however framed) is refused before any route sees it.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // The answer for a refusal made here, by status (400, 404, 413, 429, ...).
    using Refusal = std::function<HttpResponse(int status)>;
    // Inline routes run on a network thread and must be quick and never block.
    enum class Runs { Inline, OnRequestThread };

    HttpServer(HttpServerOptions options, Refusal refusal);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Before Bind. A GET route also answers HEAD.
    void Route(const std::string& method, const std::string& path, Runs runs, Handler handler);

    // Binds and listens; returns the port (useful with 0). Throws
    // std::runtime_error when the address cannot be bound.
    int Bind();
    // Serves until Stop; returns once every connection is closed.
    void Run();
    // Safe from any thread, also before Run. Stops accepting, closes idle
    // connections, answers the requests that arrive whole within the stop
    // timeout and drops the rest.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace catnook::server
