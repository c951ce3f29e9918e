/*
 * Runs the settings panel: its switches, sliders, buttons and slide in and out. The switch and
 * text size handlers store the new choice and then call ShowSoundMusic, which reads the settings
 * back so the widgets show what is really kept. Volumes go another way: each slider movement only
 * changes what AudioManager plays, and letting go stores the levels. SlideTo starts every slide
 * through the shared moveTween, and isOnShow tells PlayMove whether the panel belongs on screen
 * when the menu opens.
 */
#include "game/menus/UISettingPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/AudioManager.h"
#include "game/core/BatterySaver.h"
#include "game/core/GameManager.h"
#include "game/core/ReducedMotion.h"
#include "game/core/SoundVolumes.h"
#include "game/menus/ManagerAds.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"

namespace catnook {

void UISettingPopup::Awake() {
    soundBtn->AddListener([this] { ChangeSound(); });
    musicBtn->AddListener([this] { ChangeMusic(); });
    musicSlider->OnValueChanged().AddListener([this](float level) { ChangeMusicVolume(level); });
    soundSlider->OnValueChanged().AddListener([this](float level) { ChangeSoundVolume(level); });
    musicSlider->OnReleased().AddListener([this](float) { KeepVolumes(); });
    soundSlider->OnReleased().AddListener([this](float) {
        KeepVolumes();
        // The new level, heard.
        UI::ins->PlayAudio(ClipType::Click);
    });
    batterySaverBtn->AddListener([this] { ChangeBatterySaver(); });
    reducedMotionBtn->AddListener([this] { ChangeReducedMotion(); });
    for (size_t i = 0; i < textSizeToggles.size(); ++i) {
        // Only a toggle that turns on acts; one that turns off would otherwise store its own size
        // over the new choice.
        textSizeToggles[i]->OnValueChanged().AddListener([this, i](bool on) {
            if (on) ChangeTextSize(TextSize::kChoices[i]);
        });
    }
    moveBtn->AddListener([this] { ShowEditMode(); });
    characterBtn->AddListener([this] { ShowCharacter(); });
    contactBtn->AddListener([this] { ShowContact(); });
    rateBtn->AddListener([this] { RateUs(); });
    moreBtn->AddListener([this] { MoreGame(); });
    copyBtn->AddListener([this] { CopyString(); });
    collapseBtn->AddListener([this] { Collapse(); });
    // This button may be absent; the other widgets used here must be set before Awake.
    if (backupBtn) backupBtn->AddListener([] {
        UI::ins->PlayAudio(ClipType::Click);
        if (IPopup* backups = UI::ins->popup->backups) backups->OnShow();
    });
}

// Moves the panel sideways from wherever it stands now and keeps its height. A slide under way is
// dropped first, so two never pull at the panel together.
void UISettingPopup::SlideTo(float x) {
    moveTween.Kill();
    // With reduced motion the panel is there at once, inside the menu's fade.
    moveTween = GetWorld().Tweens().LocalMove(t, {x, t->LocalPosition().y}, ReducedMotion::Wanted() ? 0 : timeMove);
}

void UISettingPopup::OnShow() {
    Object().SetActive(true);
    isOnShow = true;
    ShowSoundMusic();
    // No jump to hideX first, unlike PlayMove: a panel reopened while it is sliding out turns back
    // from where it is.
    SlideTo(showX);
    GameManager* game = GameManager::ins;
    // The user name shows only once the login is complete; before that, or without a game,
    // kNotLoggedIn stands in its place.
    id->SetText(game && game->IsLoginComplete() ? game->UserName() : kNotLoggedIn);
}

void UISettingPopup::ShowSoundMusic() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    // In each pair of icons here, the first is for on and the second for off.
    soundIm->SetSprite(soundIcons[game->IsSoundOn() ? 0 : 1]);
    musicIm->SetSprite(musicIcons[game->IsMusicOn() ? 0 : 1]);
    const SoundVolumes::Levels levels = SoundVolumes::Read(game->storage());
    musicSlider->SetValue(static_cast<float>(levels.music), false);
    soundSlider->SetValue(static_cast<float>(levels.effects), false);
    batterySaverIm->SetSprite(batterySaverIcons[BatterySaver::IsOn(game->storage()) ? 0 : 1]);
    reducedMotionIm->SetSprite(reducedMotionIcons[ReducedMotion::IsOn(game->storage()) ? 0 : 1]);
    const int textSize = TextSize::Kept(game->storage());
    // Each toggle is compared with the kept size, so a kept size that is not among kChoices leaves
    // them all off.
    for (size_t i = 0; i < textSizeToggles.size(); ++i) textSizeToggles[i]->SetIsOn(TextSize::kChoices[i] == textSize, false);
}

