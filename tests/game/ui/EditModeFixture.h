#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/areas/AreaHooks.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"
#include "support/RecordingController.h"
#include "game/ui/InterfaceFixture.h"

namespace testing_support {

// The interface over a recording area: the edit bar's calls into the house
// land in `area.calls`, the scene-tap switch in `canEdit`, and an area
// change (SetController) also moves the game manager's current area.
class EditModeFixture : public InterfaceFixture {
protected:
    EditModeFixture() {
        catnook::AreaHooks::ins.getController = [this] { return &area; };
        catnook::AreaHooks::ins.setCanEdit = [this](bool on) { canEdit = on; };
        catnook::AreaHooks::ins.editModeSelectItem = [this](int index) { bar().OnSelectItem(index); };
        ui->hooks().setController = [this](catnook::AreaType a) {
            calls.push_back("SetController " + AreaName(a));
            game.game().areaType = a;
        };
    }
    ~EditModeFixture() override { catnook::AreaHooks::ins = {}; }

    catnook::UIEditMode& bar() { return *popup().editMode; }
    bool Shown(const engine::GameObject* o) { return o->ActiveInHierarchy(); }
    using InterfaceFixture::Shown;
    // Appends a handler that writes `name` down when it runs.
    void Note(std::vector<catnook::UIEditMode::OnPutComplete>& list, std::string name) {
        list.push_back([this, name] { ran.push_back(name); });
    }

    RecordingController area;
    bool canEdit = false;
    std::vector<std::string> ran;
};

}  // namespace testing_support
