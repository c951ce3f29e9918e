#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/storage/Storage.h"
#include "engine/time/Routine.h"
#include "game/common/Enums.h"
#include "game/common/VisitorPlaces.h"
#include "game/save/PlayerArea.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerBowlFoodItem.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerCharacterInfo.h"
#include "game/save/PlayerFood.h"
#include "game/save/PlayerFoodFloorData.h"
#include "game/save/PlayerItem.h"
#include "game/save/PlayerVisitorData.h"
#include "game/save/PlayerWildCatData.h"
#include "game/save/SetupBento.h"
#include "game/save/TutorialCheck.h"

// A player-state property: a getter and a setter of the same name, and a
// mutable getter for the lists and records that controllers change in place.
#define CATNOOK_PROPERTY(Type, Name)                    \
public:                                                 \
    const Type& Name() const { return Name##_; }        \
    Type& Name() { return Name##_; }                    \
    void Name(Type value) { Name##_ = std::move(value); } \
                                                        \
private:                                                \
    Type Name##_{};

namespace engine {
class App;
class GameObject;
}  // namespace engine

namespace catnook {

class AudioManager;
class IController;
class IGameScene;
struct WeatherData;

// Owns every piece of player state for the life of the game scene, loads it
// or makes a new player, saves it, and keeps the visitor and wild-cat
// records consistent. Published in `ins` while it lives.
//
// In the game scene it is also the scene's centre: when its object wakes it
// starts the sound, the interface, the save and every controller in a fixed
// order; when the scene starts running it opens the first run or the house;
// it switches the areas and saves on every pause, resume and quit. It reaches
// the systems above it through `scene` (IGameScene). Without an object (as
// the save tests use it) it is the player state alone.
class GameManager : public engine::Behaviour, public engine::SceneSingleton<GameManager> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Settings {
        // The remembered account's user name, empty without one. Stands in
        // for the account client's user name until that client exists.
        std::string userName;
        // Slots of the saved maps: the positions of each area's scene map.
        int loungeSlots = 0;
        int gardenSlots = 0;
        int bedroomSlots = 0;
        int rooftopSlots = 0;
        // The area opened first.
        AreaType areaType = AreaType::Main;
        bool isSkipTutorial = true;
        // Which placed items offer visitors a place (the item types' assets);
        // without any, AddVisitor finds no place.
        VisitorPlaces visitorPlaces;
    };

    // Entries for the account's user data, in the order they are sent.
    using CloudEntries = std::vector<std::pair<std::string, std::string>>;

    // The candidate place of a wild cat while the offline update picks one.
    struct Temp {
        int areaType = 0;
        int itemType = 0;
        int itemIndex = 0;
    };

    static constexpr int kTargetFrameRate = 300;

    // Cloud keys.
    static constexpr std::string_view GameConfig = "GameConfig";
    static constexpr std::string_view MapConfig = "MapConfig";
    static constexpr std::string_view PlayerData = "PlayerData";

    // Publishes ins. Throws std::invalid_argument when the lounge map cannot
    // hold the staircase of a new house (slot 20).
    GameManager(engine::Storage& storage, Settings settings);
    ~GameManager() override;

    engine::Storage& storage() { return storage_; }
    const Settings& settings() const { return settings_; }
    const std::string& UserName() const { return settings_.userName; }
    // The key with the current user-name suffix.
    std::string UserKey(std::string_view key) const;
    // Whether an account is logged in (the account facade's DataManager.IsLoginComplete).
    bool IsLoginComplete() const;

    // --- signals for the systems above; nobody need listen
    // The heart count changed (the heads-up display's counter listens).
    engine::Event<int> onHeartChanged;
    // A logged-in save wants the cloud copy of the whole save (SaveDataOnLine).
    engine::Event<> onSaveDataOnLine;
    // A logged-in player's entries for the account's data; the reply is ignored.
    engine::Event<const CloudEntries&> onPostEntries;
    // The saved lunch box is loaded and wants its start-up check.
    engine::Event<> onValidateBentoConfig;

    // --- the game scene
    // The current area's controller; null before the first SetController.
    IController* GetController() const { return controller; }
    // Makes the area current: shows its root, hides the other four, sets
    // isCanEdit and opens its map. Throws std::out_of_range ("areaType") for
    // a value outside AreaType.
    void SetController(AreaType area);
    // Runs the action once at the end of this frame; nothing for none.
    void WaitForEndOfFrame(std::function<void()> action);
    // Takes the player state from the cloud copy when logged in, else from
    // the local save or a new player; then onComplete, then the interface
    // uncovers the house.
    void CheckAndLoadDataOnline(std::function<void()> onComplete);
    // Until the start scene keeps a cloud copy there is none to compare
    // with: the local save (or a new player), then onComplete.
    void LoadDataFromCache(std::function<void()> onComplete);
    // Starts every controller, in the order the game relies on.
    void InitializeGame();

    // Loads the local save when this user has one, else makes a new player.
    void Init();
    void InitData();
    void LoadDataOffline();
    // One all-or-nothing commit of the whole state; false (logged) when the
    // disk refused it, and also when there is nothing loaded to save.
    bool SaveLocalData();
    void SaveOnQuit();

    // Days in the weather forecast, today first.
    static constexpr size_t kForecastDays = 5;

    // A new forecast, and the day roll-over at every load.
    void InitWeather();
    void CheckWeatherGot();
    // Today's weather is the first of the list.
    bool IsSnowToday() const { return !Weathers_.empty() && Weathers_.front() == WeatherType::Snow; }
    void ValidateBentoConfig();
    // Works out what happened in the house since LastTimeQuit (without moving
    // it). A cat in an unknown state stops it with a logged error and the
    // records as they were loaded.
    void UpdateGameStateAfterOffline();

    // Starting furniture.
    void AddLoungeItem(LoungeItemType type, int index, int putIndex);
    void AddOnFirst();
    // The first house cat, given when the first run ends.
    void AddFirstCat();
    // Three distinct minigames from Config::MiniGameForHouseCats, for a new house cat.
    static std::vector<int> DrawHouseCatMiniGames();

    // Visitor and wild-cat records.
    void AddVisitor(VisitorType visitorType);
    void RemoveVisitor(AreaType areaType, int itemType, int itemIndex);
    void RemoveVisitor(VisitorType visitorType);
    void RemoveWildCat(AreaType areaType, int itemType, int itemIndex);
    bool IsVisitorInHere(AreaType areaType, int itemType, int itemIndex) const;
    bool IsWildCatInHere(AreaType areaType, int itemType, int itemIndex) const;
    // True when no visitor sits on this item in any area.
    bool IsDuplicateItemVisitor(int itemType, int itemIndex) const;

    // Setters with side effects.
    int PlayerHeart() const { return playerHeart_; }
    void PlayerHeart(int value);
    const catnook::TutorialCheck& TutorialCheck() const { return tutorialCheck_; }
    catnook::TutorialCheck& TutorialCheck() { return tutorialCheck_; }
    void TutorialCheck(catnook::TutorialCheck value);
    const catnook::PlayerCharacterInfo& PlayerCharacterInfo() const { return playerCharacterInfo_; }
    void PlayerCharacterInfo(catnook::PlayerCharacterInfo value);

    CATNOOK_PROPERTY(TimePoint, LastTimeQuit)
    CATNOOK_PROPERTY(bool, IsSoundOn)
    CATNOOK_PROPERTY(bool, IsMusicOn)
    CATNOOK_PROPERTY(int, VideoCount)
    CATNOOK_PROPERTY(int, BentoIndex)
    CATNOOK_PROPERTY(bool, IsGotWeatherLove)
    CATNOOK_PROPERTY(bool, IsGotRewardTv)
    CATNOOK_PROPERTY(TimePoint, TimeConfigWeather)
    CATNOOK_PROPERTY(std::vector<WeatherType>, Weathers)
    CATNOOK_PROPERTY(int, PlayerCurFloorIndex)
    CATNOOK_PROPERTY(int, PlayerCurWallIndex)
    CATNOOK_PROPERTY(int, PlayerBedroomFloorIndex)
    CATNOOK_PROPERTY(int, PlayerBedroomWallIndex)
    CATNOOK_PROPERTY(int, PlayerRooftopFloorIndex)
    CATNOOK_PROPERTY(std::vector<int>, PlayerUnlockFloors)
    CATNOOK_PROPERTY(std::vector<int>, PlayerUnlockWalls)
    CATNOOK_PROPERTY(std::vector<int>, PlayerUnlockBowl)
    CATNOOK_PROPERTY(std::vector<PlayerCat>, PlayerUnlockCat)
    CATNOOK_PROPERTY(std::vector<PlayerFood>, PlayerFoods)
    CATNOOK_PROPERTY(std::vector<PlayerArea>, Areas)
    CATNOOK_PROPERTY(std::vector<PlayerLoungeItem>, LoungeItems)
    CATNOOK_PROPERTY(std::vector<PlayerGardenItem>, GardenItems)
    CATNOOK_PROPERTY(std::vector<PlayerBedroomItem>, BedroomItems)
    CATNOOK_PROPERTY(std::vector<PlayerRooftopItem>, RooftopItems)
    CATNOOK_PROPERTY(std::vector<PlayerBowlFoodItem>, BowlFoodItems)
    CATNOOK_PROPERTY(PlayerMapData, Map)
    CATNOOK_PROPERTY(PlayerFoodFloorData, FoodFloor)
    CATNOOK_PROPERTY(PlayerGardenData, Garden)
    CATNOOK_PROPERTY(PlayerBedroomData, Bedroom)
    CATNOOK_PROPERTY(PlayerRooftopData, Rooftop)
    CATNOOK_PROPERTY(::catnook::PlayerWildCatData, PlayerWildCatData)
    CATNOOK_PROPERTY(::catnook::PlayerVisitorData, PlayerVisitorData)

public:
    SetupBento bentoConfig;
    std::vector<int> bentoOpens;
    bool isConfigCharacter = false;
    bool IsOnTutorial = false;
    bool isCanRewardBento = false;
    AreaType areaType = AreaType::Main;
    bool isSkipTutorial = true;
    Temp temp;

    // Taps on the house are handled only while set: per area by
    // SetController, and by the edit mode and some area operations. It lives
    // with the scene, so a new scene starts with it off.
    bool isCanEdit = false;

    // The scene's objects, set in the scene before this object wakes.
    engine::App* app = nullptr;
    // The systems above core that the start-up drives.
    IGameScene* scene = nullptr;
    // The five areas' controllers, and their root objects by AreaType, which
    // SetController shows and hides.
    IController* loungeController = nullptr;
    IController* foodFloorController = nullptr;
    IController* gardenController = nullptr;
    IController* bedroomController = nullptr;
    IController* rooftopController = nullptr;
    std::array<engine::GameObject*, kAreaTypeCount> areaRoots{};
    AudioManager* audioManager = nullptr;
    IController* controller = nullptr;
    // Weather icons and rewards; set in the scene (null without one).
    const WeatherData* weatherData = nullptr;

protected:
    // The scene is being made: every step before the first frame.
    void Awake() override;
    // The scene starts running: the first run or the house.
    void Start() override;

private:
    // Every reference the scene must set; throws std::logic_error naming a missing one.
    void CheckSceneReferences() const;
    // The chosen characters, from the preference the choice wrote.
    void ReadPlayerCharacter();
    engine::Routine PutCatNextFrame();

    engine::Storage& storage_;
    Settings settings_;
    int playerHeart_ = 0;
    catnook::TutorialCheck tutorialCheck_;
    catnook::PlayerCharacterInfo playerCharacterInfo_;
    int lifecycleListener_ = 0;
};

}  // namespace catnook

#undef CATNOOK_PROPERTY