void UISettingPopup::ChangeSound() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    game->IsSoundOn(!game->IsSoundOn());
    ShowSoundMusic();
    // Heard only when sound is now on.
    UI::ins->PlayAudio(ClipType::Click);
}

void UISettingPopup::ChangeMusic() {
    UI::ins->PlayAudio(ClipType::Click);
    GameManager* game = GameManager::ins;
    if (!game) return;
    game->IsMusicOn(!game->IsMusicOn());
    ShowSoundMusic();
    // The call carries no on or off value, so the setting is flipped before it.
    if (AudioManager::ins) AudioManager::ins->ChangeMusic();
}

// Turns the slider's level into a share of kFull: a slider at half of kFull gives 0.5. Nothing is
// stored here, as this runs on each change while the slider is dragged.
void UISettingPopup::ChangeMusicVolume(float level) {
    if (AudioManager::ins) AudioManager::ins->SetMusicVolume(level / SoundVolumes::kFull);
}

void UISettingPopup::ChangeSoundVolume(float level) {
    if (AudioManager::ins) AudioManager::ins->SetEffectsVolume(level / SoundVolumes::kFull);
}

// Stores both levels whichever slider was let go. The casts drop the fraction, so 72.8 is kept as
// 72.
void UISettingPopup::KeepVolumes() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    SoundVolumes::Keep(game->storage(), {static_cast<int>(musicSlider->Value()), static_cast<int>(soundSlider->Value())});
}

void UISettingPopup::ChangeBatterySaver() {
    UI::ins->PlayAudio(ClipType::Click);
    GameManager* game = GameManager::ins;
    // The app is needed as well, since BatterySaver::Set takes it by reference.
    if (!game || !game->app) return;
    BatterySaver::Set(game->storage(), *game->app, !BatterySaver::IsOn(game->storage()));
    ShowSoundMusic();
}

void UISettingPopup::ChangeReducedMotion() {
    UI::ins->PlayAudio(ClipType::Click);
    GameManager* game = GameManager::ins;
    if (!game) return;
    ReducedMotion::Set(game->storage(), !ReducedMotion::IsOn(game->storage()));
    ShowSoundMusic();
}

void UISettingPopup::ChangeTextSize(int percent) {
    UI::ins->PlayAudio(ClipType::Click);
    GameManager* game = GameManager::ins;
    if (!game) return;
    TextSize::Set(game->storage(), GetWorld().Canvas(), percent);
    // A choice that could not be kept shows the kept one again.
    ShowSoundMusic();
}

void UISettingPopup::Collapse() {
    UI::ins->PlayAudio(ClipType::Click);
    // Cleared at the start of the slide and not at its end, so a menu opened meanwhile does not
    // bring the panel back.
    isOnShow = false;
    SlideTo(hideX);
    // Added after SlideTo, which replaces moveTween. The panel is switched off only when the slide
    // is done, or the motion would not be seen.
    moveTween.OnComplete([this] { Object().SetActive(false); });
}

// Replays the slide when the menu opens, unless the panel was collapsed. It is put at hideX first,
// because it may already stand at showX and would then have no way to go.
void UISettingPopup::PlayMove() {
    if (!isOnShow) return;
    Object().SetActive(true);
    t->SetLocalPosition({hideX, t->LocalPosition().y});
    SlideTo(showX);
}

void UISettingPopup::ShowEditMode() {
    UI::ins->PlayAudio(ClipType::Click);
    UI::ins->popup->editMode->OnShow();
}

void UISettingPopup::ShowCharacter() {
    UI::ins->PlayAudio(ClipType::Click);
    // Without a window for choosing the character, the tap only clicks.
    if (IPopup* reselect = UI::ins->popup->reselectCharacter) reselect->OnShow();
}

void UISettingPopup::ShowContact() {
    UI::ins->PlayAudio(ClipType::Click);
    // The page is not opened; its address is only written to the log.
    engine::Log::Info("Settings: open the page " + contactPage);
}

void UISettingPopup::RateUs() {
    UI::ins->PlayAudio(ClipType::Click);
    if (ManagerAds::Ins) ManagerAds::Ins->RateApp();
}

void UISettingPopup::MoreGame() {
    UI::ins->PlayAudio(ClipType::Click);
    if (ManagerAds::Ins) ManagerAds::Ins->MoreGame();
}

// Opens the login window if there is one; nothing is copied.
void UISettingPopup::CopyString() {
    if (IPopup* login = UI::ins->login) login->OnShow();
}

}  // namespace catnook
