/*
 * Fills one row of the owned-items list and defines what a tap on it does. The three OnShow
 * overloads follow one path: set icon, name and size, then replace the button's steps. A tap first
 * reaches the right area, then opens the edit bar, saves the list's scroll position and adds
 * handlers for completing and cancelling. Those handlers record the outcome where this class is
 * responsible for it and bring the window back through UIMine::SuddenShow.
 */
#include "game/shop/UIMineItem.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/pets/CatBowlData.h"
#include "game/shop/UIMine.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"

namespace catnook {

namespace {

// Takes the place of a furniture type in ShowFromShop. It cannot clash with a listed one, since
// the list accepts only types from 0 up.
constexpr int kBowlItemType = -1;

// Runs `then` in `area`: at once when the player is there, else at the full
// white of the flash that takes them there.
void InArea(AreaType area, std::function<void()> then) {
    // Without a GameManager the current area is unknown, so the flash is used.
    if (GameManager::ins && GameManager::ins->areaType == area) {
        then();
    } else {
        UI::ins->PlayFlash(area, std::move(then));
    }
}

// Changes the first record with this type and variant and stops; further records of the same pair
// keep their state. A template, because each area's list is passed in as its own type.
template <class Items>
void SetFirstState(Items& items, int type, int index, ItemState state) {
    for (auto& item : items) {
        if (static_cast<int>(item.type) == type && item.itemIndex == index) {
            item.state = state;
            return;
        }
    }
    engine::Log::Error("storage: no owned record of type " + std::to_string(type) + ", variant " +
                       std::to_string(index));
}

// The owned record of a furniture variant is placed (Equipped) or stored (Unlock).
void SetOwnedState(AreaType area, int type, int index, ItemState state) {
    GameManager* game = GameManager::ins;
    if (!game) return;
    switch (area) {
        case AreaType::Main: SetFirstState(game->LoungeItems(), type, index, state); break;
        case AreaType::Garden: SetFirstState(game->GardenItems(), type, index, state); break;
        case AreaType::Bedroom: SetFirstState(game->BedroomItems(), type, index, state); break;
        case AreaType::Rooftop: SetFirstState(game->RooftopItems(), type, index, state); break;
        // Bowls have no record with an ItemState here, so there is nothing to change.
        case AreaType::FoodFloor: break;
    }
}

// Tap steps and handlers rely on the window and the edit bar being there when they run; neither
// helper tests for null.
UIMine& Mine() { return *UIPopup::As<UIMine>(UI::ins->popup->mine); }
UIEditMode& EditMode() { return *UIEditMode::ins; }

}  // namespace

void UIMineItem::SetIcon(const SpriteName& sprite) {
    if (!icon->SetSprite(sprite)) engine::Log::Error("storage: no sprite \"" + sprite + "\"");
}

void UIMineItem::OnClick(std::function<void()> steps) {
    // Rows are pooled. Without this, a reused row would also run the steps of the item it showed
    // before.
    btn->OnClickEvent().RemoveAllListeners();
    btn->AddListener(std::move(steps));
}

void UIMineItem::OnShow(AreaType area, const SpriteName& sprite, const std::string& name,
                        float scaleSizeInShop, int type, int index) {
    SetIcon(sprite);
    icon->Object().SetLocalScale({scaleSizeInShop, scaleSizeInShop});
    itemName->SetText(name);
    // Undoes the fixed size that a pattern may have left on this reused row.
    icon->SetNativeSize();
    // Everything is captured by value: the steps may run after a flash, when the row can already
    // show another item.
    OnClick([area, type, index, name] {
        InArea(area, [area, type, index, name] {
            EditMode().ShowFromShop(type, index, name);
            Mine().SetScrollValue();
            // No storage handler: the storage button runs the cancel
            // handlers, and the item stays where it was, in storage.
            EditMode().onPutComplete.push_back([area, type, index] {
                // The list shows only Unlock records, so a placed variant no longer appears when
                // SuddenShow rebuilds it.
                SetOwnedState(area, type, index, ItemState::Equipped);
                Mine().SuddenShow();
            });
            EditMode().onPutCancel.push_back([area, type, index] {
                SetOwnedState(area, type, index, ItemState::Unlock);
                Mine().SuddenShow();
            });
        });
    });
}

void UIMineItem::OnShow(const BowlInfo& bowlInfo, int bowlIndex) {
    SetIcon(bowlInfo.icon);
    icon->Object().SetLocalScale({1, 1});
    itemName->SetText(bowlInfo.bowlName);
    icon->SetNativeSize();
    OnClick([bowlIndex, name = bowlInfo.bowlName] {
        InArea(AreaType::FoodFloor, [bowlIndex, name] {
            EditMode().ShowFromShop(kBowlItemType, bowlIndex, name);
            Mine().SetScrollValue();
            // The food floor writes down where the bowl went.
            EditMode().onPutComplete.push_back([] { Mine().SuddenShow(); });
            EditMode().onPutCancel.push_back([] { Mine().SuddenShow(); });
        });
    });
}

void UIMineItem::OnShow(const SpriteName& sprite, const std::string& patternName, int revoType,
                        int revoIndex) {
    SetIcon(sprite);
    icon->Object().SetLocalScale({1, 1});
    itemName->SetText(patternName);
    // Patterns get a fixed 150 by 150 square in place of the sprite's own size.
    icon->Object().Rect()->SetSize({kPatternIconSize, kPatternIconSize});
    OnClick([revoType, revoIndex] {
        // Patterns belong to the lounge and the bedroom; anywhere else the lounge gets it.
        auto place = [revoType, revoIndex] {
            // Looked up inside the step, so that after a flash it is the controller of the area
            // arrived in.
            IController* c = GameManager::ins ? GameManager::ins->GetController() : nullptr;
            if (!c) {
                engine::Log::Error("storage: no area to show the pattern in");
                return;
            }
            EditMode().ShowRenovationFromShop(revoType, revoIndex, *c);
            EditMode().onPutComplete.push_back([c, revoType, revoIndex] {
                c->OnPutFromMine(revoType, revoIndex);
                Mine().SuddenShow();
            });
            // The controller's cancel step is passed as SuddenShow's action, so it waits until the
            // window has faded in.
            EditMode().onPutCancel.push_back(
                [c, revoType] { Mine().SuddenShow([c, revoType] { c->OnCancelPutFloorOrWall(revoType); }); });
        };
        // With no GameManager this falls back to the lounge, and `place` then logs the missing
        // controller and stops.
        const AreaType area = GameManager::ins ? GameManager::ins->areaType : AreaType::Main;
        if (area == AreaType::Main || area == AreaType::Bedroom) {
            place();
        } else {
            UI::ins->PlayFlash(AreaType::Main, place);
        }
    });
}

}  // namespace catnook
