#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class GameObject;
class SpriteLibrary;
class World;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace catnook {

class ClickPanel;
class TutStep1;
class TutStep3;
class WindowLayouts;
struct HumanData;

// The guided first run, from the partner's greeting to the first bowl of
// food: the two cards, the guidance panel and a white flash of its own.
// Made on first use (Ins) from the layout "ui/tutorial.json" over the
// whole interface; it goes away when the food is bought.
class TutorialController : public engine::Behaviour, public engine::SceneSingleton<TutorialController> {
public:
    static constexpr const char* kLayoutFile = "ui/tutorial.json";
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashHold = 0.5f;
    static constexpr float kFlashOut = 0.35f;

    // What the tutorial is made from; kept by the scene for as long as it lives.
    struct Resources {
        const WindowLayouts* layouts = nullptr;
        const HumanData* people = nullptr;
        engine::SpriteLibrary* sprites = nullptr;
    };
    static void SetResources(engine::World& world, Resources resources);
    // The controller, made now when there is none; null (logged) before the
    // interface and the resources exist.
    static TutorialController* Ins();

    TutStep1* step1 = nullptr;
    TutStep3* step3 = nullptr;
    ClickPanel* panel = nullptr;
    engine::ui::Image* flashIm = nullptr;
    int curStep = 0;

    // To white, then the lounge opens and onAc runs, then back.
    void PlayFlash(std::function<void()> onAc);
    // The greeting.
    void OnShowStep1();
    // The partner's line before the feeding part.
    void OnShowStep3();
};

}  // namespace catnook
