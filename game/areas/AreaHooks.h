#pragma once

#include <functional>

namespace catnook {

class IController;

// What the edit bar and the shop still reach through hooks: the current
// area, the tap loop's switch and the edit bar's selection. The house itself
// no longer uses them. Unset hooks do nothing and answer null. The scene
// builder sets them; tests reset them with `AreaHooks::ins = {}`.
struct AreaHooks {
    static AreaHooks ins;

    std::function<IController*()> getController;  // GameManager.GetController
    std::function<void(bool)> setCanEdit;          // GameManager.isCanEdit
    std::function<void(int)> editModeSelectItem;   // UIEditMode.OnSelectItem (slot id)

    IController* Controller() const { return getController ? getController() : nullptr; }
};

}  // namespace catnook
