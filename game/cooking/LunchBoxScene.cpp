/*
 * Creates the lunch box popup and the cooking games' win and lose windows from their layouts, then
 * connects them. The popup's inner panels are made first because the popup keeps pointers to them;
 * their pointers back to it follow once it exists. Cooking results reach the windows through the
 * minigame layer's events, and collecting a win goes back to the popup through its completion
 * callback. Content is held by pointer or reference throughout, not copied.
 */
#include "game/cooking/LunchBoxScene.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/cooking/FoodData.h"
#include "game/cooking/UIBento.h"
#include "game/cooking/UIBentoTutorial.h"
#include "game/cooking/UIFoodFrame.h"
#include "game/cooking/UIPrepareLunchBox.h"
#include "game/cooking/UIWinBento.h"
#include "game/menus/UIPopupGetLove.h"
#include "game/minigames/MiniGameSceneKit.h"
#include "game/minigames/UIMiniGame.h"
#include "game/people/HumanData.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

namespace {

// The reward window's view of the dishes and of the partner's looks; lives
// with the scene.
class LunchBoxReward : public engine::Component, public UIPopupGetLove::Source {
public:
    LunchBoxReward(const FoodData& foods, const HumanData& people, const engine::SpriteLibrary& sprites)
        : foods_(foods), people_(people), sprites_(sprites) {}

    // A food index outside the group yields 0, but a type with no group still throws from Group.
    int HeartReward(FoodType group, int food) const override {
        const FoodGroup& dishes = foods_.Group(group);
        // A dish the content no longer has earns nothing.
        if (food < 0 || food >= static_cast<int>(dishes.foods.size())) return 0;
        return dishes.foods[static_cast<size_t>(food)].heartReward;
    }

    UIPopupGetLove::Card CardOf(const CharacterInfo& person) const override {
        // With no matching look the card stays empty, and neither sprites nor skin colour are
        // looked up.
        const Avatar* look = people_.Look(person.type, person.index);
        if (!look) return {};
        return {sprites_.Find(look->icon), sprites_.Find(look->skin), people_.SkinColor(person.skinColorIndex)};
    }

private:
    const FoodData& foods_;
    const HumanData& people_;
    const engine::SpriteLibrary& sprites_;
};

}  // namespace

UIBento& BuildLunchBox(engine::World& world, UI& ui, UIMiniGame& layer, const LunchBoxContent& content) {
    const WindowLayout layout = content.layouts.Get("ui/bento.json").Instantiate(world, &ui.popup->Object());
    auto* tutorial = AddWired<UIBentoTutorial>(layout.BindObject("tutorial"),
                                               [&](UIBentoTutorial& t) { t.Bind(layout); });
    auto* foodFrame =
        AddWired<UIFoodFrame>(layout.BindObject("foodFrame"), [&](UIFoodFrame& frame) { frame.Bind(layout); });
    auto* lunchBox = AddWired<UIPrepareLunchBox>(layout.BindObject("lunchBox"),
                                                 [&](UIPrepareLunchBox& box) { box.Bind(layout); });
    // UIBento::Awake adds listeners to the bound buttons and to getLove, so both must be set
    // before it runs. Keep them in this callback rather than among the assignments below.
    auto* bento = AddWired<UIBento>(layout.Root(), [&](UIBento& b) {
        b.Bind(layout);
        b.bentoData = &content.bentos;
        b.foodData = &content.foods;
        b.foodFrame = foodFrame;
        b.lunchBox = lunchBox;
        b.getLove = ui.getLove;
        b.tutorial = tutorial;
    });
    // The panels' links to the popup are set here because it did not exist when they were added.
    foodFrame->foodData = &content.foods;
    foodFrame->bento = bento;
    foodFrame->tutorial = tutorial;
    lunchBox->bentoData = &content.bentos;
    lunchBox->bento = bento;
    lunchBox->bentoIm = &layout.Bind<engine::ui::Image>("bentoIm");
    lunchBox->napIm = &layout.Bind<engine::ui::Image>("napIm");
    // In place of the interface's stand-in.
    if (ui.popup->bento) ui.popup->bento->Object().Destroy();
    // Overwrites the pointer to the popup destroyed just above, so the registry does not go on
    // naming it.
    ui.popup->bento = bento;

    // Attached to the popup's root, so it goes when that object goes. The reward window keeps only
    // a plain pointer to it and must not use it after that.
    auto* reward = layout.Root().AddComponent<LunchBoxReward>(content.foods, content.people, world.Sprites());
    if (ui.getLove) ui.getLove->source = reward;

    const WindowLayout winLayout = content.layouts.Get("ui/bento_win.json").Instantiate(world, &layer.Object());
    auto* win = AddWired<UIWinBento>(winLayout.Root(), [&](UIWinBento& w) {
        w.Bind(winLayout);
        w.foodData = &content.foods;
        // Looks up the callback when the player collects, not now: SetUpDelegate sets it later,
        // for the dish being cooked. Copying it here would capture an empty function.
        w.onCollect = [bento] {
            if (bento->onCompleteMiniGame) bento->onCompleteMiniGame();
        };
    });
    const WindowLayout loseLayout = content.layouts.Get("ui/bento_lose.json").Instantiate(world, &layer.Object());
    auto* lose = AddWired<UILoseBento>(loseLayout.Root(), [&](UILoseBento& l) { l.Bind(loseLayout); });
    // The listeners hold raw pointers, so both windows must exist for as long as the layer can
    // raise these events.
    layer.onWinBento.AddListener([win](FoodType type, int food) { win->OnShow(type, food); });
    layer.onLoseBento.AddListener([lose] { lose->OnShow(); });
    // The digit and the white stay in front of every window.
    layer.textCountIm->Object().SetAsLastSibling();
    // Called second, so the white comes after the digit. Both calls have to follow the creation of
    // the windows, which would otherwise be added behind them in sibling order and cover them.
    layer.flashIm->Object().SetAsLastSibling();
    return *bento;
}

}  // namespace catnook
