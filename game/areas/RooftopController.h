#pragma once

#include <vector>

#include "engine/scene/SceneSingleton.h"
#include "game/areas/FloorPatternItem.h"
#include "game/areas/FurnitureAreaController.h"
#include "game/drawing/IDrawBoard.h"

namespace catnook {

class FloorPatternGenerate;
class RooftopDrawMaskGo;

// The rooftop, bought with hearts: the furnished area with a floor pattern
// (no wall), the climbing plants and name boards in front, and the name
// board showing the player's drawing. Outside edit mode a tap on the board
// opens the drawing screen. A move that unseats someone flashes the screen.
class RooftopController : public FurnitureAreaController<RooftopData>,
                          public IDrawBoard,
                          public engine::SceneSingleton<RooftopController> {
public:
    RooftopController();

    // Publishes ins with an empty slot list.
    void OnStart();

    void OnOpenMap() override;
    void SetVisualItem(int posId) override;
    void SetVisualItemFromShop(int posId) override;
    void OnMoveMineObject(int index) override;
    // Leaving edit mode, the name board still opens the drawing screen.
    void OnExitCollider2D() override;
    // Floors only: a wall call does nothing.
    void GeneratePattern() override;
    void OnChangeFloorWallOnEdit(int revoType, int index) override;
    void OnUnlockNewWallOrFloor(int type, int index) override;
    void OnPutMineFloorOrWall(int type, int index) override;
    void OnCancelPutFloorOrWall(int type) override;
    void OnPutFromMine(int renoType, int index) override;

    void OnShowDrawImage(engine::ui::Image& board, engine::ui::Image& mask, int& index) override;
    // Lays the drawing over the first placed name board and makes it open the
    // drawing screen; without a board the rooftop takes no taps.
    void OnShowDrawBoard(bool isHasChange) override;

    // The front layer: climbing plants and name boards stand here.
    engine::GameObject* mainContent = nullptr;
    FloorPatternGenerate* floor = nullptr;
    const Prefab floorPattern = FloorPatternItem::Template();
    RooftopDrawMaskGo* drawGo = nullptr;

protected:
    std::optional<FrontPlacement> FrontPlacementOf(RooftopItemType type) const override;
    void OnRebuiltAll() override { OnShowDrawBoard(true); }

private:
    // The first occupied slot holding a name board, or null.
    const RooftopItemInMap* FirstBoard() const;
    // The visuals of every placed name board.
    std::vector<const VisualItem*> Boards() const;
};

}  // namespace catnook
