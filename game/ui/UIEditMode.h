#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace catnook {

// The edit bar. Stand-in until the edit-mode window is built: it holds the
// two flags and the three handler lists the areas read and append to, and
// the two calls an area makes when an item has landed.
class UIEditMode : public engine::Behaviour {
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
    // A moved item has landed: both button groups hide.
    void OnCompleteEdit();
    // The previewed new item was dropped on a slot: the storage group shows.
    void OnCompletePut();

    // The storage and cancel buttons, and the group without storage.
    engine::GameObject* hasMoveMine = nullptr;
    engine::GameObject* hasntMoveMine = nullptr;
};

}  // namespace catnook
