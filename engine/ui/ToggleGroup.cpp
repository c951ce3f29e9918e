/*
 * Keeps the list of toggles that have joined and turns them off on request. Toggles add and remove
 * themselves through SetGroup, and each holds a pointer back to the group.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->IsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Walks a copy, because a value-changed callback may make a toggle join or leave and so alter
    // the list.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false, notify);
}

void ToggleGroup::Add(Toggle& toggle) { toggles_.push_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t != &on) t->SetIsOn(false, notify);
    }
}

void ToggleGroup::OnDestroying() {
    // Toggles may outlive the group within the same teardown.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    // With its group pointer cleared, a toggle destroyed later does not call back into this group.
    toggles_.clear();
}

}  // namespace engine::ui
