/*
 * Passes the game's calls on to one BackendClient, made on first use, and brings the answers back
 * on the main thread. With no service set, a call queues its failure in offlineReplies_ instead,
 * so the caller gets a delayed callback either way. DispatchReplies drains both sources, and
 * pendingPosts_ links PostData to WaitForPosts, which lets a quit hold on for the last post.
 */
#include "game/account/DataManager.h"

#include <charconv>
#include <thread>

namespace catnook {

// The address and time-outs are read once, when the client is made; a later change reaches it only
// after Shutdown and another call.
BackendClient& DataManager::Client() {
    if (!client_) {
        client_ = std::make_unique<BackendClient>(
            BackendClient::Options{ServiceUrl, ConnectTimeout, ReadTimeout});
    }
    return *client_;
}

void DataManager::FailOffline(OnError onError) {
    offlineReplies_.push_back([onError = std::move(onError)] {
        if (onError) onError(BackendError{BackendErrorCode::NetworkError, "NetworkError", "no service is set"});
    });
}

void DataManager::Init() {
    if (HasService()) Client();
}

void DataManager::Shutdown() {
    client_.reset();
    offlineReplies_.clear();
    // Dropped replies never run the callbacks that count down, so without this reset WaitForPosts
    // would sit out its whole limit.
    pendingPosts_ = 0;
}

void DataManager::Login(const std::string& userName, const std::string& password,
                        OnResult<LoginResult> onResult, OnError onError) {
    if (!HasService()) return FailOffline(std::move(onError));
    Client().Login(userName, password, TitleId, std::move(onResult), std::move(onError));
}

void DataManager::Register(const std::string& userName, const std::string& password,
                           OnResult<LoginResult> onResult, OnError onError) {
    if (!HasService()) return FailOffline(std::move(onError));
    Client().Register(userName, password, userName + EmailExtension, TitleId, std::move(onResult),
                      std::move(onError));
}

void DataManager::LoginWithToken(const std::string& userName, const std::string& token,
                                 OnResult<LoginResult> onResult, OnError onError) {
    if (!HasService()) return FailOffline(std::move(onError));
    Client().LoginWithToken(userName, token, TitleId, std::move(onResult), std::move(onError));
}

void DataManager::CheckReachable(std::function<void(bool)> onDone) {
    if (!HasService()) {
        offlineReplies_.push_back([onDone = std::move(onDone)] { if (onDone) onDone(false); });
        return;
    }
    Client().CheckHealth(ReachTimeout, std::move(onDone));
}

void DataManager::GetAllData(OnResult<UserDataResult> onResult, OnError onError) {
    if (!HasService()) return FailOffline(std::move(onError));
    Client().GetAllData(std::move(onResult), std::move(onError));
}

void DataManager::GetData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult,
                          OnError onError) {
    if (!HasService()) return FailOffline(std::move(onError));
    Client().GetData(keys, std::move(onResult), std::move(onError));
}

void DataManager::PostData(const UserDataEntries& data, OnResult<PostDataResult> onResult,
                           OnError onError) {
    if (!HasService()) return FailOffline(std::move(onError));
    // Counted before the request is handed over. Each callback counts down before it runs the
    // caller's own, which therefore sees PendingPosts without this post. A post that fails for
    // lack of a service is never counted.
    ++pendingPosts_;
    Client().PostData(
        data, "Public",
        [onResult = std::move(onResult)](const PostDataResult& r) {
            --pendingPosts_;
            if (onResult) onResult(r);
        },
        [onError = std::move(onError)](const BackendError& e) {
            --pendingPosts_;
            if (onError) onError(e);
        });
}

std::size_t DataManager::DispatchReplies() {
    std::vector<std::function<void()>> offline;
    // Swapped out first because a callback may make another call that appends to offlineReplies_,
    // and growing the vector would invalidate the loop's iterators. Such a new failure waits for
    // the next dispatch.
    offline.swap(offlineReplies_);
    for (auto& reply : offline) reply();
    return offline.size() + (client_ ? client_->DispatchReplies() : 0);
}

bool DataManager::WaitForPosts(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Dispatching comes before both checks, so replies that are already in get taken even with
        // a limit of 0.
        DispatchReplies();
        if (pendingPosts_ == 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int DataManager::GetInt(const UserDataResult& result, const std::string& key) {
    auto it = result.find(key);
    if (it == result.end()) return 0;
    const std::string& text = it->second.Value;
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and
    // "99999999999" give 0. A caller cannot tell these from a stored 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end ? value : 0;
}

}  // namespace catnook
