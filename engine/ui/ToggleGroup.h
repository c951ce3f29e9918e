#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on (a row of tabs, a choice of options).
// Toggles join with Toggle::SetGroup.
class ToggleGroup : public Component {
public:
    // When false (the default) the toggle that is on stays on when tapped.
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);

protected:
    void OnDestroying() override;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnOthersOff(const Toggle& on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
