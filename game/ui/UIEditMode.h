#pragma once

#include <functional>
#include <vector>

#include "game/ui/IPopup.h"

namespace catnook {

class IController;

// The edit bar. Stand-in until the edit-mode window is built: it opens in
// placement mode and holds the two flags and the three handler lists that
// the shop and the areas append to.
class UIEditMode : public IPopup {
public:
    using OnPutComplete = std::function<void()>;

    static bool isOnEditMode;
    static bool isEditFromShop;
    static std::vector<OnPutComplete> onPutComplete;
    static std::vector<OnPutComplete> onPutMine;
    static std::vector<OnPutComplete> onPutCancel;

    // Placement of a new item (item type -1: a bowl on the food floor).
    void ShowFromShop(int itemType, int itemIndex);
    // Placement of a floor (0) or wall (1) pattern, previewed by `c`.
    void ShowRenovationFromShop(int revoType, int itemIndex, IController& c);
};

}  // namespace catnook
