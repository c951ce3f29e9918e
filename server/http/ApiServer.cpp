#include "server/http/ApiServer.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <ctime>
#include <stdexcept>

#include "server/core/Log.h"
#include "server/service/ApiError.h"
#include "server/storage/StoreError.h"

namespace catnook::server {
namespace {

using nlohmann::json;

void ReplyJson(httplib::Response& res, int status, const json& body) {
    res.status = status;
    // Stored values are checked UTF-8; `replace` keeps a damaged row from failing the reply.
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void ReplyError(httplib::Response& res, int status, const std::string& error,
                const std::string& message) {
    ReplyJson(res, status, json{{"error", error}, {"message", message}});
}

json ParseObject(const httplib::Request& req) {
    json body = json::parse(req.body, nullptr, /*allow_exceptions=*/false);
    if (body.is_discarded()) throw ApiError(400, "InvalidRequest", "the body is not valid JSON");
    if (!body.is_object()) throw ApiError(400, "InvalidRequest", "the body must be a JSON object");
    return body;
}

std::optional<std::string> OptionalString(const json& body, const char* field) {
    auto it = body.find(field);
    if (it == body.end()) return std::nullopt;
    if (!it->is_string()) {
        throw ApiError(400, "InvalidRequest", std::string("\"") + field + "\" must be a string");
    }
    return it->get<std::string>();
}

std::string RequiredString(const json& body, const char* field) {
    auto value = OptionalString(body, field);
    if (!value) throw ApiError(400, "InvalidRequest", std::string("\"") + field + "\" is missing");
    return *value;
}

std::string IsoTime(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis % 1000));
    return text;
}

void ReplyData(httplib::Response& res, const DataEntries& entries) {
    json data = json::object();
    for (const auto& [key, entry] : entries) {
        data[key] = json{{"Value", entry.value}, {"LastUpdated", IsoTime(entry.updatedMillis)}};
    }
    ReplyJson(res, 200, json{{"data", std::move(data)}});
}

std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        keys.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return keys;
        start = comma + 1;
    }
}

// Names and messages for the refusals the HTTP layer makes on its own.
std::pair<std::string, std::string> TransportError(int status) {
    switch (status) {
        case 404: return {"NotFound", "no such route"};
        case 413: return {"RequestTooLarge", "the request body is larger than this server takes"};
        case 414: return {"RequestTooLarge", "the request line is too long"};
        default:
            if (status < 500) return {"InvalidRequest", "the request could not be read"};
            return {"InternalError", "the server failed on this request"};
    }
}

}  // namespace

ApiServer::ApiServer(const Settings& settings, Store& store, Clock clock)
    : settings_(settings), accounts_(store, settings, clock), data_(store, settings.limits, clock) {
    const auto threads = static_cast<std::size_t>(settings.threads);
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(settings.limits.maxBodyBytes);
    http_.set_keep_alive_max_count(1000);
    http_.set_read_timeout(10);
    http_.set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    http_.set_write_timeout(10);

    http_.Post("/v1/register", Route("register", [this](auto& q, auto& s) { Register(q, s); }));
    http_.Post("/v1/login", Route("login", [this](auto& q, auto& s) { Login(q, s); }));
    http_.Get("/v1/data", Route("data_read", [this](auto& q, auto& s) { ReadData(q, s); }));
    http_.Post("/v1/data", Route("data_write", [this](auto& q, auto& s) { WriteData(q, s); }));
    http_.Get("/healthz", Route("healthz", [](auto&, auto& s) { ReplyJson(s, 200, {{"status", "ok"}}); }));
    http_.Get("/metrics", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(metrics_.Render(), "text/plain; version=0.0.4");
    });
    // Refusals made by the HTTP layer itself (unknown route, body too large)
    // get the same JSON shape as ours.
    http_.set_error_handler(httplib::Server::HandlerWithResponse(
        [this](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        metrics_.Record("unmatched", res.status, {});
        const auto [error, message] = TransportError(res.status);
        ReplyError(res, res.status, error, message);
        return httplib::Server::HandlerResponse::Handled;
    }));
}

ApiServer::Handler ApiServer::Route(const std::string& name, Handler handler) {
    return [this, name, handler = std::move(handler)](const httplib::Request& req,
                                                      httplib::Response& res) {
        const auto start = std::chrono::steady_clock::now();
        try {
            handler(req, res);
        } catch (const ApiError& e) {
            ReplyError(res, e.Status(), e.Error(), e.what());
            if (e.RetryAfter()) res.set_header("Retry-After", std::to_string(e.RetryAfter()->count()));
        } catch (const StoreError& e) {
            Log(name + ": database error: " + e.what());
            ReplyError(res, 503, "ServiceUnavailable", "the database is not answering; try again");
        } catch (const std::exception& e) {
            Log(name + ": unexpected error: " + e.what());
            ReplyError(res, 500, "InternalError", "the server failed on this request");
        }
        metrics_.Record(name, res.status, std::chrono::steady_clock::now() - start);
    };
}

void ApiServer::Register(const httplib::Request& req, httplib::Response& res) {
    const json body = ParseObject(req);
    SessionGrant grant = accounts_.Register(RequiredString(body, "username"),
                                            RequiredString(body, "password"),
                                            OptionalString(body, "email"),
                                            OptionalString(body, "titleId"), req.remote_addr);
    ReplyJson(res, 200, json{{"token", grant.token}, {"username", grant.userName}});
}

void ApiServer::Login(const httplib::Request& req, httplib::Response& res) {
    const json body = ParseObject(req);
    SessionGrant grant =
        accounts_.Login(RequiredString(body, "username"), RequiredString(body, "password"),
                        RequiredString(body, "titleId"), req.remote_addr);
    ReplyJson(res, 200, json{{"token", grant.token}, {"username", grant.userName}});
}

void ApiServer::ReadData(const httplib::Request& req, httplib::Response& res) {
    const std::int64_t user = accounts_.Authenticate(req.get_header_value("Authorization"));
    if (req.has_param("keys")) {
        ReplyData(res, data_.Read(user, SplitKeys(req.get_param_value("keys"))));
    } else {
        ReplyData(res, data_.ReadAll(user));
    }
}

void ApiServer::WriteData(const httplib::Request& req, httplib::Response& res) {
    const std::int64_t user = accounts_.Authenticate(req.get_header_value("Authorization"));
    const json body = ParseObject(req);
    auto data = body.find("data");
    if (data == body.end() || !data->is_object()) {
        throw ApiError(400, "InvalidRequest", "\"data\" must be an object of keys to strings");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : data->items()) {
        if (!value.is_string()) {
            throw ApiError(400, "InvalidValue", "every value in \"data\" must be a string");
        }
        values.emplace(key, value.get<std::string>());
    }
    ReplyJson(res, 200, json{{"dataVersion", data_.Write(user, values, OptionalString(body, "permission"))}});
}

int ApiServer::Bind() {
    const int port = settings_.port == 0 ? http_.bind_to_any_port(settings_.address)
                                         : (http_.bind_to_port(settings_.address, settings_.port)
                                                ? settings_.port
                                                : -1);
    if (port < 0) {
        throw std::runtime_error("cannot listen on " + settings_.address + ":" +
                                 std::to_string(settings_.port));
    }
    // The HTTP library listens with a backlog of 5: a hundred players
    // connecting at once would see connections dropped. Listening again
    // on the bound socket raises it.
    ::listen(listenSocket_, SOMAXCONN);
    return port;
}

void ApiServer::Run() { http_.listen_after_bind(); }

void ApiServer::Stop() { http_.stop(); }

}  // namespace catnook::server
