#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Storage;
}

namespace catnook {

class LoginForm;
class UILoading;

// The start scene's centre: asks whether the service is reachable, logs a
// remembered account in by its token or shows the log-in form (then the game
// is entered only by logging in or registering), or starts offline; reads
// the account's cloud copy into the cloud cache; the loading screen then
// opens the game scene.
class StartSceneController : public engine::Behaviour, public engine::SceneSingleton<StartSceneController> {
public:
    // How many times an automatic log-in refused for too many tries waits and tries again.
    static constexpr int kLoginRetries = 3;
    // Longest wait asked for that it honours; a longer one goes on offline.
    static constexpr int kLongestRetryAfter = 30;

    UILoading* loading = nullptr;
    LoginForm* login = nullptr;
    engine::Storage* storage = nullptr;

    // Nothing runs until the player acts: the form is up and nothing is pending.
    bool WaitsForPlayer() const;
    bool IsLoginAnswered() const { return isLoginAnswered_; }

    void Clear();
    void OnLoginOrRegisterComplete(const std::string& userName, const std::string& token);
    // The remembered account by its token; a fresh token is remembered.
    void LoginAnonymous(const std::string& userName, const std::string& token);
    // The cloud read into the cloud cache.
    void LoadData();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnReachable(bool reachable);
    void ShowForm(const std::string& userName);
    void StartOffline();

    // Replies may come after this scene is gone; they check this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool isLoginAnswered_ = false;
    bool checking_ = true;
    int retries_ = 0;
    // A log-in to try again at this moment (unscaled seconds), after a refusal for too many tries.
    double retryAt_ = -1;
    std::string retryName_, retryToken_;
};

}  // namespace catnook
