/*
 * Turns HTTP requests into calls on the account and data services, and their results or exceptions
 * into replies. A handler reads its fields from the JSON body, the query or a header, calls a
 * service and fills the response; it reports bad input by throwing, and the wrapper made by Route
 * turns the exception into an error reply and records the outcome. Requests the HTTP layer turns
 * down itself go through Refusal, which builds the same error shape. The routes are set up in the
 * constructor, so they are in place before Bind and Run.
 */
#include "server/http/ApiServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <thread>

#include "server/core/Log.h"
#include "server/service/ApiError.h"
#include "server/storage/StoreError.h"

namespace catnook::server {
namespace {

using nlohmann::json;

void ReplyJson(HttpResponse& res, int status, const json& body) {
    res.status = status;
    // Stored values are checked UTF-8; `replace` keeps a damaged row from failing the reply.
    res.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    res.contentType = "application/json";
}

void ReplyError(HttpResponse& res, int status, const std::string& error,
                const std::string& message) {
    ReplyJson(res, status, json{{"error", error}, {"message", message}});
}

json ParseObject(const HttpRequest& req) {
    // With exceptions off, a parse failure (an empty body is one) comes back as a discarded value.
    // It has to be tested before the type check, or broken JSON would be reported as not being an
    // object.
    json body = json::parse(req.body, nullptr, /*allow_exceptions=*/false);
    if (body.is_discarded()) throw ApiError(400, "InvalidRequest", "the body is not valid JSON");
    if (!body.is_object()) throw ApiError(400, "InvalidRequest", "the body must be a JSON object");
    return body;
}

// Absent and wrong type are different outcomes: a missing field gives nullopt, while a field that
// is present but not a string, null included, throws a 400.
std::optional<std::string> OptionalString(const json& body, const char* field) {
    auto it = body.find(field);
    if (it == body.end()) return std::nullopt;
    if (!it->is_string()) {
        throw ApiError(400, "InvalidRequest", std::string("\"") + field + "\" must be a string");
    }
    return it->get<std::string>();
}

// Checks presence and type; an empty string passes and goes on to the caller.
std::string RequiredString(const json& body, const char* field) {
    auto value = OptionalString(body, field);
    if (!value) throw ApiError(400, "InvalidRequest", std::string("\"") + field + "\" is missing");
    return *value;
}

// Formats Unix milliseconds as UTC with three decimals: 1700000000123 splits into 1700000000
// seconds and 123 ms and gives 2023-11-14T22:13:20.123Z. gmtime_r fills the local tm, so threads
// formatting at once share no buffer.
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

void ReplyData(HttpResponse& res, const DataEntries& entries) {
    // Starts as an object so that having no entries gives {} under "data" rather than null.
    json data = json::object();
    for (const auto& [key, entry] : entries) {
        data[key] = json{{"Value", entry.value}, {"LastUpdated", IsoTime(entry.updatedMillis)}};
    }
    ReplyJson(res, 200, json{{"data", std::move(data)}});
}

// Keeps empty pieces: "a,,b" gives a, an empty key and b, and an empty text gives one empty key,
// so the result has at least one element.
std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos and the length comes out huge; substr cuts it to what
        // is left.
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
        case 429: return {"TooManyRequests", "too many open connections from this address"};
        case 431: return {"RequestTooLarge", "the request headers are larger than this server takes"};
        case 503: return {"ServiceUnavailable", "the server has too many open connections; try again"};
        // Takes in the 400 for a request that could not be parsed as well as the 500 sent when a
        // handler's exception reaches the HTTP layer.
        default:
            if (status < 500) return {"InvalidRequest", "the request could not be read"};
            return {"InternalError", "the server failed on this request"};
    }
}

}  // namespace

