#include "game/core/GameManager.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Commit.h"
#include "engine/storage/Json.h"
#include "engine/storage/StorageError.h"
#include "engine/time/Clock.h"
#include "engine/scene/GameObject.h"
#include "game/account/DataManager.h"
#include "game/common/AudioManager.h"
#include "game/common/GameHelper.h"
#include "game/core/IController.h"
#include "game/core/IGameScene.h"
#include "game/common/Config.h"
#include "game/save/LocalSave.h"
#include "game/save/NewPlayer.h"
#include "game/save/OfflineProgress.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveKeys.h"

namespace catnook {

std::vector<int> GameManager::DrawHouseCatMiniGames() {
    std::vector<int> games;
    for (int position : GameHelper::GetRandomList(Config::MiniGameForHouseCats, 3))
        games.push_back(Config::MiniGameForHouseCats[static_cast<size_t>(position)]);
    return games;
}

GameManager::GameManager(engine::Storage& storage, Settings settings)
    : areaType(settings.areaType),
      isSkipTutorial(settings.isSkipTutorial),
      storage_(storage),
      settings_(std::move(settings)) {
    if (settings_.loungeSlots <= NewPlayer::kStaircaseSlot)
        throw std::invalid_argument("loungeSlots: the lounge map needs a slot " +
                                    std::to_string(NewPlayer::kStaircaseSlot));
    if (settings_.gardenSlots < 0 || settings_.bedroomSlots < 0 || settings_.rooftopSlots < 0)
        throw std::invalid_argument("slots: a map cannot have fewer than no slots");
    Publish();
}

GameManager::~GameManager() {
    if (app && lifecycleListener_) app->GetLifecycle().Unsubscribe(lifecycleListener_);
}

bool GameManager::IsLoginComplete() const { return DataManager::IsLoginComplete; }

void GameManager::CheckSceneReferences() const {
    const std::pair<const void*, const char*> references[] = {
        {app, "app"},
        {scene, "scene"},
        {loungeController, "loungeController"},
        {foodFloorController, "foodFloorController"},
        {gardenController, "gardenController"},
        {bedroomController, "bedroomController"},
        {rooftopController, "rooftopController"},
        {audioManager, "audioManager"},
    };
    for (const auto& [reference, name] : references) {
        if (!reference) throw std::logic_error(std::string("GameManager: ") + name + " is not set in the scene");
    }
    for (int i = 0; i < kAreaTypeCount; ++i) {
        if (!areaRoots[static_cast<size_t>(i)])
            throw std::logic_error("GameManager: areaRoots[" + std::to_string(i) + "] is not set in the scene");
    }
}

void GameManager::Awake() {
    CheckSceneReferences();
    Publish();
    audioManager->OnStart();
    app->SetTargetFrameRate(kTargetFrameRate);
    // Every pause and resume (whichever it is) and the quit save the game.
    lifecycleListener_ = app->GetLifecycle().Subscribe([this](engine::AppEvent) { SaveOnQuit(); });
    scene->StartInterface(areaType);
    CheckAndLoadDataOnline([this] { InitializeGame(); });
}

void GameManager::CheckAndLoadDataOnline(std::function<void()> onComplete) {
    if (!IsLoginComplete()) {
        engine::Log::Info("No cloud data: the game runs offline");
        Init();
        if (onComplete) onComplete();
        if (scene) scene->UncoverInterface();
        return;
    }
    LoadDataFromCache([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (scene) scene->UncoverInterface();
    });
}

void GameManager::LoadDataFromCache(std::function<void()> onComplete) {
    engine::Log::Info("No cloud copy to compare with: the local save is used");
    Init();
    if (onComplete) onComplete();
}

void GameManager::InitializeGame() {
    if (scene) scene->StartControllers(Map_);
}

void GameManager::Start() {
    if (storage_.HasKey(UserKey(SaveKeys::Tutorial))) {
        engine::Log::Info("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA " + settings_.userName);
        ReadPlayerCharacter();
    } else {
        IsOnTutorial = true;
        if (!storage_.HasKey(UserKey(SaveKeys::IsConfigCharacter))) {
            engine::Log::Info("Show Tutorial");
            // The choice and the tutorial set up the display, the people and the area later.
            scene->ShowCharacterChoice();
            scene->StartLoop();
            StartRoutine(PutCatNextFrame());
            return;
        }
        engine::Log::Info("DontShow Tutorial");
        IsOnTutorial = false;
        ReadPlayerCharacter();
    }
    scene->ShowHud();
    scene->SeatPeople();
    SetController(areaType);
    scene->StartLoop();
    StartRoutine(PutCatNextFrame());
}

void GameManager::ReadPlayerCharacter() {
    playerCharacterInfo_ = LocalSave::ReadPlayerCharacter(*this, storage_);
    isConfigCharacter = storage_.HasKey(UserKey(SaveKeys::IsConfigCharacter));
    engine::Log::Info(std::to_string(playerCharacterInfo_.characterInfos.size()) + " characters chosen");
}

engine::Routine GameManager::PutCatNextFrame() {
    co_await engine::NextFrame{};
    scene->PutCats();
}

void GameManager::SetController(AreaType area) {
    const int index = static_cast<int>(area);
    if (index < 0 || index >= kAreaTypeCount) throw std::out_of_range("areaType");
    // By AreaType: whether taps reach the house there.
    static constexpr bool kIsCanEdit[kAreaTypeCount] = {false, true, false, true, false};
    IController* const controllers[kAreaTypeCount] = {loungeController, foodFloorController, gardenController,
                                                      rooftopController, bedroomController};

    isCanEdit = kIsCanEdit[index];
    controller = controllers[index];
    for (int i = 0; i < kAreaTypeCount; ++i) {
        if (engine::GameObject* root = areaRoots[static_cast<size_t>(i)]) root->SetActive(i == index);
    }
    areaType = area;
    if (controller) controller->OnOpenMap();
}

void GameManager::WaitForEndOfFrame(std::function<void()> action) {
    if (!action) return;
    GetWorld().RunAtEndOfFrame(std::move(action));
}

std::string GameManager::UserKey(std::string_view key) const { return catnook::UserKey(key, settings_.userName); }

void GameManager::Init() {
    if (storage_.HasKey(UserKey(SaveKeys::IsFirstPlay)))
        LoadDataOffline();
    else
        InitData();
}

void GameManager::InitData() {
    storage_.SetInt(UserKey(SaveKeys::IsFirstPlay), 1);
    engine::Log::Info("New player \"" + settings_.userName + "\"");

    PlayerHeart(0);
    PlayerBedroomFloorIndex_ = 0;
    PlayerBedroomWallIndex_ = 0;
    PlayerCurFloorIndex_ = 0;
    PlayerCurWallIndex_ = 0;

    PlayerUnlockFloors_ = NewPlayer::UnlockFloors();
    PlayerUnlockWalls_ = NewPlayer::UnlockWalls();
    PlayerUnlockCat_.clear();
    PlayerUnlockBowl_ = NewPlayer::UnlockBowl();

    LastTimeQuit_ = engine::Clock::Instance().Now();
    BentoIndex_ = 0;
    IsSoundOn_ = true;
    IsMusicOn_ = true;
    VideoCount_ = 0;
    bentoOpens = NewPlayer::BentoOpens();

    bentoConfig = NewPlayer::Bento(LastTimeQuit_);
    TutorialCheck(catnook::TutorialCheck{});

    Map_ = NewPlayer::LoungeMap(settings_.loungeSlots);
    FoodFloor_ = NewPlayer::FoodFloor();
    Garden_ = NewPlayer::EmptyMap<GardenItemType>(settings_.gardenSlots);
    Bedroom_ = NewPlayer::EmptyMap<BedroomItemType>(settings_.bedroomSlots);
    Areas_ = NewPlayer::Areas();
    Rooftop_ = NewPlayer::EmptyMap<RooftopItemType>(settings_.rooftopSlots);

    LoungeItems_ = NewPlayer::LoungeItems();
    GardenItems_.clear();
    BowlFoodItems_.clear();
    BedroomItems_.clear();
    RooftopItems_ = NewPlayer::RooftopItems();

    InitWeather();

    PlayerFoods_.clear();
    PlayerWildCatData_.data.clear();
    PlayerVisitorData_.data.clear();

    UpdateGameStateAfterOffline();
}

void GameManager::LoadDataOffline() {
    engine::Log::Info("Loading the save of \"" + settings_.userName + "\"");
    LocalSave::Load(*this, storage_);
}

bool GameManager::SaveLocalData() {
    if (Map_.items.empty()) return false;
    LastTimeQuit_ = engine::Clock::Instance().Now();
    try {
        engine::Commit commit = storage_.BeginCommit();
        LocalSave::Write(*this, commit);
        commit.Apply();
        engine::Log::Info("Saved the game of \"" + settings_.userName + "\"");
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The save was not written: ") + e.what());
        return false;
    }
}

void GameManager::SaveOnQuit() {
    SaveLocalData();
    if (IsLoginComplete()) onSaveDataOnLine.Invoke();
}

void GameManager::InitWeather() {
    TimeConfigWeather_ = engine::Clock::Instance().Now();
    Weathers_ = NewPlayer::Weathers();
    IsGotWeatherLove_ = false;
    IsGotRewardTv_ = false;
}

namespace {
// Calendar days from the local date of `from` to that of `to`.
int LocalDaysBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    const auto localDay = [](std::chrono::system_clock::time_point t) {
        const std::time_t time = std::chrono::system_clock::to_time_t(t);
        std::tm local{};
        localtime_r(&time, &local);
        const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                               std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                               std::chrono::day(static_cast<unsigned>(local.tm_mday))};
        return std::chrono::sys_days(date);
    };
    return static_cast<int>((localDay(to) - localDay(from)).count());
}
}  // namespace

