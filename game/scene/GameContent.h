#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/rig/RigData.h"
#include "game/areas/AreaContent.h"
#include "game/areas/PatternData.h"
#include "game/menus/ServiceSettings.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentReferences.h"
#include "game/cooking/FoodData.h"
#include "game/drawing/DrawingData.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/stars/ShapeData.h"
#include "game/pets/CatBowlData.h"
#include "game/pets/CatData.h"
#include "game/pets/CatFoodData.h"
#include "game/pets/MovePathData.h"
#include "game/pets/VisitorData.h"
#include "game/pets/VisitorInPorch.h"
#include "game/pets/WildCatData.h"
#include "game/people/PeopleContent.h"
#include "game/tutorial/DialogData.h"
#include "game/ui/layout/WindowLayouts.h"
#include "game/world/WeatherData.h"

namespace catnook {

// Every authored asset of content/, loaded once at start-up and read-only afterwards.
struct GameContent {
    LoungeContent lounge;
    FoodFloorContent foodFloor;
    GardenContent garden;
    BedroomContent bedroom;
    RooftopContent rooftop;
    PatternData floorData;
    PatternData wallData;
    CatData catData;
    WildCatData wildCatData;
    CatBowlData bowlData;
    CatFoodData foodData;
    DrawingData drawingData;
    engine::RigData catRig;
    // The minigames' close-up front paws.
    engine::RigData pawRig;
    VisitorData visitorData;
    VisitorInPorch visitorInPorch;
    MovePathData pathData;
    WeatherData weatherData;
    MiniGameData miniGameData;
    // The lunch box's dishes and box designs.
    FoodData lunchFoods;
    BentoData bentoData;
    ShapeData shapeData;
    PeopleContent people;
    DialogData dialogData;
    WindowLayouts layouts;
    ServiceSettings services;

    // Reads every file; their problems are appended to `problems` and the
    // sprite names they use to `usedSprites`. The result is whole only when
    // no problem was added.
    static GameContent Read(const std::filesystem::path& contentDir, const ContentReferences& references,
                            std::vector<ContentProblem>& problems, std::set<std::string>& usedSprites);
    // As Read, but throws ContentError naming every problem.
    static GameContent Load(const std::filesystem::path& contentDir, const ContentReferences& references);
};

}  // namespace catnook