// Called while http_ is still being constructed, so it is static and works from the settings
// alone. hardware_concurrency may return 0 when the count is unknown; the clamp then still gives 1
// thread, while 8 cores give 2 and 16 or more give 4.
HttpServerOptions ApiServer::HttpOptions(const Settings& settings) {
    HttpServerOptions o;
    o.address = settings.address;
    o.port = settings.port;
    // Network threads only move bytes; a few keep up with many cores' worth of requests.
    o.networkThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u));
    o.requestThreads = settings.threads;
    o.maxBodyBytes = settings.limits.maxBodyBytes;
    o.limits = settings.connections;
    return o;
}

// http_ is declared last in the class, so it is built after the services and metrics its callbacks
// use and destroyed before them; its destructor waits for handlers still running. The routes hold
// this and a reference to store, so the object must stay where it is and store must outlive it.
ApiServer::ApiServer(const Settings& settings, Store& store, Clock clock)
    : accounts_(store, settings, clock), data_(store, settings.limits, clock),
      http_(HttpOptions(settings), [this](int status) { return Refusal(status); }) {
    using Runs = HttpServer::Runs;
    http_.Route("POST", "/v1/register", Runs::OnRequestThread,
                Route("register", [this](auto& q, auto& s) { Register(q, s); }));
    http_.Route("POST", "/v1/login", Runs::OnRequestThread,
                Route("login", [this](auto& q, auto& s) { Login(q, s); }));
    http_.Route("POST", "/v1/login/token", Runs::OnRequestThread,
                Route("login_token", [this](auto& q, auto& s) { LoginWithToken(q, s); }));
    http_.Route("GET", "/v1/data", Runs::OnRequestThread,
                Route("data_read", [this](auto& q, auto& s) { ReadData(q, s); }));
    http_.Route("POST", "/v1/data", Runs::OnRequestThread,
                Route("data_write", [this](auto& q, auto& s) { WriteData(q, s); }));
    // Liveness touches nothing that can block, so it answers while the request threads are busy.
    http_.Route("GET", "/healthz", Runs::Inline,
                Route("healthz", [](auto&, auto& s) { ReplyJson(s, 200, {{"status", "ok"}}); }));
    // Readiness asks the database, for balancers to route around an instance that cannot serve.
    http_.Route("GET", "/readyz", Runs::OnRequestThread, Route("readyz", [&store](auto&, auto& s) {
        store.Ping();
        ReplyJson(s, 200, {{"status", "ready"}});
    }));
    // Registered without the Route wrapper, so a successful scrape adds nothing to the counts it
    // reports.
    http_.Route("GET", "/metrics", Runs::Inline, [this](const HttpRequest&) {
        HttpResponse res;
        res.body = metrics_.Render();
        res.contentType = "text/plain; version=0.0.4";
        return res;
    });
}

// Refusals made by the HTTP layer itself (unknown route, framing, limits)
// get the same JSON shape as ours.
HttpResponse ApiServer::Refusal(int status) {
    // No route name or start time is known here, so these share one label and carry an empty
    // duration.
    metrics_.Record("unmatched", status, {});
    const auto [error, message] = TransportError(status);
    HttpResponse res;
    ReplyError(res, status, error, message);
    // A place comes free as soon as another connection from the address closes, so a short wait is
    // enough to ask for.
    if (status == 429) res.headers.emplace_back("Retry-After", "1");
    return res;
}

