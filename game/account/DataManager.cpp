#include "game/account/DataManager.h"

#include <charconv>

namespace catnook {

BackendClient& DataManager::Client() {
    if (!client_) {
        client_ = std::make_unique<BackendClient>(
            BackendClient::Options{ServiceUrl, ConnectTimeout, ReadTimeout});
    }
    return *client_;
}

void DataManager::Init() { Client(); }

void DataManager::Shutdown() { client_.reset(); }

void DataManager::Login(const std::string& userName, const std::string& password,
                        OnResult<LoginResult> onResult, OnError onError) {
    Client().Login(userName, password, TitleId, std::move(onResult), std::move(onError));
}

void DataManager::Register(const std::string& userName, const std::string& password,
                           OnResult<LoginResult> onResult, OnError onError) {
    Client().Register(userName, password, userName + EmailExtension, TitleId, std::move(onResult),
                      std::move(onError));
}

void DataManager::GetAllData(OnResult<UserDataResult> onResult, OnError onError) {
    Client().GetAllData(std::move(onResult), std::move(onError));
}

void DataManager::GetData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult,
                          OnError onError) {
    Client().GetData(keys, std::move(onResult), std::move(onError));
}

void DataManager::PostData(const UserDataEntries& data, OnResult<PostDataResult> onResult,
                           OnError onError) {
    Client().PostData(data, "Public", std::move(onResult), std::move(onError));
}

std::size_t DataManager::DispatchReplies() { return client_ ? client_->DispatchReplies() : 0; }

int DataManager::GetInt(const UserDataResult& result, const std::string& key) {
    auto it = result.find(key);
    if (it == result.end()) return 0;
    const std::string& text = it->second.Value;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end ? value : 0;
}

}  // namespace catnook
