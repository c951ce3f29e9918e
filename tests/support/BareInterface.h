#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/UI.h"

namespace testing_support {

// What the house's tests need of the interface, without its windows: the
// root with its white flash, and the more-hearts window, both published in
// their ins, for the flags that say a window is open.
class BareInterface {
public:
    explicit BareInterface(engine::World& world) : ui(Root(world)), moreLoves(MoreLoves(world)) {}

    catnook::UI& ui;
    catnook::UIMoreLoves& moreLoves;

private:
    class PublishedUI : public catnook::UI {
    public:
        PublishedUI() : UI(0.6f) { Publish(); }
    };

    static catnook::UI& Root(engine::World& world) {
        engine::GameObject* root = world.CreateObject("UI");
        auto* ui = root->AddComponent<PublishedUI>();
        engine::GameObject* flash = world.CreateObject("flashIm", root);
        flash->SetActive(false);
        ui->flashIm = flash->AddComponent<engine::ui::Image>();
        return *ui;
    }
    // Kept asleep: it has no buttons to bind.
    static catnook::UIMoreLoves& MoreLoves(engine::World& world) {
        engine::GameObject* window = world.CreateObject("UIMoreLoves");
        window->SetActive(false);
        return *window->AddComponent<catnook::UIMoreLoves>();
    }
};

}  // namespace testing_support
