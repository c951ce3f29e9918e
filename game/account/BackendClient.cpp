/*
 * Talks to the account service over HTTP without blocking the caller. Requests become jobs that
 * one worker thread runs in order on a shared connection, while health checks get threads of their
 * own. Results are queued as replies, and callbacks run only when DispatchReplies is called, on
 * the thread that calls it. A session request must succeed before data requests can carry its
 * token.
 */
#include "game/account/BackendClient.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <variant>

namespace catnook {
namespace {

using Json = nlohmann::ordered_json;

// Maps the service's error name to a code. Unknown names become ServiceError, while the caller
// keeps the original text in the error it builds.
BackendErrorCode CodeOf(const std::string& error) {
    if (error == "InvalidUsernameOrPassword") return BackendErrorCode::InvalidUsernameOrPassword;
    if (error == "AccountNotFound") return BackendErrorCode::AccountNotFound;
    if (error == "EmailAddressNotAvailable") return BackendErrorCode::EmailAddressNotAvailable;
    if (error == "NotAuthenticated") return BackendErrorCode::NotAuthenticated;
    if (error == "TooManyRequests") return BackendErrorCode::TooManyRequests;
    return BackendErrorCode::ServiceError;
}

BackendError Unreadable(const std::string& what) {
    return BackendError{BackendErrorCode::ServiceError, "ServiceError",
                        "the service's answer could not be read: " + what};
}

// The body of a 200 answer, or what went wrong.
std::variant<Json, BackendError> Outcome(const httplib::Result& r) {
    // No HTTP answer arrived at all, for example after a timeout or a refused connection.
    if (!r) {
        return BackendError{BackendErrorCode::NetworkError, "NetworkError",
                            "no answer from the service: " + httplib::to_string(r.error())};
    }
    // With exceptions off, bad JSON gives a discarded value that is not an object. An HTML error
    // page therefore falls through to the plain HTTP status error at the end.
    Json body = Json::parse(r->body, nullptr, /*allow_exceptions=*/false);
    if (r->status == 200) {
        if (!body.is_object()) return Unreadable("not a JSON object");
        return body;
    }
    if (body.is_object() && body.contains("error") && body["error"].is_string()) {
        const std::string error = body["error"];
        // The message is optional; the error name stands in for it.
        const std::string message =
            body.contains("message") && body["message"].is_string() ? body["message"].get<std::string>() : error;
        BackendError e{CodeOf(error), error, message};
        // Read as whole seconds, so "30" gives 30.
        if (r->has_header("Retry-After")) e.retryAfterSeconds = std::atoi(r->get_header_value("Retry-After").c_str());
        return e;
    }
    return BackendError{BackendErrorCode::ServiceError, "ServiceError",
                        "the service answered HTTP " + std::to_string(r->status)};
}

httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

// A data reply: {"data": {"KEY": {"Value": "...", "LastUpdated": "..."}}}.
std::variant<UserDataResult, BackendError> ReadData(const Json& body) {
    // One malformed entry fails the whole reply, so a caller never takes a partial set for
    // complete data. LastUpdated may be missing and is then left at its default.
    auto data = body.find("data");
    if (data == body.end() || !data->is_object()) return Unreadable("no \"data\" object");
    UserDataResult out;
    for (const auto& [key, record] : data->items()) {
        if (!record.is_object() || !record.contains("Value") || !record["Value"].is_string()) {
            return Unreadable("entry \"" + key + "\" has no text Value");
        }
        UserDataRecord& r = out[key];
        r.Value = record["Value"];
        if (record.contains("LastUpdated") && record["LastUpdated"].is_string()) {
            r.LastUpdated = record["LastUpdated"];
        }
    }
    return out;
}

}  // namespace

BackendClient::BackendClient(Options options)
    : options_(std::move(options)), http_(std::make_unique<httplib::Client>(options_.serviceUrl)) {
    http_->set_tcp_nodelay(true);
    http_->set_connection_timeout(options_.connectTimeout);
    http_->set_read_timeout(options_.readTimeout);
    http_->set_write_timeout(options_.readTimeout);
    // Keeps the connection open between requests, which saves connecting again for each job.
    http_->set_keep_alive(true);
    // Started last, since the worker uses the client set up above.
    worker_ = std::thread([this] { Work(); });
}

// Drops the jobs still waiting, interrupts the one in progress and waits for all threads, because
// their code uses this object. Callbacks of dropped jobs and of replies not yet dispatched never
// run.
BackendClient::~BackendClient() {
    {
        std::lock_guard lock(jobsMutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
        jobs_.clear();
    }
    jobsReady_.notify_one();
    http_->stop();  // cuts a request in progress short
    worker_.join();
    // Each is bounded by its own time limit.
    for (std::thread& check : healthChecks_) check.join();
}

// Notifies after releasing the lock, so the woken worker does not have to wait for it.
void BackendClient::Enqueue(Job job) {
    {
        std::lock_guard lock(jobsMutex_);
        jobs_.push_back(std::move(job));
    }
    jobsReady_.notify_one();
}

// Called from the worker and the health check threads, hence the lock; the reply is only stored
// here, not run.
void BackendClient::Deliver(std::function<void()> reply) {
    std::lock_guard lock(repliesMutex_);
    replies_.push_back(std::move(reply));
}

void BackendClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(jobsMutex_);
            // The condition is tested again on every wake-up, so a spurious one does no harm.
            // Stopping wins over jobs still queued.
            jobsReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs with the lock released, so new jobs can be queued during a slow request.
        job(*http_);
    }
}

