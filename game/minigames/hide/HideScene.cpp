/*
 * Builds the scene of the hide-and-seek game in one pass and wires its parts together. The places
 * come first, because the baskets take their positions from them, and the cat is then set on the
 * first basket. The controller is made after the baskets and the heads-up layer, as it holds
 * pointers to them, and their pointers back to it are filled in at the end. The builder is needed
 * only during that pass.
 */
#include "game/minigames/hide/HideScene.h"

#include <array>
#include <string>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/hide/MiniGame12Controller.h"
#include "game/minigames/hide/MiniGame12Item.h"
#include "game/minigames/hide/UIMiniGame12Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kHelpText =
    "Follow the basket with the cat as they swap, then tap it. Five finds win; five misses lose.";

// Drawing goes up from the background through the places and the cat to the baskets, which use the
// controller's orders 5 and 6.
constexpr int kBgOrder = 0;
constexpr int kPlaceOrder = 1;
// Behind every basket: it only shows below one that is lifted.
constexpr int kCatOrder = 2;
// Small enough and a little above the floor, so that no ear, tail or paw
// peeks out of its basket.
constexpr float kCatScale = 0.85f;
constexpr Vec2 kCatRaise{0, 0.12f};

// The five places in a row on the floor.
constexpr float kPlaceSpacing = 2.3f;
constexpr float kFloorY = -1.9f;
// The tap box of a basket, from the point it stands on (it is 1.8 by 1.7 units).
constexpr Vec2 kItemHitSize{1.8f, 1.7f};
// With a height of 1.7 the box runs from 0.1 below the standing point to 1.6 above it; at 1.8 wide
// it leaves 0.5 free to a neighbour 2.3 away.
constexpr Vec2 kItemHitCentre{0, 0.75f};

// Seconds per step and steps, for no find yet up to four.
constexpr std::array<HardData, MiniGame12Controller::kWinCount> kHard{{
    {0.5f, 4}, {0.45f, 6}, {0.4f, 8}, {0.35f, 10}, {0.3f, 12},
}};

class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame12Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_landscape", kBgOrder);
        std::array<GameObject*, MiniGame12Controller::kItemCount> places{};
        for (size_t k = 0; k < places.size(); ++k) {
            places[k] = world_.CreateObject("place" + std::to_string(k), &game);
            // Taking off 2 centres the row: k = 0 gives -2 * 2.3 = -4.6, k = 2 gives 0 and k = 4
            // gives 4.6.
            places[k]->SetLocalPosition({(static_cast<float>(k) - 2) * kPlaceSpacing, kFloorY});
            places[k]->SetSortingOrder(kPlaceOrder);
            places[k]->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game12_hide/place_mark");
        }
        // Two objects, so that the cat can be set to a basket's exact position while its picture
        // keeps its own raise and scale.
        GameObject* cat = world_.CreateObject("cat", &game);
        GameObject* picture = world_.CreateObject("catPicture", cat);
        picture->SetLocalPosition(kCatRaise);
        picture->SetLocalScale(kCatScale);
        picture->SetSortingOrder(kCatOrder);
        picture->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game12_hide/hidden_cat");
        std::array<MiniGame12Item*, MiniGame12Controller::kItemCount> items{};
        for (size_t k = 0; k < items.size(); ++k) items[k] = Item(game, *places[k], k);
        cat->SetPosition(items[0]->Object().Position());
        UIMiniGame12Controller* ui = Hud();

        auto* controller = AddWired<MiniGame12Controller>(game, [&](MiniGame12Controller& c) {
            // Only the address is kept, and the reward is read through it on a win, so the info
            // must outlive the controller.
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.basePos = places;
            c.items = items;
            c.cat = cat;
            // The whole shuffle grows longer although its steps get quicker: 4 of 0.5 s take 2 s,
            // 12 of 0.3 s take 3.6 s.
            c.hard = kHard;
        });
        for (MiniGame12Item* item : items) item->game = controller;
        ui->game = controller;
        return *controller;
    }

private:
    // The baskets are one shape, so that only the eye can follow the cat's.
    MiniGame12Item* Item(GameObject& game, const GameObject& place, size_t k) {
        GameObject* o = world_.CreateObject(std::to_string(k + 1), &game);
        o->SetPosition(place.Position());
        o->SetSortingOrder(MiniGame12Controller::kFrontOrder);
        auto* render = o->AddComponent<engine::SpriteRenderer>();
        render->SetSprite("minigames/game12_hide/basket_0");
        auto* col = o->AddComponent<engine::BoxCollider>(kItemHitSize);
        col->SetOffset(kItemHitCentre);
        // Stays off until a shuffle has ended, so that no tap counts as a guess before that.
        col->SetEnabled(false);
        return AddWired<MiniGame12Item>(*o, [&](MiniGame12Item& item) {
            item.render = render;
            item.col = col;
            // The name "3" gives 2, which must match the basket's slot in items: the controller
            // compares it with curPos and picks the tween handle by it.
            item.index = std::stoi(o->Name()) - 1;
        });
    }

    UIMiniGame12Controller* Hud() {
        return AddMiniGameHud<UIMiniGame12Controller>(slot_, "ui/minigame_hide.json", kHelpText,
                                                      [&](UIMiniGame12Controller& u, const WindowLayout& layout) {
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame12Controller::kWinCount, MiniGameMarkKind::Heart);
            u.bolts = BindMarks(world_, layout, "bolt", UIMiniGame12Controller::kLoseCount, MiniGameMarkKind::Bolt);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame12Controller& BuildHideGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