HttpServer::Handler ApiServer::Route(const std::string& name, Handler handler) {
    // The lambda outlives this call, so it owns its copies of the name and the handler.
    return [this, name, handler = std::move(handler)](const HttpRequest& req) {
        const auto start = std::chrono::steady_clock::now();
        HttpResponse res;
        try {
            handler(req, res);
        } catch (const ApiError& e) {
            // The text of an ApiError goes to the client as it is, so whatever a service puts in
            // one must be fit to show. The two cases below log the detail and send a fixed text
            // instead.
            ReplyError(res, e.Status(), e.Error(), e.what());
            if (e.RetryAfter()) res.headers.emplace_back("Retry-After", std::to_string(e.RetryAfter()->count()));
        } catch (const StoreError& e) {
            Log(name + ": database error: " + e.what());
            ReplyError(res, 503, "ServiceUnavailable", "the database is not answering; try again");
        } catch (const std::exception& e) {
            Log(name + ": unexpected error: " + e.what());
            ReplyError(res, 500, "InternalError", "the server failed on this request");
        }
        // Comes after the catches, so failed requests are recorded too, with the status they were
        // answered with. The steady clock keeps changes of wall time out of the duration.
        metrics_.Record(name, res.status, std::chrono::steady_clock::now() - start);
        return res;
    };
}

void ApiServer::Register(const HttpRequest& req, HttpResponse& res) {
    const json body = ParseObject(req);
    // titleId may be left out here, while both log-ins insist on it. C++ does not fix the order in
    // which arguments are evaluated, so with several fields missing, the one named in the error
    // can differ between compilers.
    SessionGrant grant = accounts_.Register(RequiredString(body, "username"),
                                            RequiredString(body, "password"),
                                            OptionalString(body, "email"),
                                            OptionalString(body, "titleId"), req.remoteAddress);
    ReplyJson(res, 200, json{{"token", grant.token}, {"username", grant.userName}});
}

void ApiServer::Login(const HttpRequest& req, HttpResponse& res) {
    const json body = ParseObject(req);
    SessionGrant grant =
        accounts_.Login(RequiredString(body, "username"), RequiredString(body, "password"),
                        RequiredString(body, "titleId"), req.remoteAddress);
    ReplyJson(res, 200, json{{"token", grant.token}, {"username", grant.userName}});
}

void ApiServer::LoginWithToken(const HttpRequest& req, HttpResponse& res) {
    const json body = ParseObject(req);
    // The Authorization value is handed over unparsed, and is an empty string when the header is
    // absent, so judging it is left to Renew.
    SessionGrant grant = accounts_.Renew(req.Header("Authorization"), RequiredString(body, "username"),
                                         RequiredString(body, "titleId"), req.remoteAddress);
    ReplyJson(res, 200, json{{"token", grant.token}, {"username", grant.userName}});
}

void ApiServer::ReadData(const HttpRequest& req, HttpResponse& res) {
    // Comes first, so an exception here ends the request before data_ is asked for anything.
    const std::int64_t user = accounts_.Authenticate(req.Header("Authorization"));
    // An empty keys parameter still counts as present: it asks for the one key "" and does not
    // fall back to reading everything.
    if (const std::string* keys = req.Param("keys")) {
        ReplyData(res, data_.Read(user, SplitKeys(*keys)));
    } else {
        ReplyData(res, data_.ReadAll(user));
    }
}

void ApiServer::WriteData(const HttpRequest& req, HttpResponse& res) {
    // If this throws, the body is not even parsed.
    const std::int64_t user = accounts_.Authenticate(req.Header("Authorization"));
    const json body = ParseObject(req);
    auto data = body.find("data");
    if (data == body.end() || !data->is_object()) {
        throw ApiError(400, "InvalidRequest", "\"data\" must be an object of keys to strings");
    }
    // The whole object is checked and copied before Write is called, so one value of the wrong
    // type refuses the request with nothing written. Keys are already unique in a parsed JSON
    // object, so emplace drops none.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : data->items()) {
        if (!value.is_string()) {
            throw ApiError(400, "InvalidValue", "every value in \"data\" must be a string");
        }
        values.emplace(key, value.get<std::string>());
    }
    ReplyJson(res, 200, json{{"dataVersion", data_.Write(user, values, OptionalString(body, "permission"))}});
}

int ApiServer::Bind() { return http_.Bind(); }

void ApiServer::Run() { http_.Run(); }

void ApiServer::Stop() { http_.Stop(); }

}  // namespace catnook::server
