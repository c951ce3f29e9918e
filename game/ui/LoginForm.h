#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "game/account/BackendReplies.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The log-in and registration form both the start screen and the game's
// account window are made of: two modes (log-in, registration), a masked
// password that the eye shows, the service's answer as a message line. A
// call that gets no answer within DataManager::AnswerTimeout says so and
// leaves the form usable.
class LoginForm : public engine::Behaviour {
public:
    engine::ui::Button* loginBtn = nullptr;
    engine::ui::Button* changeStateBtn = nullptr;
    engine::ui::InputField* userNameTxt = nullptr;
    engine::ui::InputField* pwTxt = nullptr;
    engine::GameObject* loadGo = nullptr;
    engine::ui::Button* hidePwBtn = nullptr;
    engine::ui::Text* errorText = nullptr;
    engine::ui::Image* loginImage = nullptr;
    engine::ui::Text* loginLabel = nullptr;
    engine::ui::Text* changeStateLabel = nullptr;
    engine::ui::Text* titleTxt = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    // Pictures of the confirm button (log-in, register) and of the eye (masked, shown).
    std::array<engine::SpriteId, 2> btnSprites{};
    std::array<engine::SpriteId, 2> hideSprites{};
    // 0: log-in, 1: registration.
    int index = 0;
    // 0: password masked, 1: shown.
    int hideIndex = 0;
    // The pending call has answered.
    bool isLoadComplete = true;

    // A log-in or registration succeeded: the user name and the session's token.
    std::function<void(const std::string& userName, const std::string& token)> onSuccess;
    // Runs before the call and calls `go` when the call may start (the game's
    // window saves first); without one the call starts at once.
    std::function<void(std::function<void()> go)> beforeLogin;

    // Binds the widgets of ui/login.json and its pictures.
    void Bind(const WindowLayout& layout);

    // Log-in mode, password masked, no message.
    void OnShow();
    void Login();
    void Register();
    void ShowErrorText(const std::string& text);
    // The name field filled (a remembered account whose token was refused).
    void FillUserName(const std::string& userName);

    // The messages for what the service answered.
    static std::string LoginMessage(const BackendError& error);
    static std::string RegisterMessage(const BackendError& error);
    static constexpr const char* kNoAnswer = "The server did not answer. Try again.";

protected:
    void Awake() override;
    void Update() override;

private:
    void ChangeState();
    void ChangeHide();
    void ShowMode();
    void Send(bool isRegister);
    void Answered();

    // Replies may come after the scene is gone; they check this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // Counts calls, so the answer of one given up on is ignored.
    int call_ = 0;
    double sentAt_ = 0;
    std::chrono::steady_clock::time_point sentAtReal_{};
    // A refusal for too many tries: no new call before this (unscaled seconds).
    double retryAt_ = 0;
};

}  // namespace catnook
