/*
 * Runs a form that logs in or registers through one shared send path. Bind must fill the widget
 * pointers before Awake attaches the button listeners, and OnShow resets the form for a new
 * showing. Send locks the form through isLoadComplete and gives the call a number; a reply counts
 * only if the form still exists and the number is still current. Answered unlocks the form, either
 * from a reply or from Update when the wait has run out.
 */
#include "game/ui/LoginForm.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/account/DataManager.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

using engine::ui::InputField;

void LoginForm::Bind(const WindowLayout& layout) {
    loginBtn = &layout.Bind<engine::ui::Button>("loginBtn");
    changeStateBtn = &layout.Bind<engine::ui::Button>("changeStateBtn");
    userNameTxt = &layout.Bind<InputField>("userNameTxt");
    pwTxt = &layout.Bind<InputField>("pwTxt");
    loadGo = &layout.BindObject("loadGo");
    hidePwBtn = &layout.Bind<engine::ui::Button>("hidePwBtn");
    errorText = &layout.Bind<engine::ui::Text>("errorText");
    // The same widget as loginBtn, bound a second time for its picture, which ShowMode swaps with
    // the mode.
    loginImage = &layout.Bind<engine::ui::Image>("loginBtn");
    loginLabel = &layout.Bind<engine::ui::Text>("loginLabel");
    changeStateLabel = &layout.Bind<engine::ui::Text>("changeStateLabel");
    titleTxt = &layout.Bind<engine::ui::Text>("titleTxt");
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
    const engine::SpriteLibrary& sprites = layout.Root().GetWorld().Sprites();
    btnSprites = {sprites.Find("ui/buttons/button_mint_normal"), sprites.Find("ui/buttons/button_coral_normal")};
    hideSprites = {sprites.Find("ui/icons/eye_shut"), sprites.Find("ui/icons/eye_open")};
}

void LoginForm::Awake() {
    // The mode is read at the tap, so the listener stays right when ChangeState flips it.
    loginBtn->AddListener([this] { index == 1 ? Register() : Login(); });
    changeStateBtn->AddListener([this] { ChangeState(); });
    hidePwBtn->AddListener([this] { ChangeHide(); });
}

// Resets the mode, the mask and the message, but neither the typed text nor a pending call.
void LoginForm::OnShow() {
    index = 0;
    hideIndex = 0;
    pwTxt->SetContentType(InputField::ContentType::Password);
    hidePwBtn->Object().GetComponent<engine::ui::Image>()->SetSprite(hideSprites[0]);
    errorText->Object().SetActive(false);
    ShowMode();
}

void LoginForm::ShowMode() {
    loginImage->SetSprite(btnSprites[static_cast<size_t>(index)]);
    loginLabel->SetText(index == 0 ? "Log in" : "Register");
    titleTxt->SetText(index == 0 ? "Log in" : "Register");
    changeStateLabel->SetText(index == 0 ? "New here? Make an account" : "Have an account? Log in");
}

void LoginForm::ChangeState() {
    // The mode stays fixed while a call is pending, so the form keeps showing what was sent.
    if (!isLoadComplete) return;
    index = 1 - index;
    userNameTxt->SetText("");
    pwTxt->SetText("");
    ShowMode();
}

void LoginForm::ChangeHide() {
    hideIndex = 1 - hideIndex;
    hidePwBtn->Object().GetComponent<engine::ui::Image>()->SetSprite(hideSprites[static_cast<size_t>(hideIndex)]);
    pwTxt->SetContentType(hideIndex == 0 ? InputField::ContentType::Password : InputField::ContentType::Standard);
}

void LoginForm::FillUserName(const std::string& userName) { userNameTxt->SetText(userName); }

void LoginForm::ShowErrorText(const std::string& text) {
    errorText->SetText(text);
    errorText->Object().SetActive(true);
}

void LoginForm::Login() { Send(false); }

void LoginForm::Register() { Send(true); }

std::string LoginForm::LoginMessage(const BackendError& e) {
    switch (e.code) {
        case BackendErrorCode::InvalidUsernameOrPassword: return "Username or password wrong! ";
        case BackendErrorCode::AccountNotFound: return "Account doesn't exists!";
        case BackendErrorCode::NetworkError: return kNoAnswer;
        case BackendErrorCode::TooManyRequests:
            // At least 1, so a reply with 0 seconds does not tell the player to wait 0 s.
            return "Too many tries. Try again in " + std::to_string(std::max(1, e.retryAfterSeconds)) + " s.";
        default: return "Login Fail!";
    }
}

