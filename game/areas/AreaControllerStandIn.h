#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "game/areas/IController.h"
#include "game/core/Enums.h"

namespace catnook {

// An area until its controller is built: a stand-in on the area's root
// object that knows its area, draws its background, counts how often it was
// opened, hides and shows with a minigame, and answers every other call of
// the area interface with nothing.
class AreaControllerStandIn : public engine::Behaviour, public IController {
public:
    // One sprite of the background, at its place in the area.
    struct BackgroundPiece {
        std::string sprite;
        engine::Vec2 position;
    };

    AreaControllerStandIn(AreaType areaType, std::vector<BackgroundPiece> background)
        : areaType_(areaType), background_(std::move(background)) {}

    void OnOpenMap() override { ++openMapCalls; }
    AreaType GetAreaType() override { return areaType_; }
    void HiddenMap() override;
    void ShowMap() override;

    void SetVisualItem(int) override {}
    void OnExitCollider2D() override {}
    void OnOpenCollider2D() override {}
    void OnSelectItem(int) override {}
    void OnCancelSelect(int) override {}
    void OnMoveMineObject(int) override {}
    void OnSelectItemFromShop(int, int) override {}
    void OnCancelPutItemFromShop(int, int) override {}
    void SetVisualItemFromShop(int) override {}
    void HiddenHint() override {}
    void GeneratePattern() override {}
    bool CheckHasItem(int) override { return false; }
    std::optional<int> PutHumanPosition(HumanItem&, int, bool) override { return std::nullopt; }
    void PutHumanPosition(HumanItem&, int, int, bool) override {}
    std::optional<CatPositionInMap> PutCat() override { return std::nullopt; }
    std::optional<CatPositionInMap> PutCat(int, int) override { return std::nullopt; }
    std::optional<VisitorPositionInMap> PutVisitor(int, int, VisitorType) override { return std::nullopt; }
    void OnChangeFloorWallOnEdit(int, int) override {}
    void OnUnlockNewWallOrFloor(int, int) override {}
    void OnPutMineFloorOrWall(int, int) override {}
    void OnCancelPutFloorOrWall(int) override {}
    void OnPutFromMine(int, int) override {}

    int openMapCalls = 0;

protected:
    void Awake() override;
    // Writes the line that says this area is a stand-in.
    void LogStarted(const char* controller) const;

private:
    AreaType areaType_;
    std::vector<BackgroundPiece> background_;
};

}  // namespace catnook
