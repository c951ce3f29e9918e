/*
 * Builds the whole house scene in code and starts the game. BuildGameScene creates the
 * controllers, then the areas, then the interface and its windows, and joins them with pointers
 * and listeners. The small helpers above it each wire one group: cats, visitors, people and seats.
 * The manager comes last, on an inactive object, and is woken only when everything it refers to is
 * in place. Many parts keep pointers into the content, which must therefore outlive the scene.
 */
#include "game/scene/GameScene.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/account/BackendPump.h"
#include "game/areas/BedroomController.h"
#include "game/areas/BedroomScene.h"
#include "game/areas/GardenController.h"
#include "game/areas/GardenScene.h"
#include "game/areas/LoungeController.h"
#include "game/areas/LoungeScene.h"
#include "game/scene/GameContent.h"
#include "game/areas/RooftopController.h"
#include "game/areas/RooftopScene.h"
#include "game/common/AudioManager.h"
#include "game/common/MultiResolution.h"
#include "game/common/Poolers.h"
#include "game/scene/GameContentSettings.h"
#include "game/menus/Ads.h"
#include "game/menus/UIMoreLoves.h"
#include "game/menus/UIReward.h"
#include "game/menus/ManagerAds.h"
#include "game/scene/GameController.h"
#include "game/scene/GameSceneSystems.h"
#include "game/cooking/LunchBoxScene.h"
#include "game/drawing/UIDraw.h"
#include "game/minigames/MiniGameScene.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/people/UIChooseCharacter.h"
#include "game/pets/Cat.h"
#include "game/pets/BubbleLayout.h"
#include "game/pets/CatController.h"
#include "game/pets/CatPoses.h"
#include "game/pets/CatSkeletonData.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorController.h"
#include "game/pets/VisitorItem.h"
#include "game/pets/WildCat.h"
#include "game/scene/InterfaceBuilder.h"
#include "game/ui/UIKeyboard.h"
#include "game/tutorial/TutorialScene.h"
#include "game/ui/UI.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/pets/UIVisitorReward.h"
#include "game/scene/ShopWindows.h"
#include "game/world/TimeController.h"
#include "game/world/TimeScene.h"

