#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <optional>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/account/BackendReplies.h"

namespace httplib {
class Client;
}

namespace catnook {

// The backend service's client library. Requests run one after another on
// a worker thread of their own (the game itself stays single-threaded);
// every reply, success or error, waits in a queue until the game's main
// thread calls DispatchReplies, and its callback runs there.
class BackendClient {
public:
    struct Options {
        std::string serviceUrl = "http://127.0.0.1:8087";
        std::chrono::milliseconds connectTimeout{5000};
        std::chrono::milliseconds readTimeout{15000};
    };

    template <class Result>
    using OnResult = std::function<void(const Result&)>;
    using OnError = std::function<void(const BackendError&)>;

    explicit BackendClient(Options options);
    // Stops the worker; replies not yet dispatched are dropped.
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // A successful log-in or registration keeps its session for the calls after it.
    void Login(const std::string& userName, const std::string& password, const std::string& titleId,
               OnResult<LoginResult> onResult, OnError onError);
    void Register(const std::string& userName, const std::string& password, const std::string& email,
                  const std::string& titleId, OnResult<LoginResult> onResult, OnError onError);
    // A fresh session for the holder of `token`, a live session of `userName`.
    void LoginWithToken(const std::string& userName, const std::string& token, const std::string& titleId,
                        OnResult<LoginResult> onResult, OnError onError);
    // Whether the service's health check answers within `limit`; the answer
    // comes like any reply. It does not wait behind the other requests.
    void CheckHealth(std::chrono::milliseconds limit, std::function<void(bool)> onDone);
    void GetAllData(OnResult<UserDataResult> onResult, OnError onError);
    void GetData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult,
                 OnError onError);
    void PostData(const UserDataEntries& data, const std::string& permission,
                  OnResult<PostDataResult> onResult, OnError onError);

    // Runs the callbacks of every reply that has arrived; returns how many.
    // Call from the game's main thread, once a frame.
    std::size_t DispatchReplies();

private:
    using Job = std::function<void(httplib::Client&)>;

    void Enqueue(Job job);
    void StartSession(const char* path, std::string body, std::string bearer, OnResult<LoginResult> onResult,
                      OnError onError);
    // All of the user's data, or only `keys` (comma-separated) when given.
    void FetchData(std::optional<std::string> keys, OnResult<UserDataResult> onResult, OnError onError);
    void Deliver(std::function<void()> reply);
    void Work();

    Options options_;
    std::string token_;  // worker thread only

    std::mutex jobsMutex_;
    std::condition_variable jobsReady_;
    std::deque<Job> jobs_;
    bool stopping_ = false;

    std::mutex repliesMutex_;
    std::deque<std::function<void()>> replies_;

    std::unique_ptr<httplib::Client> http_;
    std::thread worker_;
    std::vector<std::thread> healthChecks_;
};

}  // namespace catnook
