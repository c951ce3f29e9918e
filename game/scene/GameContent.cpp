/*
 * Reads the authored files into one GameContent, collecting problems along the way so that one
 * pass can report many. Each file goes through a shared helper that gathers its problems and used
 * sprites; the window layouts, read last, add to the same two collections themselves. Checks that
 * span several files run only when the data they compare was read well enough. The order of reads
 * matters where a later reader or check takes an earlier result.
 */
#include "game/scene/GameContent.h"

#include <memory>
#include <string>

#include "game/areas/AreaContentLoader.h"
#include "game/areas/PatternDataLoader.h"
#include "game/content/ContentError.h"
#include "game/content/ContentReader.h"
#include "game/content/RigDataLoader.h"
#include "game/tutorial/DialogDataLoader.h"
#include "game/drawing/DrawingDataLoader.h"
#include "game/menus/ServiceSettingsLoader.h"
#include "game/minigames/MiniGameDataLoader.h"
#include "game/cooking/CookingContentLoader.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/stars/ShapeDataLoader.h"
#include "game/people/HumanContentLoader.h"
#include "game/pets/CatRig.h"
#include "game/pets/PetContentLoader.h"
#include "game/pets/VisitorContentLoader.h"
#include "game/world/WeatherDataLoader.h"

namespace catnook {

GameContent GameContent::Read(const std::filesystem::path& contentDir, const ContentReferences& references,
                              std::vector<ContentProblem>& problems, std::set<std::string>& usedSprites) {
    GameContent content;
    // Makes a new reader for each file. The target is assigned even when the file has problems, so
    // callers must judge it by the problem list.
    auto read = [&](const char* file, auto& target, auto reader) {
        ContentReader r(contentDir, file, references);
        target = reader(r);
        problems.insert(problems.end(), r.Problems().begin(), r.Problems().end());
        usedSprites.insert(r.UsedSprites().begin(), r.UsedSprites().end());
    };
    read("areas/lounge.json", content.lounge, ReadLoungeContent);
    read("areas/foodfloor.json", content.foodFloor, ReadFoodFloorContent);
    read("areas/garden.json", content.garden, ReadGardenContent);
    read("areas/bedroom.json", content.bedroom, ReadBedroomContent);
    read("areas/rooftop.json", content.rooftop, ReadRooftopContent);
    read("patterns/floors.json", content.floorData, ReadPatternData);
    read("patterns/walls.json", content.wallData, ReadPatternData);
    read("pets/cats.json", content.catData, ReadCatData);
    read("pets/wildcats.json", content.wildCatData, ReadWildCatData);
    read("pets/bowls.json", content.bowlData, ReadCatBowlData);
    read("pets/foods.json", content.foodData, ReadCatFoodData);
    read(ServiceSettings::kFile, content.services, ReadServiceSettings);
    read("drawing/drawing.json", content.drawingData, ReadDrawingData);
    // Problems are only ever appended, so an unchanged size after a read means that file added
    // none.
    const size_t before = problems.size();
    read(CatRig::kFile, content.catRig, ReadRigData);
    if (problems.size() == before) {
        // Strays keep their index, and so their skin, once adopted.
        CatData everyCat = content.catData;
        // Strays follow the cats in a local copy, leaving catData as read. With 20 cats, the first
        // stray is checked as index 20.
        for (const WildCatInfo& stray : content.wildCatData.data) everyCat.data.push_back(stray.catInfo);
        CatRig::Check(content.catRig, everyCat, problems);
        // Counted after the cat rig's own check, so a problem found there does not hold back the
        // paw check. Only a problem in reading the paw file does.
        const size_t pawsBefore = problems.size();
        read(MiniGameRigs::kPawFile, content.pawRig, ReadRigData);
        if (problems.size() == pawsBefore) MiniGameRigs::Check(content.catRig, content.pawRig, everyCat, problems);
    }
    // Called back by the visitor reader for a rig by name. It goes through the same helper, so a
    // rig's problems and sprites land in the shared collections, and a rig with problems comes
    // back as null instead of half read.
    const VisitorRigSource visitorRigs = [&](const std::string& rig) -> std::shared_ptr<const engine::RigData> {
        const size_t rigBefore = problems.size();
        auto data = std::make_shared<engine::RigData>();
        read(("rigs/" + rig + ".json").c_str(), *data, ReadRigData);
        if (problems.size() != rigBefore) return nullptr;
        return data;
    };
    read("pets/visitors.json", content.visitorData,
         [&](const ContentReader& r) { return ReadVisitorData(r, visitorRigs); });
    // Takes the visitor data as input, so it has to follow the read of visitors.json.
    read("pets/visitor_porch.json", content.visitorInPorch,
         [&](const ContentReader& r) { return ReadVisitorInPorch(r, content.visitorData); });
    read("pets/move_paths.json", content.pathData, ReadMovePathData);
    read("world/weather.json", content.weatherData, ReadWeatherData);
    read("minigames/minigames.json", content.miniGameData, ReadMiniGameData);
    read("cooking/foods.json", content.lunchFoods, ReadFoodData);
    read("cooking/bentos.json", content.bentoData, ReadBentoData);
    read("minigames/shapes.json", content.shapeData, ReadShapeData);
    read("tutorial/dialogs.json", content.dialogData, ReadDialogData);
    const size_t peopleBefore = problems.size();
    // This assigns the whole of content.people. The periods file fills one member of it and so
    // must come second, or its result would be overwritten.
    read(PeopleContent::kLooksFile, content.people, [&](const ContentReader& r) {
        PeopleContent people;
        ReadPeopleLooks(r, people);
        return people;
    });
    read(PeopleContent::kPeriodsFile, content.people.positionConfigs, ReadHumanPositionConfigs);
    // The seat checks need both people files free of problems; otherwise one bad entry there could
    // show up again as errors in four areas.
    if (problems.size() == peopleBefore) {
        CheckHumanSeats("areas/lounge.json", content.lounge.visualData, content.people, problems);
        CheckHumanSeats("areas/garden.json", content.garden.visualData, content.people, problems);
        CheckHumanSeats("areas/bedroom.json", content.bedroom.visualData, content.people, problems);
        CheckHumanSeats("areas/rooftop.json", content.rooftop.visualData, content.people, problems);
    }
    // The gate here is the number of visitors, not the problem count: the seats are checked once
    // there is one entry for each visitor type, even if an entry had a problem.
    if (content.visitorData.visitorInfos.size() == static_cast<size_t>(kVisitorTypeCount)) {
        CheckVisitorSeats("areas/lounge.json", content.lounge.visualData, content.visitorData, problems);
        CheckVisitorSeats("areas/garden.json", content.garden.visualData, content.visitorData, problems);
        CheckVisitorSeats("areas/bedroom.json", content.bedroom.visualData, content.visitorData, problems);
        CheckVisitorSeats("areas/rooftop.json", content.rooftop.visualData, content.visitorData, problems);
    }
    content.layouts = WindowLayouts::Read(contentDir, references, problems, usedSprites);
    return content;
}

GameContent GameContent::Load(const std::filesystem::path& contentDir, const ContentReferences& references) {
    std::vector<ContentProblem> problems;
    // Read needs somewhere to put the sprite names; they are dropped here, while CheckedContent
    // uses them for its pending list.
    std::set<std::string> usedSprites;
    auto content = Read(contentDir, references, problems, usedSprites);
    if (!problems.empty()) throw ContentError(std::move(problems));
    return content;
}

}  // namespace catnook