void GameManager::CheckWeatherGot() {
    auto& random = engine::Random::Instance();
    const auto newDay = [&random] { return static_cast<WeatherType>(random.Range(0, kWeatherTypeCount)); };
    // A saved forecast of another length (an edited or damaged save) would
    // leave the window without days: it keeps what it has and is filled up.
    if (Weathers_.size() != kForecastDays) {
        engine::Log::Info("The saved forecast had " + std::to_string(Weathers_.size()) + " days instead of " +
                          std::to_string(kForecastDays) + ": it is filled up with new days or cut");
        if (Weathers_.size() > kForecastDays) Weathers_.resize(kForecastDays);
        while (Weathers_.size() < kForecastDays) Weathers_.push_back(newDay());
    }
    const TimePoint now = engine::Clock::Instance().Now();
    const int days = LocalDaysBetween(TimeConfigWeather_, now);
    if (days > 0) {
        VideoCount_ = 0;
        IsGotWeatherLove_ = false;
        IsGotRewardTv_ = false;
        const auto dropped = static_cast<std::ptrdiff_t>(std::min<size_t>(static_cast<size_t>(days), kForecastDays));
        Weathers_.erase(Weathers_.begin(), Weathers_.begin() + dropped);
        while (Weathers_.size() < kForecastDays) Weathers_.push_back(newDay());
        TimeConfigWeather_ = now;
        for (PlayerCat& cat : PlayerUnlockCat_) {
            cat.game.miniGameIndexs = DrawHouseCatMiniGames();
        }
        return;
    }
    // The same day, or the clock went back: the last roll stands, so a clock
    // turned back and forth cannot pay today's rewards twice; the forecast
    // rolls again once the date passes that of the last roll.
    IsGotWeatherLove_ = LocalSave::ReadFlag(*this, storage_, SaveKeys::IsGotWeatherLove, false);
    const std::string tvKey = UserKey(SaveKeys::IsGotTvReward);
    if (storage_.HasKey(tvKey)) IsGotRewardTv_ = LocalSave::ReadFlag(*this, storage_, SaveKeys::IsGotTvReward, false);
}

