/*
 * Decides how the game starts: offline, with the remembered account, or through the log-in form.
 * Start asks whether the service can be reached, and OnReachable picks the path. A finished log-in
 * leads to LoadData, which fills CloudCache and then sets DataManager::LoadDataComplete. The
 * loading screen follows isLoginAnswered_ through a callback set in Awake. Answers arrive later,
 * so callbacks that use this object check alive_ first.
 */
#include "game/start/StartSceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "game/account/CloudCache.h"
#include "game/account/DataManager.h"
#include "game/account/RememberedAccount.h"
#include "game/start/UILoading.h"
#include "game/ui/LoginForm.h"

namespace catnook {

void StartSceneController::Awake() {
    Publish();
    login->onSuccess = [this](const std::string& userName, const std::string& token) {
        OnLoginOrRegisterComplete(userName, token);
    };
    loading->isLoginAnswered = [this] { return isLoginAnswered_; };
}

bool StartSceneController::WaitsForPlayer() const {
    return !checking_ && login->Object().ActiveSelf() && login->isLoadComplete;
}

// This state is static and outlives the scene, so values from an earlier session would still be
// there when the start scene runs again.
void StartSceneController::Clear() {
    CloudCache::Clear();
    DataManager::LoadDataComplete = false;
}

void StartSceneController::Start() {
    Clear();
    login->Object().SetActive(false);
    loading->Object().SetActive(false);
    DataManager::CheckReachable([this, alive = std::weak_ptr<int>(alive_)](bool reachable) {
        if (!alive.expired()) OnReachable(reachable);
    });
}

void StartSceneController::OnReachable(bool reachable) {
    checking_ = false;
    if (!reachable) {
        engine::Log::Info("The service does not answer: the game starts offline");
        StartOffline();
        return;
    }
    DataManager::Init();
    // If an account is marked as logged in but cannot be read, control falls through to the empty
    // form.
    if (RememberedAccount::IsLogin(*storage)) {
        if (std::optional<RememberedAccount> account = RememberedAccount::Read(*storage)) {
            // LoginAnonymous sets isLoginAnswered_ to false, so it goes before the loading screen
            // starts.
            LoginAnonymous(account->userName, account->token);
            loading->OnLoadingLogin();
            return;
        }
    }
    ShowForm("");
}

void StartSceneController::ShowForm(const std::string& userName) {
    loading->Object().SetActive(false);
    login->Object().SetActive(true);
    // The form shares its layout with the game's window, which fades itself in.
    if (auto* group = login->Object().GetComponent<engine::AlphaGroup>()) group->SetAlpha(1);
    login->closeBtn->Object().SetActive(false);
    login->OnShow();
    if (!userName.empty()) login->FillUserName(userName);
}

// No cloud read will follow, so LoadDataComplete is set at once. The remembered name is still
// taken over, although IsLoginComplete stays false.
void StartSceneController::StartOffline() {
    DataManager::LoadDataComplete = true;
    DataManager::IsLoginComplete = false;
    if (RememberedAccount::IsLogin(*storage)) {
        if (auto account = RememberedAccount::Read(*storage)) DataManager::UserName = account->userName;
    }
    login->Object().SetActive(false);
    CloudCache::isHasOnlineData = false;
    loading->OnStart();
}

void StartSceneController::LoginAnonymous(const std::string& userName, const std::string& token) {
    isLoginAnswered_ = false;
    const std::weak_ptr<int> alive = alive_;
    DataManager::LoginWithToken(
        userName, token,
        [this, alive, userName](const LoginResult& result) {
            // The controller may be gone by the time the answer comes, so this check stands before
            // any use of its members.
            if (alive.expired()) return;
            engine::Log::Info("Login Complete");
            DataManager::IsLoginComplete = true;
            DataManager::UserName = userName;
            // The fresh token replaces the one used.
            RememberedAccount{userName, result.token}.Write(*storage);
            isLoginAnswered_ = true;
            LoadData();
        },
        [this, alive, userName, token](const BackendError& e) {
            if (alive.expired()) return;
            // A retry needs both a try left and a short enough wait. isLoginAnswered_ stays false
            // meanwhile, so for the loading screen the log-in is still open.
            if (e.code == BackendErrorCode::TooManyRequests && retries_ < kLoginRetries &&
                e.retryAfterSeconds <= kLongestRetryAfter) {
                ++retries_;
                engine::Log::Info("Login refused for too many tries: again in " +
                                  std::to_string(e.retryAfterSeconds) + " s");
                // The wait is at least one second: at time 40, an answer of 0 gives 41 and an
                // answer of 5 gives 45.
                retryAt_ = GetWorld().Time().UnscaledSeconds() + std::max(1, e.retryAfterSeconds);
                retryName_ = userName;
                retryToken_ = token;
                return;
            }
            engine::Log::Info("Login Fail: " + e.message);
            DataManager::UserName = userName;
            DataManager::IsLoginComplete = false;
            if (e.code == BackendErrorCode::NotAuthenticated) {
                // The token is no longer good: the player logs in again, the name already there.
                ShowForm(userName);
                return;
            }
            // Other failures count as an answer too. With IsLoginComplete false, LoadData reads
            // nothing and marks the data complete, so the start goes on without cloud data.
            isLoginAnswered_ = true;
            LoadData();
        });
}

// A negative retryAt_ means that no retry is pending. It is reset before the call, so a planned
// retry is sent once and another refusal can plan the next.
void StartSceneController::Update() {
    if (retryAt_ < 0 || GetWorld().Time().UnscaledSeconds() < retryAt_) return;
    retryAt_ = -1;
    LoginAnonymous(retryName_, retryToken_);
}

// The answer is marked before the loading screen starts. LoadData comes after SetUpOnLogin,
// because it goes by the log-in state and user name in DataManager.
void StartSceneController::OnLoginOrRegisterComplete(const std::string& userName, const std::string& token) {
    SetUpOnLogin(*storage, userName, token);
    login->Object().SetActive(false);
    isLoginAnswered_ = true;
    loading->OnStart();
    LoadData();
}

void StartSceneController::LoadData() {
    DataManager::LoadDataComplete = false;
    if (!DataManager::IsLoginComplete) {
        // Not logged in: there is nothing to read.
        CloudCache::isHasOnlineData = false;
        DataManager::LoadDataComplete = true;
        return;
    }
    // The callbacks get copies of the name and the storage pointer instead of `this`, so the read
    // can still fill the cache after this controller is gone. The storage must live until then.
    const std::string userName = DataManager::UserName;
    engine::Storage* folder = storage;
    DataManager::GetAllData(
        [folder, userName](const UserDataResult& data) {
            CloudCache::Fill(data, *folder, userName);
            // Set after Fill, so that whoever sees the flag finds the cache filled.
            DataManager::LoadDataComplete = true;
        },
        [](const BackendError& e) {
            engine::Log::Info("The cloud read failed: " + e.message);
            CloudCache::isHasOnlineData = false;
            // Tells a failed read from having no log-in, where only isHasOnlineData is cleared.
            // LoadDataComplete is set here as well, or a wait for the data would not end.
            CloudCache::readFailed = true;
            DataManager::LoadDataComplete = true;
        });
}

}  // namespace catnook
