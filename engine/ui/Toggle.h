#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class ToggleGroup;

// A button that is on or off: a tap flips it (with the button's looks, click
// sound and onClick), its mark object is shown while it is on. In a group,
// turning one on turns the others off, and a tap on the one that is on does
// nothing unless the group allows switching off.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn_; }
    // Changes the state; onValueChanged runs only when it changed and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    // The object shown while on (a check mark, a selected-tab look); may be nullptr.
    GameObject* Mark() const { return mark_; }
    void SetMark(GameObject* mark);

    ToggleGroup* Group() const { return group_; }
    // Joins a group (nullptr: none). Joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);

protected:
    void OnClick() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void ShowMark();

    bool isOn_ = false;
    GameObject* mark_ = nullptr;
    ToggleGroup* group_ = nullptr;
    Event<bool> onValueChanged_;
};

}  // namespace engine::ui