void GameManager::ValidateBentoConfig() { onValidateBentoConfig.Invoke(); }

void GameManager::UpdateGameStateAfterOffline() {
    OfflineProgress::Sources sources;
    if (scene) sources = scene->OfflineSources();
    try {
        OfflineProgress::Run(*this, OfflineProgress::ElapsedSeconds(LastTimeQuit_, engine::Clock::Instance().Now()),
                             sources);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("The time away was not worked out, the house stays as it was saved: ") +
                           e.what());
    }
}

void GameManager::AddLoungeItem(LoungeItemType type, int index, int putIndex) {
    LoungeItems_.push_back({type, index, ItemState::Equipped});
    Map_.items.at(static_cast<size_t>(putIndex)) = LoungeMapItem{true, type, index, putIndex};
}

void GameManager::AddOnFirst() {
    AddLoungeItem(LoungeItemType::BanChinh, 0, 13);
    AddLoungeItem(LoungeItemType::Sofa, 1, 17);
    AddLoungeItem(LoungeItemType::ThamCua, 2, 11);
    AddLoungeItem(LoungeItemType::Cua, 0, 0);
    AddLoungeItem(LoungeItemType::KeDeTiVi, 0, 7);
}

void GameManager::AddFirstCat() {
    PlayerCat cat;
    cat.catIndex = 1;
    cat.state = PlayerCatState::Hungry;
    cat.timeCount = Config::BaseTimeToWalkAway;
    cat.putIndex = 0;
    cat.foodIndex = 0;
    cat.isKhoO = false;
    cat.game.timeCounts = {480, 480, 480};
    cat.game.miniGameIndexs = DrawHouseCatMiniGames();
    PlayerUnlockCat_.push_back(std::move(cat));
}

