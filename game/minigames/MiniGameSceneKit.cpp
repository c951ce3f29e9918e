/*
 * Shared building blocks for the minigames' scenes: hidden world roots, heads-up layers with a
 * help page, rows of marks, sprites, rig figures and the heart counter. A slot supplies the world,
 * the content and the two parents, and the functions hang new objects under those.
 * BuildMiniGameHud makes the widgets and BindMiniGameFrame then points a layer's fields at them,
 * which AddMiniGameHud does while the layer's object is inactive.
 */
#include "game/minigames/MiniGameSceneKit.h"

#include "engine/rig/RigAnimation.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGameController.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

// The name comes from the card's index, so index 3 gives "MiniGame3" under the registry. The root
// is switched off before it is returned, so whatever the caller adds goes under an inactive
// parent.
engine::GameObject& MiniGameSlot::CreateWorld() const {
    engine::GameObject* game = world.CreateObject("MiniGame" + std::to_string(info.gameIndex), &registry);
    game->SetActive(false);
    return *game;
}

MiniGameHud BuildMiniGameHud(const MiniGameSlot& slot, const std::string& file, const char* helpText) {
    const WindowLayouts& layouts = slot.content.layouts;
    const WindowLayout layout = layouts.Get(file).Instantiate(slot.world, &slot.hud);
    const WindowLayout page = layouts.Get("ui/minigame_help.json").Instantiate(slot.world, &layout.Root());
    // The wiring runs while the page is inactive, so the close button and the page object are
    // already in place when the popup wakes. AddWired calls the lambda before it returns, which
    // makes capturing the local `page` by reference sound.
    auto* popup = AddWired<UIPopupTutorial>(page.Root(), [&](UIPopupTutorial& help) {
        help.closeBtn = &AsDefault(page.Bind<engine::ui::Button>("tutCloseBtn"));
        help.anim = &page.BindObject("page");
    });
    const MiniGameHelp help{popup, &page.Bind<engine::ui::Image>("helpPicture"),
                            &page.Bind<engine::ui::Text>("helpTxt")};
    help.picture->SetSprite(slot.info.icon);
    help.text->SetText(helpText);
    return {layout, help};
}

// UIMiniGame::HelpThenCountdown reads `tut` to decide whether there is help to open; a layer left
// without it goes straight to the countdown.
void BindMiniGameFrame(UIMiniGameController& layer, const MiniGameHud& hud) {
    layer.closeBtn = &hud.layout.Bind<engine::ui::Button>("closeBtn");
    layer.tutorialBtn = &hud.layout.Bind<engine::ui::Button>("Tutorial");
    layer.tut = hud.help.popup;
}

MiniGameMarks BindMarks(const engine::World& world, const WindowLayout& layout, const std::string& prefix,
                        size_t count, MiniGameMarkKind kind) {
    const char* empty = kind == MiniGameMarkKind::Heart ? "minigames/frame/mark_heart_empty" : "minigames/frame/mark_bolt_empty";
    const char* full = kind == MiniGameMarkKind::Heart ? "minigames/frame/mark_heart_full" : "minigames/frame/mark_bolt_full";
    MiniGameMarks row;
    // Marks are bound in index order: prefix "m" with a count of 3 looks up m0, m1 and m2. The
    // layout has to hold a widget for each of them.
    for (size_t k = 0; k < count; ++k) row.marks.push_back(&layout.Bind<engine::ui::Image>(prefix + std::to_string(k)));
    row.icons = {world.Sprites().Find(empty), world.Sprites().Find(full)};
    return row;
}

engine::GameObject* AddSprite(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const char* sprite, int sortingOrder) {
    engine::GameObject* o = world.CreateObject(name, &parent);
    o->SetSortingOrder(sortingOrder);
    o->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    return o;
}

// The rig goes in by address, so pass one that lives as long as the scene, such as those in
// MiniGameContent. Unlike in AddSprite, the sorting order is set on the component, not on the
// object.
engine::RigAnimation* AddFigure(engine::World& world, engine::GameObject& parent, const char* name,
                                const engine::RigData& rig, engine::Vec2 at, float scale, int sortingOrder) {
    engine::GameObject* o = world.CreateObject(name, &parent);
    o->SetLocalPosition(at);
    o->SetLocalScale(scale);
    auto* figure = o->AddComponent<engine::RigAnimation>();
    figure->SetRig(&rig);
    figure->SetSortingOrder(sortingOrder);
    return figure;
}

MiniGameHeartCounter BindHeartCounter(const WindowLayout& layout) {
    MiniGameHeartCounter counter;
    counter.counter = &layout.Bind<engine::ui::Image>("rewardCounter");
    counter.text = &layout.Bind<engine::ui::Text>("loveRewardTxt");
    counter.heart = &layout.Bind<engine::ui::Image>("rewardHeart");
    return counter;
}

}  // namespace catnook
