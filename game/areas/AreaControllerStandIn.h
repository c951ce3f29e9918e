#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Enums.h"

namespace catnook {

// What the game manager asks of an area, until the areas themselves are
// built: a stand-in on the area's root object that knows its area, draws
// its background and counts how often it was opened.
class AreaControllerStandIn : public engine::Behaviour {
public:
    // One sprite of the background, at its place in the area.
    struct BackgroundPiece {
        std::string sprite;
        engine::Vec2 position;
    };

    AreaControllerStandIn(AreaType areaType, std::vector<BackgroundPiece> background)
        : areaType_(areaType), background_(std::move(background)) {}

    // The area becomes current: rebuilt from its saved map.
    void OnOpenMap() { ++openMapCalls; }
    AreaType GetAreaType() const { return areaType_; }
    // A minigame hides the area and shows it again afterwards.
    void HiddenMap();
    void ShowMap();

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
