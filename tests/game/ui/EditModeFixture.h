#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"
#include "support/RecordingController.h"
#include "game/ui/InterfaceFixture.h"

namespace testing_support {

// The interface over a recording area: the edit bar's calls into the house
// land in `area.calls` and the scene-tap switch is `canEdit`.
class EditModeFixture : public InterfaceFixture {
protected:
    EditModeFixture() {
        house = &area;
        UseHouse();
    }

    catnook::UIEditMode& bar() { return *popup().editMode; }
    bool Shown(const engine::GameObject* o) { return o->ActiveInHierarchy(); }
    using InterfaceFixture::Shown;
    // Appends a handler that writes `name` down when it runs.
    void Note(std::vector<catnook::UIEditMode::OnPutComplete>& list, std::string name) {
        list.push_back([this, name] { ran.push_back(name); });
    }

    RecordingController area;
    bool& canEdit = game.game().isCanEdit;
    std::vector<std::string> ran;
};

}  // namespace testing_support
