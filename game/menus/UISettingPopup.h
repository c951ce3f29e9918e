#pragma once

#include <array>
#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "game/core/TextSize.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace catnook {

// The settings panel that slides in beside the menu: the sound and music
// switches with their volumes, the battery saver, reduced motion, the text size, free editing of the house (Move), the
// characters, the account and the links to the maker.
class UISettingPopup : public engine::Behaviour {
public:
    static constexpr const char* kNotLoggedIn = "Not Logged In!";

    // The panel is out; kept across menu openings.
    bool isOnShow = false;

    engine::ui::Button* characterBtn = nullptr;
    engine::ui::Button* contactBtn = nullptr;
    engine::ui::Button* rateBtn = nullptr;
    engine::ui::Button* moreBtn = nullptr;
    engine::ui::Button* soundBtn = nullptr;
    engine::ui::Button* musicBtn = nullptr;
    engine::ui::Button* moveBtn = nullptr;
    engine::ui::Button* collapseBtn = nullptr;
    // Opens the log-in window.
    engine::ui::Button* copyBtn = nullptr;
    // Opens the account's backups.
    engine::ui::Button* backupBtn = nullptr;
    // The account's user name, or kNotLoggedIn.
    engine::ui::Text* id = nullptr;
    engine::ui::Image* soundIm = nullptr;
    engine::ui::Image* musicIm = nullptr;
    // [0] on, [1] off.
    std::array<engine::SpriteId, 2> soundIcons{engine::kNoSprite, engine::kNoSprite};
    std::array<engine::SpriteId, 2> musicIcons{engine::kNoSprite, engine::kNoSprite};
    // The volumes in percent, kept for this device; heard while their switch is on.
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundSlider = nullptr;
    // 30 frames a second instead of 60, kept for this device.
    engine::ui::Button* batterySaverBtn = nullptr;
    engine::ui::Image* batterySaverIm = nullptr;
    std::array<engine::SpriteId, 2> batterySaverIcons{engine::kNoSprite, engine::kNoSprite};
    // Short plain fades instead of flashes and bounces, kept for this device.
    engine::ui::Button* reducedMotionBtn = nullptr;
    engine::ui::Image* reducedMotionIm = nullptr;
    std::array<engine::SpriteId, 2> reducedMotionIcons{engine::kNoSprite, engine::kNoSprite};
    // One toggle a text size of TextSize::kChoices, in a group: the kept one is on.
    std::array<engine::ui::Toggle*, TextSize::kChoices.size()> textSizeToggles{};
    // The panel that slides, between its hidden and shown horizontal places.
    engine::GameObject* t = nullptr;
    float hideX = 0;
    float showX = 0;
    float timeMove = 0.2f;
    engine::TweenHandle moveTween;
    // The maker's social page (a setting).
    std::string contactPage;

    void OnShow();
    void ShowSoundMusic();
    void ChangeSound();
    void ChangeMusic();
    // A slider moved: heard at once, kept when it is let go.
    void ChangeMusicVolume(float level);
    void ChangeSoundVolume(float level);
    void KeepVolumes();
    void ChangeBatterySaver();
    void ChangeReducedMotion();
    // Keeps the text size for this device and draws the interface at it at once.
    void ChangeTextSize(int percent);
    void Collapse();
    // An open panel slides in again from hideX.
    void PlayMove();
    void ShowEditMode();
    void ShowCharacter();
    // The desktop opens no browser: the page asked for is logged.
    void ShowContact();
    void RateUs();
    void MoreGame();
    // Opens the log-in window.
    void CopyString();

protected:
    void Awake() override;

private:
    void SlideTo(float x);
};

}  // namespace catnook