std::size_t BackendClient::DispatchReplies() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(repliesMutex_);
        // Takes the whole queue at once. Replies that arrive while the callbacks run wait for the
        // next call, so the loop ends even if each callback starts another request.
        ready.swap(replies_);
    }
    // Callbacks run unlocked: they may well start the next request.
    for (auto& reply : ready) reply();
    return ready.size();
}

// Shared by the three ways to sign in. The path is kept as a bare pointer until the job runs, so
// it must outlive the call; string literals do. An empty bearer sends no Authorization header.
void BackendClient::StartSession(const char* path, std::string body, std::string bearer,
                                 OnResult<LoginResult> onResult, OnError onError) {
    Enqueue([this, path, body = std::move(body), bearer = std::move(bearer), onResult = std::move(onResult),
             onError = std::move(onError)](httplib::Client& http) {
        auto outcome = Outcome(bearer.empty() ? http.Post(path, body, "application/json")
                                              : http.Post(path, Bearer(bearer), body, "application/json"));
        if (auto* error = std::get_if<BackendError>(&outcome)) {
            Deliver([onError, e = *error] { if (onError) onError(e); });
            return;
        }
        const Json& reply = std::get<Json>(outcome);
        // A 200 answer without a text token counts as a failure, and the token held before stays
        // in place.
        if (!reply.contains("token") || !reply["token"].is_string()) {
            Deliver([onError] { if (onError) onError(Unreadable("no token")); });
            return;
        }
        // Written on the worker thread, where the data jobs read it. Since jobs run in order, a
        // fetch queued straight after a login already uses the new token.
        token_ = reply["token"];
        const LoginResult result{reply.value("username", ""), token_};
        Deliver([onResult, result] { if (onResult) onResult(result); });
    });
}

void BackendClient::Login(const std::string& userName, const std::string& password,
                          const std::string& titleId, OnResult<LoginResult> onResult, OnError onError) {
    StartSession("/v1/login",
                 Json{{"username", userName}, {"password", password}, {"titleId", titleId}}.dump(), "",
                 std::move(onResult), std::move(onError));
}

void BackendClient::Register(const std::string& userName, const std::string& password,
                             const std::string& email, const std::string& titleId,
                             OnResult<LoginResult> onResult, OnError onError) {
    StartSession("/v1/register",
                 Json{{"username", userName}, {"password", password}, {"email", email}, {"titleId", titleId}}
                     .dump(),
                 "", std::move(onResult), std::move(onError));
}

