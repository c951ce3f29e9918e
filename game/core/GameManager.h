#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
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
#include "game/save/PlayerState.h"
#include "game/save/SaveBounds.h"

// A player-state property: a getter and a setter of the same name over a
// field of the state, and a mutable getter for the lists and records that
// controllers change in place.
#define CATNOOK_PROPERTY(Type, Name, field)             \
    const Type& Name() const { return state_.field; }   \
    Type& Name() { return state_.field; }                \
    void Name(Type value) { state_.field = std::move(value); }

namespace engine {
class App;
class GameObject;
}  // namespace engine

namespace catnook {

class AudioManager;
class IController;
class IGameScene;
struct WeatherData;

// Owns every piece of player state (a PlayerState) for the life of the game
// scene and names it through the properties of the game's design, loads it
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
        // The content's counts that saved indexes are checked against.
        SaveBounds saveBounds;
        // The area opened first.
        AreaType areaType = AreaType::Main;
        // Test scenes skip the guided tour to start on a furnished house.
        bool isSkipTutorial = false;
        // Which placed items offer visitors a place (the item types' assets);
        // without any, AddVisitor finds no place.
        VisitorPlaces visitorPlaces;
    };

    // Entries for the account's user data, in the order they are sent.
    using CloudEntries = std::vector<std::pair<std::string, std::string>>;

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
    // A logged-in player's entries are on their way to the account's data (PostEntries).
    engine::Event<const CloudEntries&> onPostEntries;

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
    // The cloud copy the start scene cached, when there is one, becomes the
    // state (the local save it replaces kept as a backup, the copy kept as
    // this user's local save); onComplete tells whether there was one.
    void LoadDataFromCache(std::function<void(bool hasData)> onComplete);

    // --- the account's copy
    // The full post of the state, when logged in and loaded; LastTimeQuit = now.
    void SaveDataOnLine();
    // Local save, full post, its reply (or none when not logged in), then onComplete.
    void SaveDataLogin(std::function<void()> onComplete);
    // Posts a few entries ("Tutorial", the characters) when logged in; the
    // reply is only logged. A failed one goes again with the next full post.
    void PostEntries(const CloudEntries& entries);
    // Puts a backup of this user's save in place of the state: saved
    // locally and posted. False when it cannot be read.
    bool RestoreBackup(const std::string& key);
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
    bool IsSnowToday() const { return !state_.weathers.empty() && state_.weathers.front() == WeatherType::Snow; }
    // The start-up check of the saved lunch box: a stale box is emptied, the
    // reward is due (isCanRewardBento) from 18:00 of the box's day, and the
    // partner leaves or comes back.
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
    // The end of the first run: the characters, the starting furniture, the
    // first cat and `giftHearts` hearts, stored in one commit, so that a quit
    // before it brings the character choice back at the next start and a
    // quit after it finds the whole house. False (logged) when the disk
    // refused it; the house is set up all the same.
    bool MoveIn(catnook::PlayerCharacterInfo characters, int giftHearts);
    // Three distinct minigames from Config::MiniGameForHouseCats, for a new house cat.
    static std::vector<int> DrawHouseCatMiniGames();

    // Visitor and wild-cat records.
    void AddVisitor(VisitorType visitorType);
    void RemoveVisitor(AreaType area, int itemType, int itemIndex);
    void RemoveVisitor(VisitorType visitorType);
    void RemoveWildCat(AreaType area, int itemType, int itemIndex);
    bool IsVisitorInHere(AreaType area, int itemType, int itemIndex) const;
    bool IsWildCatInHere(AreaType area, int itemType, int itemIndex) const;
    // True when no visitor sits on this item in any area.
    bool IsDuplicateItemVisitor(int itemType, int itemIndex) const;

    // The whole player state, for what works on it as plain data.
    PlayerState& state() { return state_; }
    const PlayerState& state() const { return state_; }

    // Setters with side effects.
    int PlayerHeart() const { return state_.playerHeart; }
    void PlayerHeart(int value);
    const catnook::TutorialCheck& TutorialCheck() const { return state_.tutorialCheck; }
    catnook::TutorialCheck& TutorialCheck() { return state_.tutorialCheck; }
    void TutorialCheck(catnook::TutorialCheck value);
    const catnook::PlayerCharacterInfo& PlayerCharacterInfo() const { return state_.playerCharacterInfo; }
    void PlayerCharacterInfo(catnook::PlayerCharacterInfo value);

    CATNOOK_PROPERTY(TimePoint, LastTimeQuit, lastTimeQuit)
    CATNOOK_PROPERTY(bool, IsSoundOn, isSoundOn)
    CATNOOK_PROPERTY(bool, IsMusicOn, isMusicOn)
    CATNOOK_PROPERTY(int, VideoCount, videoCount)
    CATNOOK_PROPERTY(int, BentoIndex, bentoIndex)
    CATNOOK_PROPERTY(bool, IsGotWeatherLove, isGotWeatherLove)
    CATNOOK_PROPERTY(bool, IsGotRewardTv, isGotRewardTv)
    CATNOOK_PROPERTY(TimePoint, TimeConfigWeather, timeConfigWeather)
    CATNOOK_PROPERTY(std::vector<WeatherType>, Weathers, weathers)
    CATNOOK_PROPERTY(int, PlayerCurFloorIndex, playerCurFloorIndex)
    CATNOOK_PROPERTY(int, PlayerCurWallIndex, playerCurWallIndex)
    CATNOOK_PROPERTY(int, PlayerBedroomFloorIndex, playerBedroomFloorIndex)
    CATNOOK_PROPERTY(int, PlayerBedroomWallIndex, playerBedroomWallIndex)
    CATNOOK_PROPERTY(int, PlayerRooftopFloorIndex, playerRooftopFloorIndex)
    CATNOOK_PROPERTY(std::vector<int>, PlayerUnlockFloors, playerUnlockFloors)
    CATNOOK_PROPERTY(std::vector<int>, PlayerUnlockWalls, playerUnlockWalls)
    CATNOOK_PROPERTY(std::vector<int>, PlayerUnlockBowl, playerUnlockBowl)
    CATNOOK_PROPERTY(std::vector<PlayerCat>, PlayerUnlockCat, playerUnlockCat)
    CATNOOK_PROPERTY(std::vector<PlayerFood>, PlayerFoods, playerFoods)
    CATNOOK_PROPERTY(std::vector<PlayerArea>, Areas, areas)
    CATNOOK_PROPERTY(std::vector<PlayerLoungeItem>, LoungeItems, loungeItems)
    CATNOOK_PROPERTY(std::vector<PlayerGardenItem>, GardenItems, gardenItems)
    CATNOOK_PROPERTY(std::vector<PlayerBedroomItem>, BedroomItems, bedroomItems)
    CATNOOK_PROPERTY(std::vector<PlayerRooftopItem>, RooftopItems, rooftopItems)
    CATNOOK_PROPERTY(std::vector<PlayerBowlFoodItem>, BowlFoodItems, bowlFoodItems)
    CATNOOK_PROPERTY(PlayerMapData, Map, map)
    CATNOOK_PROPERTY(PlayerFoodFloorData, FoodFloor, foodFloor)
    CATNOOK_PROPERTY(PlayerGardenData, Garden, garden)
    CATNOOK_PROPERTY(PlayerBedroomData, Bedroom, bedroom)
    CATNOOK_PROPERTY(PlayerRooftopData, Rooftop, rooftop)
    CATNOOK_PROPERTY(::catnook::PlayerWildCatData, PlayerWildCatData, playerWildCatData)
    CATNOOK_PROPERTY(::catnook::PlayerVisitorData, PlayerVisitorData, playerVisitorData)

private:
    // First, so the fields below can name parts of it.
    PlayerState state_;

public:
    // Fields of the state the game's design names as fields.
    SetupBento& bentoConfig = state_.bentoConfig;
    std::vector<int>& bentoOpens = state_.bentoOpens;
    bool& isConfigCharacter = state_.isConfigCharacter;
    bool IsOnTutorial = false;
    bool isCanRewardBento = false;
    AreaType areaType = AreaType::Main;
    bool isSkipTutorial = false;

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
    // The state of the save played without an account, taken over by the
    // first account on the device.
    void TakeOverAccountlessSave();
    // The cloud copy the failed read could not compare with, kept when it
    // is newer than the state about to be posted over it; then `post`.
    void GuardUncheckedCloud(std::function<void()> post);
    void PostNow(std::function<void()> onReplied);

    engine::Storage& storage_;
    Settings settings_;
    int lifecycleListener_ = 0;
    // The cloud read failed: the first post looks at the cloud first.
    bool cloudUnchecked_ = false;
    // Replies may come after this manager is gone; they check this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace catnook

#undef CATNOOK_PROPERTY
