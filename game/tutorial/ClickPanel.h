#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class SpriteLibrary;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class SoftMaskOverlay;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The guidance of the first run: a dark cover with a soft spotlight cut
// around one control at a time and a hand pointing at it. While it guides,
// the interface's own input is off and only the panel's copy of the
// highlighted control takes the tap: each copy lies over the real control
// and does what it would do, then the next control is highlighted
// `timeStep` later. Places in the house (where the television and the bowl
// go, the bowl itself) are tapped in the house, through the cover.
class ClickPanel : public engine::Behaviour {
public:
    static constexpr float timeStep = 0.3f;
    static constexpr float kCoverAlpha = 0.4f;
    static constexpr float kCoverDelay = 0.5f;
    static constexpr float kCoverFade = 0.4f;
    static constexpr float kSpotlightTween = 0.15f;
    static constexpr float kHandGrow = 0.2f;
    static constexpr float kHandSettle = 0.03f;
    // The greeting's gift.
    static constexpr int kGiftHearts = 1500;
    static constexpr const char* kElectronicsTab = "Electronics";

    // Binds the panel of the tutorial's layout; its cover's picture is made
    // in `sprites`. `life` is the tutorial's root: the panel's delays go with it.
    static ClickPanel& Bind(const WindowLayout& layout, engine::SpriteLibrary& sprites, engine::GameObject& life);

    engine::GameObject* click = nullptr;
    engine::ui::Button* acceptBtn = nullptr;
    std::function<void()> onClose;
    engine::ui::Image* panel = nullptr;
    engine::ui::SoftMaskOverlay* cover = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* step1 = nullptr;
    engine::GameObject* step2 = nullptr;
    engine::GameObject* step3 = nullptr;
    engine::ui::Button* menuBtn = nullptr;
    engine::ui::Button* shopBtn = nullptr;
    engine::ui::Button* shopLoungeBtn = nullptr;
    engine::ui::Button* tabBtn = nullptr;
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Button* completeBtn = nullptr;
    engine::ui::Button* foodFloorBtn = nullptr;
    engine::ui::Button* menuBtnStep3 = nullptr;
    engine::ui::Button* mineBtn = nullptr;
    engine::ui::Button* setupBowl = nullptr;
    engine::ui::Button* completeEditFoodFloorBtn = nullptr;
    engine::ui::Button* buyFoodBtn = nullptr;
    engine::GameObject* targetBowlPut = nullptr;
    // What each part is about; shown until its first press, so that it
    // covers nothing the player needs afterwards.
    engine::GameObject* tip2 = nullptr;
    engine::GameObject* tip3 = nullptr;
    engine::GameObject* unmaskGo = nullptr;

    // The greeting's accept: the cover fades in and the accept button is
    // highlighted; `callBack` runs when it is pressed.
    void OnShowStep1(std::function<void()> callBack);
    // The television: menu, shop, lounge shop, the tab, buy, place, done.
    void OnShowStep2();
    // The bowl and the food: food floor, menu, storage, bowl, place, done,
    // the bowl, buy food.
    void OnShowStep3();
    void Accept();
    // The lounge took the television's place.
    void EditComplete();
    // The food floor took the bowl's place.
    void EditBowlComplete();
    // The new bowl was tapped and its food window opened; `callBack` fills it.
    void OnClickBowl(std::function<void()> callBack);
    // Spotlight, then hand, on `c`.
    void SetUpPivot(engine::GameObject& c);
    void SetUpUnMask(engine::GameObject& c, std::function<void()> onComplete);

    // The guided tour is over (the food was bought).
    engine::Event<> onFinished;

private:
    // The press of a copy: click sound, the copy, hand and spotlight hide.
    void Press(engine::ui::Button& pressed);
    // The copy goes over the real control (when there is one) and is highlighted.
    void Highlight(engine::ui::Button& copy, const engine::GameObject* real);
    // The marker goes over a place of the house and is highlighted.
    void HighlightInHouse(engine::GameObject& marker, const engine::GameObject* place);
    void After(float seconds, std::function<void()> action);
    void HideGuides();
    static void InterfaceInput(bool on, engine::GameObject* keptOn);
    void Finish();

    engine::GameObject* life_ = nullptr;
    std::function<void()> refill_;
};

}  // namespace catnook
