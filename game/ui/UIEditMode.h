#pragma once

#include <functional>
#include <vector>

#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
}

namespace catnook {

class IController;

// The edit bar. Stand-in until the edit-mode window is built: it opens in
// placement mode, holds the two flags and the three handler lists that the
// shop and the areas append to, and takes the two calls an area makes when
// an item has landed.
class UIEditMode : public IPopup {
public:
    using OnPutComplete = std::function<void()>;

    static UIEditMode* ins;
    // The bar is open, in either mode.
    static bool isOnEditMode;
    // Placement mode: the item comes from the shop or the owned items.
    static bool isEditFromShop;
    // Run in the order added: on confirm; when the item goes to storage
    // instead; on cancel (and after onPutMine).
    static std::vector<OnPutComplete> onPutComplete;
    static std::vector<OnPutComplete> onPutMine;
    static std::vector<OnPutComplete> onPutCancel;

    ~UIEditMode() override;

    // Publishes ins.
    void OnStart();
    // Placement of a new item (item type -1: a bowl on the food floor).
    // Empties the three lists: the caller adds its handlers right after.
    void ShowFromShop(int itemType, int itemIndex);
    // Placement of a floor (0) or wall (1) pattern, previewed by `c`.
    void ShowRenovationFromShop(int revoType, int itemIndex, IController& c);
    // A moved item has landed: both button groups hide.
    void OnCompleteEdit();
    // The previewed new item was dropped on a slot: the storage group shows.
    void OnCompletePut();

    // The storage and cancel buttons, and the group without storage.
    engine::GameObject* hasMoveMine = nullptr;
    engine::GameObject* hasntMoveMine = nullptr;

private:
    void OpenForPlacement();
};

}  // namespace catnook
