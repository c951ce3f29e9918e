#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/account/BackendClient.h"
#include "game/account/BackendReplies.h"

namespace catnook {

// The game's one door to the backend service. Every call returns at once;
// its onResult or onError runs later on the main thread, inside
// DispatchReplies, which the game loop calls once a frame. Main thread only.
class DataManager {
public:
    template <class Result>
    using OnResult = BackendClient::OnResult<Result>;
    using OnError = BackendClient::OnError;

    // The current account's user name; empty when none.
    static inline std::string UserName;
    static inline bool IsLoginComplete = false;
    static inline bool IsFirstSwitchToOnline = false;
    static inline bool LoadDataComplete = false;

    // Settings.
    static inline std::string TitleId = "catnook";
    static inline std::string EmailExtension = "@players.catnook.invalid";
    // Where the service is; empty for none: then every call fails as
    // unreachable, and the game starts offline.
    static inline std::string ServiceUrl = "http://127.0.0.1:8087";
    static inline std::chrono::milliseconds ConnectTimeout{5000};
    static inline std::chrono::milliseconds ReadTimeout{15000};
    // The service counts as reachable when its health check answers within this.
    static inline std::chrono::milliseconds ReachTimeout{3000};
    // How long a log-in from a form waits before saying the service did not answer.
    static inline std::chrono::milliseconds AnswerTimeout{10000};

    static bool HasService() { return !ServiceUrl.empty(); }

    // Starts the client for ServiceUrl and TitleId (the other calls start it too).
    static void Init();
    // Stops the client: pending requests and undelivered replies are dropped,
    // the session is forgotten. The next call starts afresh with the settings.
    static void Shutdown();

    static void Login(const std::string& userName, const std::string& password,
                      OnResult<LoginResult> onResult, OnError onError);
    // The e-mail is the user name followed by EmailExtension.
    static void Register(const std::string& userName, const std::string& password,
                         OnResult<LoginResult> onResult, OnError onError);
    // Logs in with the token of an earlier session; the result carries a fresh one.
    static void LoginWithToken(const std::string& userName, const std::string& token,
                               OnResult<LoginResult> onResult, OnError onError);
    // Whether the service's health check answers within ReachTimeout.
    static void CheckReachable(std::function<void(bool)> onDone);
    static void GetAllData(OnResult<UserDataResult> onResult, OnError onError);
    static void GetData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult,
                        OnError onError);
    // Always with the public permission.
    static void PostData(const UserDataEntries& data, OnResult<PostDataResult> onResult,
                         OnError onError);

    // Runs the callbacks of the replies that have arrived; returns how many.
    static std::size_t DispatchReplies();
    // Posts sent whose reply has not been dispatched yet, and posts being
    // prepared (PreparePost) that will be sent.
    static int PendingPosts() { return pendingPosts_; }
    // A post is on its way but waits for another call first (true), or is
    // sent or dropped now (false): the quit waits for it as for a sent one.
    static void PreparePost(bool starting) { pendingPosts_ += starting ? 1 : -1; }
    // Dispatches replies until no post is pending or `limit` has passed (the
    // quit gives its last post that long); true when none is left.
    static bool WaitForPosts(std::chrono::milliseconds limit);

    // result[key].Value as a decimal integer; 0 when missing or not a number.
    static int GetInt(const UserDataResult& result, const std::string& key);
    // result[key].Value as the JSON of a record; nothing when missing or unreadable.
    template <class Record>
    static std::optional<Record> GetObject(const UserDataResult& result, const std::string& key);
    // result[key].Value as the JSON list wrapper {"Items": [...]}; empty when
    // missing or unreadable.
    template <class Item>
    static std::vector<Item> GetList(const UserDataResult& result, const std::string& key);

private:
    static BackendClient& Client();
    // Without a service a call fails at the next dispatch, as a reply would.
    static void FailOffline(OnError onError);
    static inline std::unique_ptr<BackendClient> client_;
    static inline std::vector<std::function<void()>> offlineReplies_;
    static inline int pendingPosts_ = 0;
};

template <class Record>
std::optional<Record> DataManager::GetObject(const UserDataResult& result, const std::string& key) {
    auto it = result.find(key);
    if (it == result.end()) return std::nullopt;
    const auto json = nlohmann::ordered_json::parse(it->second.Value, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    try {
        return json.template get<Record>();
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    }
}

template <class Item>
std::vector<Item> DataManager::GetList(const UserDataResult& result, const std::string& key) {
    auto it = result.find(key);
    if (it == result.end()) return {};
    const auto json = nlohmann::ordered_json::parse(it->second.Value, nullptr, false);
    if (!json.is_object() || !json.contains("Items")) return {};
    try {
        return json["Items"].template get<std::vector<Item>>();
    } catch (const nlohmann::ordered_json::exception&) {
        return {};
    }
}

}  // namespace catnook
