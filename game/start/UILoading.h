#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class App;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The loading screen: a short fill of the bar, then, once what it waits for
// is done, the game scene loads behind it and the bar follows the load.
class UILoading : public engine::Behaviour {
public:
    static constexpr const char* MainScene = "Main";
    static constexpr float kPause = 0.1f;
    static constexpr float kFirstFill = 0.3f;

    engine::ui::Image* fullIm = nullptr;
    engine::ui::Text* version = nullptr;
    engine::App* app = nullptr;
    // The version text after "Version: ".
    std::string versionText;
    // Whether the automatic log-in has answered (set by the start scene).
    std::function<bool()> isLoginAnswered;

    void Bind(const WindowLayout& layout);

    // Waits for the cloud read, then loads the game scene.
    void OnStart();
    // Waits for the automatic log-in and the cloud read, then loads.
    void OnLoadingLogin();
    // What the bar shows, 0 to 1.
    float Shown() const { return shown_; }
    bool IsLoadingMain() const { return loadingMain_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Begin(bool waitForLogin);
    void Show(float fraction);

    bool running_ = false;
    bool waitForLogin_ = false;
    bool loadingMain_ = false;
    float waited_ = 0;
    float t_ = 0;
    float x_ = 0;
    float shown_ = 0;
    float fullWidth_ = 0;
};

}  // namespace catnook