namespace catnook {

namespace {

using engine::GameObject;

template <class T>
T* AddOn(engine::World& world, const char* name, GameObject* parent = nullptr) {
    return world.CreateObject(name, parent)->AddComponent<T>();
}

// An area root, hidden until SetController shows it.
template <class T>
T* AreaRoot(engine::World& world, const char* name) {
    GameObject* root = world.CreateObject(name);
    // Hidden before the component is added, so the area is not on show while it is still being set
    // up.
    root->SetActive(false);
    return root->AddComponent<T>();
}

// Own the cat figures' templates for the scene's lifetime: the pools know a
// template by its address.
class CatFigureTemplate : public engine::Component {
public:
    CatFigureTemplate(const engine::RigData& rig, const engine::Input& input)
        : figure(Cat::Template(rig, input, Cat::kBubbleSprites)) {}
    // Held by value in the component, so the address WireCats takes stays the same for as long as
    // the component lives.
    const Prefab figure;
};

// Strays are built from the same rig as the cats but have a template of their own. Its separate
// address keeps the two kinds apart in the pools.
class WildCatFigureTemplate : public engine::Component {
public:
    WildCatFigureTemplate(const engine::RigData& rig, const engine::Input& input)
        : figure(WildCat::Template(rig, input, "cats/bubbles/stray")) {}
    const Prefab figure;
};

// Holds references, so all five areas must exist before the cats are wired. The fields share one
// type: a swapped pair in the braces would compile and send cats to the wrong area.
struct CatAreas {
    IController& lounge;
    IController& foodFloor;
    IController& garden;
    IController& bedroom;
    IController& rooftop;
};

// The floor cats sit under the lounge's root, so they hide with it.
void WireCats(CatController& cats, engine::World& world, const engine::Input& input, const GameContent& content,
              GameObject& loungeRoot, const CatAreas& areas) {
    cats.catItem = &world.CreateObject("CatTemplate")->AddComponent<CatFigureTemplate>(content.catRig, input)->figure;
    cats.wildCatGo =
        &world.CreateObject("WildCatTemplate")->AddComponent<WildCatFigureTemplate>(content.catRig, input)->figure;
    // Points into the content instead of copying it, as foodData does below.
    cats.wildCatData = &content.wildCatData;
    cats.floorContent = world.CreateObject("FloorCats", &loungeRoot);
    cats.skeletonData = CatSkeletonData::FromRig(content.catRig);
    cats.putAreas = content.lounge.floorRegions;
    cats.skeletonCanPutOnFloors = CatFloorPoses();
    cats.foodData = &content.foodData;
    // The slots are found by AreaType, so the order of these five lines does not matter.
    cats.areaControllers[static_cast<size_t>(AreaType::Main)] = &areas.lounge;
    cats.areaControllers[static_cast<size_t>(AreaType::FoodFloor)] = &areas.foodFloor;
    cats.areaControllers[static_cast<size_t>(AreaType::Garden)] = &areas.garden;
    cats.areaControllers[static_cast<size_t>(AreaType::Bedroom)] = &areas.bedroom;
    cats.areaControllers[static_cast<size_t>(AreaType::Rooftop)] = &areas.rooftop;
}

// Owns the visitor figure's template for the scene's lifetime, as the cats' does.
class VisitorFigureTemplate : public engine::Component {
public:
    explicit VisitorFigureTemplate(const engine::Input& input) : figure(VisitorItem::Template(input, "ui/icons/heart")) {}
    const Prefab figure;
};

// The visitor places an area's item types offer, by variant.
template <class Data>
std::function<const std::vector<VisitorPosition>*(int)> VisitorSeats(const Data& data) {
    // The returned function keeps a reference to the area's data, so that data must outlive the
    // visitor controller's use of it. An item type outside the list gives null: with 8 types, both
    // -1 and 8 do.
    return [&data](int itemType) -> const std::vector<VisitorPosition>* {
        if (itemType < 0 || itemType >= static_cast<int>(data.data.size())) return nullptr;
        return &data.data[static_cast<size_t>(itemType)].visitorPositions;
    };
}

// Walkers walk under the lounge's and the food floor's roots, so they hide with them.
void WireVisitors(VisitorController& visitors, engine::World& world, const engine::Input& input,
                  const GameContent& content, LoungeController& lounge, FoodFloorController& foodFloor,
                  IController& garden, IController& bedroom) {
    visitors.visitorGo = &world.CreateObject("VisitorTemplate")->AddComponent<VisitorFigureTemplate>(input)->figure;
    visitors.visitorData = &content.visitorData;
    visitors.visitorInPorch = &content.visitorInPorch;
    visitors.pathData = &content.pathData;
    visitors.loungeParent = &lounge.Object();
    visitors.foodFloorParent = &foodFloor.Object();
    visitors.areas[static_cast<size_t>(AreaType::Main)] = {&lounge, VisitorSeats(content.lounge.visualData)};
    // The food floor has a controller but no seat lookup, since visitors only walk through it. The
    // rooftop gets no entry here at all.
    visitors.areas[static_cast<size_t>(AreaType::FoodFloor)] = {&foodFloor, {}};
    visitors.areas[static_cast<size_t>(AreaType::Garden)] = {&garden, VisitorSeats(content.garden.visualData)};
    visitors.areas[static_cast<size_t>(AreaType::Bedroom)] = {&bedroom, VisitorSeats(content.bedroom.visualData)};
}

// The two people: their figures, the areas they sit in and the porch under
// the lounge; they hide while a minigame has the screen.
void WirePeople(HumanController& people, engine::World& world, const PeopleContent& content, UI& ui,
                LoungeController& lounge, IController& garden, IController& bedroom, IController& rooftop) {
    people.content = &content;
    people.areas[static_cast<size_t>(AreaType::Main)] = &lounge;
    people.areas[static_cast<size_t>(AreaType::Garden)] = &garden;
    people.areas[static_cast<size_t>(AreaType::Bedroom)] = &bedroom;
    people.areas[static_cast<size_t>(AreaType::Rooftop)] = &rooftop;
    // The porch hangs under the lounge's root and so hides with it.
    people.porchParent = &lounge.Object();
    people.humans = {&HumanItem::Create(world, "Human1", &people.Object()),
                     &HumanItem::Create(world, "Human2", &people.Object())};
    ui.onShowMiniGame.AddListener([] {
        // The controller is looked up when the minigame opens or closes, not captured, so a
        // missing one is skipped.
        if (HumanController::ins) HumanController::ins->HiddenHuman();
    });
    ui.onCloseMiniGame.AddListener([] {
        if (HumanController::ins) HumanController::ins->OnShowHuman();
    });
}

// A furnished area asks the cats about its seats and tells its guests when
// the seats change.
template <class Area>
void SeatGuests(Area& area, CatController& cats, VisitorController& visitors) {
    // Connects both directions: the area can ask the cats through catSeats, and its two events
    // call back into the controllers. The listeners hold references, so both controllers must live
    // as long as the area can raise them.
    area.catSeats = &cats;
    area.guests.onPutVisitor.AddListener([&visitors] { visitors.PutVisitor(); });
    area.guests.onPutCat.AddListener([&cats] { cats.PutCat(); });
}

}  // namespace

GameManager& BuildGameScene(engine::SceneLoad& load, GameSceneSetup setup) {
    // Checked before anything is created, so a bad setup leaves the world as it was.
    if (!setup.storage || !setup.content || !setup.audioDevice || !setup.sprites)
        throw std::invalid_argument("game scene: storage, content, the sprites and an audio device are needed");
    engine::App& app = load.GetApp();
    engine::World& world = load.GetWorld();

    // The account service's replies reach the game once a frame.
    AddOn<BackendPump>(world, "BackendPump");
    // These controllers exist before the areas because the wiring below needs both sides. They
    // stay without their pointers until then, so nothing here may start them early.
    auto* pool = AddOn<Poolers>(world, "Poolers");
    auto* timeController = AddOn<TimeController>(world, "TimeController");
    auto* visitorController = AddOn<VisitorController>(world, "VisitorController");
    auto* catController = AddOn<CatController>(world, "CatController");
    auto* humanController = AddOn<HumanController>(world, "HumanController");

    const GameContent& content = *setup.content;
    // The lounge's root is also the parent of the floor cats, the walkers and the porch, so it has
    // to be built before any of them is wired.
    auto* lounge = &BuildLounge(world, content.lounge, content.floorData, content.wallData);
    auto* foodFloor = AreaRoot<FoodFloorController>(world, "FoodFloor");
    foodFloor->SetUp(content.foodFloor, content.bowlData, content.foodData);
    auto* garden = &BuildGarden(world, content.garden);
    auto* bedroom = &BuildBedroom(world, content.bedroom, content.floorData, content.wallData);
    auto* rooftop = &BuildRooftop(world, content.rooftop, content.floorData, content.wallData,
                                  {setup.storage, setup.sprites, content.drawingData.posConfigs});

    // The areas go in the order of CatAreas: lounge, food floor, garden, bedroom, rooftop.
    WireCats(*catController, world, app.GetInput(), content, lounge->Object(),
             {*lounge, *foodFloor, *garden, *bedroom, *rooftop});
    WireVisitors(*visitorController, world, app.GetInput(), content, *lounge, *foodFloor, *garden, *bedroom);
    // The four furnished areas get seats; the food floor has none and is left out.
    SeatGuests(*lounge, *catController, *visitorController);
    SeatGuests(*garden, *catController, *visitorController);
    SeatGuests(*bedroom, *catController, *visitorController);
    SeatGuests(*rooftop, *catController, *visitorController);
    AddOn<BubbleLayout>(world, "BubbleLayout");

    world.CreateObject("MultiResolution")->AddComponent<MultiResolution>();

    // The switches read the manager's state, which exists by the first sound.
    AudioManager::Switches switches;
    // Asked at each call, so a changed setting counts at once. Without a manager the answer is
    // off.
    switches.isSoundOn = [] { return GameManager::ins && GameManager::ins->IsSoundOn(); };
    switches.isMusicOn = [] { return GameManager::ins && GameManager::ins->IsMusicOn(); };
    auto* audio = world.CreateObject("AudioManager")->AddComponent<AudioManager>(*setup.audioDevice, switches, setup.maxAudio);
    // Loaded before the manager wakes at the end, because its start-up begins with sound.
    audio->LoadClips(setup.audioFolder);

    // The people's listeners and the windows that follow attach to the interface, so it must come
    // before them.
    UI& ui = BuildInterface(world, setup.content->layouts, setup.content);
    ui.Object().AddComponent<UIKeyboard>(app.GetInput());
    // Wired later than the cats and visitors because the people also listen to the interface's
    // minigame events.
    WirePeople(*humanController, world, content.people, ui, *lounge, *garden, *bedroom, *rooftop);
    BuildShopWindows(world, ui, content);
    UICatFoodPopup::Install(ui, content.layouts.Get("ui/catfood.json"), content.foodData);
    UIVisitorReward::Install(ui, content.layouts.Get("ui/visitor_reward.json").Instantiate(world, &ui.Object()),
                             content.visitorData);
    BuildTimeMasks(world, *timeController, content.layouts, ui.Object(), lounge->Object(), bedroom->Object());
    BuildSkies(world, *timeController, garden->Object(), rooftop->Object(), foodFloor->Object());
    // The minigame choice opened by a tap on a cat or a stray, and the games.
    UIMiniGame& miniGameLayer =
        BuildMiniGames(world, ui, *catController,
                       {content.layouts, content.miniGameData, content.catData, content.wildCatData, content.catRig,
                        content.pawRig, *setup.sprites, content.shapeData, app.GetInput(), setup.developerKeys});
    // The lunch box, whose cooking games run on the minigame layer.
    UIBento& bento = BuildLunchBox(world, ui, miniGameLayer, {content.layouts, content.lunchFoods, content.bentoData, content.people.humanData});
    BuildAds(world, content.layouts, content.services);
    // The drawing board is looked up through the rooftop's singleton each time it is asked for;
    // with no rooftop controller the answer is null.
    UIDraw::SetResources(world, {&content.layouts, &content.drawingData, setup.storage, &app.GetInput(),
                                 setup.sprites, []() -> IDrawBoard* { return RooftopController::ins; }});
    UIChooseCharacter& chooseCharacter = UIChooseCharacter::Create(
        world, &ui.Object(), content.layouts.Get("ui/choose_character.json"), content.people.humanData);
    // Under the white cover, like every window.
    chooseCharacter.Object().SetSiblingIndex(ui.flashIm->Object().SiblingIndex());
    // Placed after the other windows because it takes references to the character choice, the
    // lunch box and all five areas.
    BuildTutorial(world, {content.layouts, content.dialogData, content.people.humanData}, *setup.sprites,
                  {ui, chooseCharacter, *lounge, *foodFloor, *garden, *bedroom, *rooftop, bento});

    // Gets plain pointers to objects made above. The tick and the click sound skip a null one, so
    // a pointer forgotten here shows up as a part of the house that stands still, not as an error.
    auto* gameController = world.CreateObject("GameController")->AddComponent<GameController>(app.GetInput());
    gameController->cam = &world.Camera();
    gameController->visitorController = visitorController;
    gameController->catController = catController;
    gameController->foodFloorController = foodFloor;
    gameController->humanController = humanController;
    gameController->audioManager = audio;
    gameController->ui = &ui;

    // Must come before the settings are moved into the manager below; values written after that
    // would not reach it.
    UseGameContent(*setup.content, setup.settings);

    // One bundle of pointers to the scene's parts, through which the manager reaches them as its
    // scene.
    auto* systems = AddOn<GameSceneSystems>(world, "GameScene");
    systems->ui = &ui;
    systems->pool = pool;
    systems->timeController = timeController;
    systems->visitorController = visitorController;
    systems->catController = catController;
    systems->humanController = humanController;
    systems->loungeController = lounge;
    systems->foodFloorController = foodFloor;
    systems->gardenController = garden;
    systems->bedroomController = bedroom;
    systems->rooftopController = rooftop;
    systems->gameController = gameController;
    systems->chooseCharacter = &chooseCharacter;

    GameObject* managerObject = world.CreateObject("GameManager");
    // Inactive first, because adding the component to an active object could start the game while
    // the pointers below are still null.
    managerObject->SetActive(false);
    auto* game = managerObject->AddComponent<GameManager>(*setup.storage, std::move(setup.settings));
    game->app = &app;
    game->scene = systems;
    game->loungeController = lounge;
    game->foodFloorController = foodFloor;
    game->gardenController = garden;
    game->bedroomController = bedroom;
    game->rooftopController = rooftop;
    // The order differs from the other lists here: the rooftop comes before the bedroom. All
    // entries have the same type, so a swap would not be caught when compiling.
    game->areaRoots = {&lounge->Object(), &foodFloor->Object(), &garden->Object(), &rooftop->Object(),
                       &bedroom->Object()};
    game->audioManager = audio;
    game->weatherData = &content.weatherData;
    // The heads-up display's heart counter follows every change of the hearts.
    game->onHeartChanged.AddListener([](int) {
        // Looked up on each change, so a change without an interface is ignored. The listener is
        // attached before waking so that it also hears changes made during start-up.
        if (UI::ins && UI::ins->general) UI::ins->general->UpdateLove();
    });
    // Waking runs the whole start-up: sound, interface, save, controllers.
    managerObject->SetActive(true);
    return *game;
}

}  // namespace catnook
