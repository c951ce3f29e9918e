/*
 * Runs the bedroom on top of the shared furniture controller, adding what is particular to this
 * room: the curtains' front layer, the sky seen through a window, and its two patterned surfaces.
 * Opening the map hands the saved bedroom to the base class, and the hooks below then adjust
 * single pieces. Pattern calls are passed to AreaPatterns with this room's floor and wall.
 */
#include "game/areas/BedroomController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/areas/AreaPatterns.h"
#include "game/common/EnumNames.h"
#include "game/areas/VisualItem.h"
#include "game/core/GameManager.h"
#include "game/world/SkyView.h"
#include "game/world/TimeController.h"
#include "game/world/TimeScene.h"

namespace catnook {

namespace {
constexpr const char* kWindowGlass = "bedroom/window/pane";
// Over the wall and its skirting, under every piece.
constexpr int kWindowSkyOrder = -15;
}  // namespace

BedroomController::BedroomController()
    : FurnitureAreaController({.area = AreaType::Bedroom,
                               .name = "BedroomController",
                               .isLockHidingItems = true,
                               .isFlashOnMove = true,
                               .isPutCompleteOnSpawn = true}) {}

void BedroomController::OnStart() {
    Publish();
    // Leaves the seat and item lookups without slots to answer from until the map is opened.
    itemInMaps.clear();
    engine::Log::Info("BedroomController started");
}

void BedroomController::OnOpenMap() {
    // The saved bedroom lives in the game state, so without one the slots are left as they are.
    if (!GameManager::ins) {
        LogError("no game state to open the bedroom from");
        return;
    }
    OpenFrom(GameManager::ins->Bedroom(), &TutorialCheck::isTutBedroom);
}

void BedroomController::OnCancelSelect(int index) {
    engine::Log::Info("OnCancel!");
    FurnitureAreaController::OnCancelSelect(index);
}

std::optional<BedroomController::FrontPlacement> BedroomController::FrontPlacementOf(BedroomItemType type) const {
    if (type != BedroomItemType::Curtain) return std::nullopt;
    // mainContent is null until the scene builder sets it, so no curtain may be placed before
    // that.
    return FrontPlacement{mainContent, 0.0f};
}

// Visuals are pooled, so one may arrive with a view from earlier use. The view is looked up by
// name first and built only for a curtain that lacks one. For example, a visual that served as a
// curtain and returns as another piece has its view hidden; when it is a curtain again, the same
// view is shown.
void BedroomController::OnSpawned(const BedroomVisualData& data, int, VisualItem& visual) {
    const bool window = data.type == BedroomItemType::Curtain;
    engine::GameObject* view = visual.Object().Find(kWindowViewName);
    if (!view && window && TimeController::ins) {
        // Behind the window's picture, in front of the wall: the pane is a hole in the picture.
        SkyView& sky = BuildWindowView(GetWorld(), visual.Object(), {kWindowPane, kWindowSkyOrder, kWindowGlass});
        // Reached only for a newly built view, so a reused one is not handed to the time
        // controller again.
        TimeController::ins->Follow(sky);
        view = &sky.Object();
    }
    if (view) view->SetActive(window);
}

// Only logs and changes no slot: the type's positions, the occupant's anchor, the slot posId, and
// the anchor's index among the type's positions, or -1 when it is not one of them.
void BedroomController::OnDisplacedLeaving(const BedroomItemInMap& occupant, int posId) {
    const BedroomVisualData* data = Data(occupant.type);
    if (!data) return;
    const std::string type(EnumName(static_cast<BedroomItemType>(occupant.type)));
    engine::Log::Info(nlohmann::json(data->posIds).dump() + "     " + std::to_string(occupant.putIndex) + "    " + type);
    engine::Log::Info(std::to_string(occupant.putIndex) + "    " + std::to_string(posId));
    engine::Log::Info(std::to_string(data->PositionIndex(occupant.putIndex).value_or(-1)));
}

// --- floors and walls

void BedroomController::GeneratePattern() { AreaPatterns::GeneratePattern(floor, wall); }

void BedroomController::OnChangeFloorWallOnEdit(int revoType, int index) {
    AreaPatterns::OnChangeFloorWallOnEdit(floor, wall, revoType, index);
}

void BedroomController::OnUnlockNewWallOrFloor(int type, int index) {
    AreaPatterns::OnUnlockNewWallOrFloor(AreaType::Bedroom, floor, wall, type, index);
}

void BedroomController::OnPutMineFloorOrWall(int type, int index) {
    AreaPatterns::OnPutMineFloorOrWall(floor, wall, type, index);
}

void BedroomController::OnCancelPutFloorOrWall(int type) { AreaPatterns::OnCancelPutFloorOrWall(floor, wall, type); }

// Passes the area instead of the two surfaces, so the call is given no tiler to redraw.
void BedroomController::OnPutFromMine(int renoType, int index) {
    AreaPatterns::SetCurrent(AreaType::Bedroom, renoType, index);
}

}  // namespace catnook