std::string LoginForm::RegisterMessage(const BackendError& e) {
    switch (e.code) {
        case BackendErrorCode::EmailAddressNotAvailable: return "Account already exists!";
        case BackendErrorCode::NetworkError: return kNoAnswer;
        case BackendErrorCode::TooManyRequests:
            return "Too many tries. Try again in " + std::to_string(std::max(1, e.retryAfterSeconds)) + " s.";
        default: return "Register Fail!";
    }
}

void LoginForm::Send(bool isRegister) {
    // Drops a second tap while a call is pending.
    if (!isLoadComplete) return;
    const double now = GetWorld().Time().UnscaledSeconds();
    errorText->Object().SetActive(false);
    if (now < retryAt_) {
        // Cutting the fraction and adding 1 keeps the number above zero: 4.2 seconds left reads as
        // 5, and 0.3 as 1.
        ShowErrorText("Too many tries. Try again in " + std::to_string(static_cast<int>(retryAt_ - now) + 1) + " s.");
        return;
    }
    // Copied now, because beforeLogin may start the call later, when the fields could hold
    // something else.
    const std::string userName = userNameTxt->GetText();
    const std::string password = pwTxt->GetText();
    isLoadComplete = false;
    loadGo->SetActive(true);
    const int call = ++call_;
    const std::weak_ptr<int> alive = alive_;
    const auto go = [this, alive, call, isRegister, userName, password] {
        // `alive` is tested first, since call_ is a member and must not be read once the form is
        // gone. The number differs if Update gave up before beforeLogin called `go`; then nothing
        // is sent.
        if (alive.expired() || call != call_) return;
        // Restarts the wait, so the time beforeLogin took does not count against the service.
        sentAt_ = GetWorld().Time().UnscaledSeconds();
        sentAtReal_ = std::chrono::steady_clock::now();
        const auto ok = [this, alive, call, isRegister](const LoginResult& result) {
            if (alive.expired() || call != call_) return;
            // Unlocks before onSuccess runs, so the callback finds the form ready again.
            Answered();
            engine::Log::Info(isRegister ? "Register Success" : "Login Success");
            if (onSuccess) onSuccess(result.userName, result.token);
        };
        const auto fail = [this, alive, call, isRegister](const BackendError& e) {
            if (alive.expired() || call != call_) return;
            Answered();
            engine::Log::Info((isRegister ? "Register Fail: " : "Login Fail: ") + e.message);
            // Send refuses locally until then: a refusal at 100 with 30 seconds to wait blocks
            // calls until 130.
            if (e.code == BackendErrorCode::TooManyRequests)
                retryAt_ = GetWorld().Time().UnscaledSeconds() + std::max(1, e.retryAfterSeconds);
            ShowErrorText(isRegister ? RegisterMessage(e) : LoginMessage(e));
        };
        if (isRegister) DataManager::Register(userName, password, ok, fail);
        else DataManager::Login(userName, password, ok, fail);
    };
    // The waiting starts when the call does.
    sentAt_ = now;
    // Set here as well because Update already watches the call while beforeLogin works; stamps of
    // an earlier call could end it at once.
    sentAtReal_ = std::chrono::steady_clock::now();
    if (beforeLogin) beforeLogin(go);
    else go();
}

void LoginForm::Answered() {
    isLoadComplete = true;
    loadGo->SetActive(false);
}

// Gives up on a call that is pending too long, including one still held by beforeLogin.
void LoginForm::Update() {
    if (isLoadComplete) return;
    const double limit = std::chrono::duration<double>(DataManager::AnswerTimeout).count();
    // Both the game's time and the clock's: a script's fast frames do not cut a healthy call short.
    const bool late = GetWorld().Time().UnscaledSeconds() - sentAt_ >= limit &&
                      std::chrono::steady_clock::now() - sentAtReal_ >= DataManager::AnswerTimeout;
    if (!late) return;
    // Comes before Shutdown, so a reply from the call being cut short is already out of date and
    // cannot replace the message below.
    ++call_;
    Answered();
    engine::Log::Info("Login Fail: no answer");
    // Cuts the call short, so the next try does not queue behind it.
    DataManager::Shutdown();
    ShowErrorText(kNoAnswer);
}

}  // namespace catnook