void GameManager::AddVisitor(VisitorType visitorType) {
    const auto offersPlace = [&](AreaType area, const auto& slot) {
        return slot.isHasItem &&
               settings_.visitorPlaces.CheckHasStateForVisitor(area, static_cast<int>(slot.type), slot.itemIndex,
                                                               visitorType) &&
               IsDuplicateItemVisitor(static_cast<int>(slot.type), slot.itemIndex);
    };
    const auto addOn = [&](AreaType area, const auto& slot) {
        PlayerVisitorInfo visitor;
        visitor.type = visitorType;
        visitor.areaType = area;
        visitor.itemType = static_cast<int>(slot.type);
        visitor.itemIndex = slot.itemIndex;
        visitor.timeCount = Config::VisitorTime;
        visitor.isOnItem = true;
        visitor.isCanGetLove = false;
        visitor.isStealOnLeave = false;
        PlayerVisitorData_.data.push_back(visitor);
    };
    const auto tryArea = [&](AreaType area, const auto& map) {
        for (const auto& slot : map.items) {
            if (offersPlace(area, slot)) {
                addOn(area, slot);
                return true;
            }
        }
        return false;
    };
    // The rooftop is not searched.
    if (tryArea(AreaType::Main, Map_)) return;
    if (tryArea(AreaType::Garden, Garden_)) return;
    tryArea(AreaType::Bedroom, Bedroom_);
}

namespace {
template <class Record>
bool IsAt(const Record& record, AreaType areaType, int itemType, int itemIndex) {
    return record.areaType == areaType && record.itemType == itemType && record.itemIndex == itemIndex;
}
}  // namespace

void GameManager::RemoveVisitor(AreaType areaType, int itemType, int itemIndex) {
    std::erase_if(PlayerVisitorData_.data, [&](const PlayerVisitorInfo& v) { return IsAt(v, areaType, itemType, itemIndex); });
}

void GameManager::RemoveVisitor(VisitorType visitorType) {
    auto& list = PlayerVisitorData_.data;
    const auto it = std::find_if(list.begin(), list.end(), [&](const PlayerVisitorInfo& v) { return v.type == visitorType; });
    if (it != list.end()) list.erase(it);
}

void GameManager::RemoveWildCat(AreaType areaType, int itemType, int itemIndex) {
    std::erase_if(PlayerWildCatData_.data, [&](const PlayerWildCatInfo& c) { return IsAt(c, areaType, itemType, itemIndex); });
}

bool GameManager::IsVisitorInHere(AreaType areaType, int itemType, int itemIndex) const {
    return std::any_of(PlayerVisitorData_.data.begin(), PlayerVisitorData_.data.end(),
                       [&](const PlayerVisitorInfo& v) { return IsAt(v, areaType, itemType, itemIndex); });
}

bool GameManager::IsWildCatInHere(AreaType areaType, int itemType, int itemIndex) const {
    return IsVisitorInHere(areaType, itemType, itemIndex) ||
           std::any_of(PlayerWildCatData_.data.begin(), PlayerWildCatData_.data.end(),
                       [&](const PlayerWildCatInfo& c) { return IsAt(c, areaType, itemType, itemIndex); });
}

bool GameManager::IsDuplicateItemVisitor(int itemType, int itemIndex) const {
    return std::none_of(PlayerVisitorData_.data.begin(), PlayerVisitorData_.data.end(),
                        [&](const PlayerVisitorInfo& v) { return v.itemType == itemType && v.itemIndex == itemIndex; });
}

void GameManager::PlayerHeart(int value) {
    playerHeart_ = value;
    onHeartChanged.Invoke(value);
}

void GameManager::TutorialCheck(catnook::TutorialCheck value) {
    tutorialCheck_ = value;
    try {
        storage_.SetString(UserKey(SaveKeys::IsTutCheck), engine::DumpJson(engine::Json(tutorialCheck_)));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IsTutCheck was not written: ") + e.what());
    }
}

void GameManager::PlayerCharacterInfo(catnook::PlayerCharacterInfo value) {
    playerCharacterInfo_ = std::move(value);
    isConfigCharacter = true;
    const std::string json = engine::DumpJson(engine::Json(playerCharacterInfo_));
    try {
        // Both keys or neither: a choice without its characters would not load.
        engine::Commit commit = storage_.BeginCommit();
        commit.SetInt(UserKey(SaveKeys::IsConfigCharacter), 1);
        commit.SetString(UserKey(SaveKeys::PlayerCharacter), json);
        commit.Apply();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerCharacter was not written: ") + e.what());
    }
    if (IsLoginComplete())
        onPostEntries.Invoke(
            {{std::string(SaveKeys::IsConfigCharacter), "1"}, {std::string(SaveKeys::PlayerCharacter), json}});
}

}  // namespace catnook