void BackendClient::LoginWithToken(const std::string& userName, const std::string& token,
                                   const std::string& titleId, OnResult<LoginResult> onResult, OnError onError) {
    StartSession("/v1/login/token", Json{{"username", userName}, {"titleId", titleId}}.dump(), token,
                 std::move(onResult), std::move(onError));
}

// Anything but a 200 answer reports false. The limit applies to connecting, reading and writing
// separately, so the whole check can take longer than the limit. The thread is kept for the
// destructor to join.
void BackendClient::CheckHealth(std::chrono::milliseconds limit, std::function<void(bool)> onDone) {
    // A client of its own, so a slow request in the queue cannot hold the answer up.
    healthChecks_.emplace_back([this, limit, url = options_.serviceUrl, onDone = std::move(onDone)] {
        httplib::Client http(url);
        http.set_connection_timeout(limit);
        http.set_read_timeout(limit);
        http.set_write_timeout(limit);
        const auto result = http.Get("/healthz");
        const bool ok = result && result->status == 200;
        Deliver([onDone, ok] { if (onDone) onDone(ok); });
    });
}

// Without `keys` the parameter is left out of the query altogether. Errors can come from the
// request itself or from reading its data; both end in onError, and a job delivers exactly one
// reply.
void BackendClient::FetchData(std::optional<std::string> keys, OnResult<UserDataResult> onResult,
                              OnError onError) {
    Enqueue([this, keys = std::move(keys), onResult = std::move(onResult),
             onError = std::move(onError)](httplib::Client& http) {
        httplib::Params params;
        if (keys) params.emplace("keys", *keys);
        // The token is read when the job runs, not when it is queued.
        auto outcome = Outcome(http.Get("/v1/data", params, Bearer(token_)));
        if (auto* error = std::get_if<BackendError>(&outcome)) {
            Deliver([onError, e = *error] { if (onError) onError(e); });
            return;
        }
        auto data = ReadData(std::get<Json>(outcome));
        if (auto* error = std::get_if<BackendError>(&data)) {
            Deliver([onError, e = *error] { if (onError) onError(e); });
            return;
        }
        Deliver([onResult, result = std::get<UserDataResult>(std::move(data))] {
            if (onResult) onResult(result);
        });
    });
}

void BackendClient::GetAllData(OnResult<UserDataResult> onResult, OnError onError) {
    FetchData(std::nullopt, std::move(onResult), std::move(onError));
}

void BackendClient::GetData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult,
                            OnError onError) {
    std::string joined;
    // A comma goes before each key but the first: "A" and "B" give "A,B".
    for (const std::string& key : keys) joined += (joined.empty() ? "" : ",") + key;
    FetchData(joined, std::move(onResult), std::move(onError));
}

void BackendClient::PostData(const UserDataEntries& data, const std::string& permission,
                             OnResult<PostDataResult> onResult, OnError onError) {
    Json entries = Json::object();
    for (const auto& [key, value] : data) entries[key] = value;
    // The body is built on the caller's thread, so `data` need not outlive the call.
    std::string body = Json{{"data", std::move(entries)}, {"permission", permission}}.dump();
    Enqueue([this, body = std::move(body), onResult = std::move(onResult),
             onError = std::move(onError)](httplib::Client& http) {
        auto outcome = Outcome(http.Post("/v1/data", Bearer(token_), body, "application/json"));
        if (auto* error = std::get_if<BackendError>(&outcome)) {
            Deliver([onError, e = *error] { if (onError) onError(e); });
            return;
        }
        const Json& reply = std::get<Json>(outcome);
        // A missing or non-integer version is reported as 0 and the post still counts as a
        // success.
        const PostDataResult result{reply.contains("dataVersion") && reply["dataVersion"].is_number_integer()
                                        ? reply["dataVersion"].get<long long>()
                                        : 0};
        Deliver([onResult, result] { if (onResult) onResult(result); });
    });
}

}  // namespace catnook
