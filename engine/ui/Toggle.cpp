/*
 * Holds the on/off state of a button and keeps its mark object and its group in line with it. Taps
 * and code both change the state through SetIsOn, which first has the group turn the others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify) {
    // Runs even if this toggle is already on. The others get SetIsOn(false), which skips this
    // line, so the calls do not loop.
    if (on && group_) group_->TurnOthersOff(*this, notify);
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark();
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetMark(GameObject* mark) {
    mark_ = mark;
    ShowMark();
}

void Toggle::ShowMark() {
    if (mark_) mark_->SetActive(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) group_->Remove(*this);
    group_ = group;
    if (group_) {
        group_->Add(*this);
        if (isOn_) group_->TurnOthersOff(*this, true);
    }
}

void Toggle::OnClick() {
    if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
    // The state changes before the button's own click handling, so that code sees the new value.
    SetIsOn(!isOn_);
    Button::OnClick();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

}  // namespace engine::ui
