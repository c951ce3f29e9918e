/*
 * Holds the player's state and moves it between the local save, the cloud copy and the backups.
 * Awake checks the scene, applies the device's settings and loads the state, and only then are the
 * area controllers started; Start afterwards chooses between the character choice and the house. A
 * save loaded at start passes through the heart and tutorial setters, the lunch box and forecast
 * checks and the time away, in that order. Saving writes locally first and posts to the cloud only
 * with a completed login and a map that has items.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "engine/time/Clock.h"
#include "engine/scene/GameObject.h"
#include "game/account/CloudCache.h"
#include "game/account/DataManager.h"
#include "game/account/SaveBackups.h"
#include "game/common/AudioManager.h"
#include "game/common/GameHelper.h"
#include "game/core/BatterySaver.h"
#include "game/core/TextSize.h"
#include "game/core/IController.h"
#include "game/core/SoundVolumes.h"
#include "game/core/IGameScene.h"
#include "game/common/Config.h"
#include "game/save/GuestRecords.h"
#include "game/save/LocalSave.h"
#include "game/save/NewPlayer.h"
#include "game/save/OfflineProgress.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveKeys.h"

namespace catnook {

std::vector<int> GameManager::DrawHouseCatMiniGames() {
    std::vector<int> games;
    // GetRandomList gives positions in the configured list, not game indexes, so each one is
    // looked up before it is stored.
    for (int position : GameHelper::GetRandomList(Config::MiniGameForHouseCats, 3))
        games.push_back(Config::MiniGameForHouseCats[static_cast<size_t>(position)]);
    return games;
}

GameManager::GameManager(engine::Storage& storage, Settings settings)
    : areaType(settings.areaType),
      isSkipTutorial(settings.isSkipTutorial),
      storage_(storage),
      settings_(std::move(settings)) {
    // The staircase slot is an index, so the map needs at least one slot more than its number. The
    // other maps may have no slots at all.
    if (settings_.loungeSlots <= NewPlayer::kStaircaseSlot)
        throw std::invalid_argument("loungeSlots: the lounge map needs a slot " +
                                    std::to_string(NewPlayer::kStaircaseSlot));
    if (settings_.gardenSlots < 0 || settings_.bedroomSlots < 0 || settings_.rooftopSlots < 0)
        throw std::invalid_argument("slots: a map cannot have fewer than no slots");
    // Comes after the checks, so a constructor that throws has not published an object that never
    // came to be.
    Publish();
}

GameManager::~GameManager() {
    // The subscription's callback holds `this` and must not outlive the manager. Before Awake
    // there is nothing to unsubscribe.
    if (app && lifecycleListener_) app->GetLifecycle().Unsubscribe(lifecycleListener_);
}

bool GameManager::IsLoginComplete() const { return DataManager::IsLoginComplete; }

void GameManager::CheckSceneReferences() const {
    // Each pointer is paired with its name so that the exception can say which one is missing.
    // Awake runs this check before anything else, and the code after it uses these pointers
    // without testing them.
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
    SoundVolumes::Apply(SoundVolumes::Read(storage_), *audioManager);
    app->SetTargetFrameRate(kTargetFrameRate);
    BatterySaver::Apply(storage_, *app);
    TextSize::Apply(storage_, GetWorld().Canvas());
    // Every pause and resume (whichever it is) and the quit save the game.
    lifecycleListener_ = app->GetLifecycle().Subscribe([this](engine::AppEvent) { SaveOnQuit(); });
    // The interface starts before there is any data; CheckAndLoadDataOnline uncovers it once the
    // state is loaded and the controllers have started.
    scene->StartInterface(areaType);
    // Both the offline and the cached path call back before they return, so the state is in place
    // when Awake ends. Only the posts to the cloud are answered later, and nothing here waits for
    // them.
    CheckAndLoadDataOnline([this] { InitializeGame(); });
}

namespace {
// The local save of the manager's user, on the slots of its scene's maps.
LocalSave LocalSaveOf(GameManager& game) {
    const GameManager::Settings& s = game.settings();
    return LocalSave(game.storage(), s.userName, {s.loungeSlots, s.gardenSlots, s.bedroomSlots, s.rooftopSlots},
                     s.saveBounds);
}
}  // namespace

void GameManager::CheckAndLoadDataOnline(std::function<void()> onComplete) {
    // Shared by the offline and the online path. The controllers start first and the interface is
    // uncovered after them, so the player does not see it before the house is ready.
    const auto finish = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (scene) scene->UncoverInterface();
    };
    if (!IsLoginComplete()) {
        engine::Log::Info("No cloud data: the game runs offline");
        Init();
        finish();
        return;
    }
    // The mark of a failed cloud read moves from the cache into this manager, and the cache's flag
    // is cleared. GuardUncheckedCloud uses it to look at the cloud once more before the first
    // post.
    cloudUnchecked_ = CloudCache::readFailed;
    CloudCache::readFailed = false;
    LoadDataFromCache([this, finish](bool hasData) {
        // The sources are tried in order: the cached cloud copy, then, on the first switch to an
        // account, the save made without one, then this user's local save, then first data. A save
        // taken over and first data are posted right away; a local save found here waits for the
        // next save.
        if (hasData) {
            engine::Log::Info("Cloud data is used");
        } else if (DataManager::IsFirstSwitchToOnline) {
            engine::Log::Info("No cloud data on the first switch to an account");
            // Cleared so that a later load in the same run does not take the account-less save
            // over again.
            DataManager::IsFirstSwitchToOnline = false;
            if (storage_.HasKey(SaveKeys::IsFirstPlay)) {
                TakeOverAccountlessSave();
            } else {
                engine::Log::Info("No cloud data and no save without an account: a new player");
                InitData();
            }
            SaveDataOnLine();
        } else if (LocalSaveOf(*this).HasSave()) {
            engine::Log::Info("No cloud data: the local save is used");
            LoadDataOffline();
        } else {
            engine::Log::Info("No cloud data and no local save: first data is made");
            InitData();
            SaveDataOnLine();
        }
        finish();
    });
}

void GameManager::TakeOverAccountlessSave() {
    LocalSave accountless(storage_, "", LocalSaveOf(*this).Slots(), settings_.saveBounds);
    // Reads the account-less save into the state and then prepares it with the same steps as
    // LoadDataOffline. What is kept under the account at the end therefore already includes the
    // time away.
    accountless.Load(state_);
    PlayerHeart(state_.playerHeart);
    TutorialCheck(state_.tutorialCheck);
    ValidateBentoConfig();
    CheckWeatherGot();
    UpdateGameStateAfterOffline();
    try {
        // These marks count by being there, not by their value: Start asks only HasKey. Each is
        // copied only if the account-less save had it.
        if (storage_.HasKey(SaveKeys::Tutorial)) storage_.SetInt(UserKey(SaveKeys::Tutorial), 1);
        if (storage_.HasKey(SaveKeys::IsConfigCharacter)) {
            storage_.SetInt(UserKey(SaveKeys::IsConfigCharacter), 1);
            storage_.SetString(UserKey(SaveKeys::PlayerCharacter),
                               storage_.GetString(SaveKeys::PlayerCharacter).value_or("{}"));
        }
    } catch (const std::exception& e) {
        // A failed copy is only logged, so the state is still kept for the account below.
        engine::Log::Error(std::string("The marks of the save without an account were not copied: ") + e.what());
    }
    // The account's own save from now on; the account-less keys stay as they are.
    LocalSaveOf(*this).Keep(state_);
}

void GameManager::LoadDataFromCache(std::function<void(bool hasData)> onComplete) {
    // The state is left untouched here, and the caller chooses another source.
    if (!CloudCache::isHasOnlineData) {
        if (onComplete) onComplete(false);
        return;
    }
    const LocalSave local = LocalSaveOf(*this);
    // Whatever this device holds is compared before local.Keep below overwrites it. It is loaded
    // into a state of its own so that it does not mix with the one being played.
    if (local.HasSave()) {
        PlayerState replaced;
        local.Load(replaced);
        const CloudCopy old = CloudCopy::FromState(replaced);
        const CloudCopy& cloud = CloudCache::copy;
        // Only hearts, game config, map and player data count. Copies that agree in these four
        // make no backup, whatever else differs.
        if (old.playerHeart != cloud.playerHeart || !(old.gameConfig == cloud.gameConfig) ||
            !(old.mapConfig == cloud.mapConfig) || !(old.playerData == cloud.playerData))
            SaveBackups(storage_, UserName()).Keep(old, "the cloud copy replaced this device's save");
    }
    CloudCache::copy.ApplyTo(state_);
    // Read once: a game scene loaded again without the start scene takes the local save.
    CloudCache::isHasOnlineData = false;
    // ApplyTo fills the state past the setters. Handing them the same values announces the hearts
    // to the listeners and writes the tutorial record.
    PlayerHeart(state_.playerHeart);
    TutorialCheck(state_.tutorialCheck);
    // Also this user's local save, so a start without network finds it.
    local.Keep(state_);
    // These steps come after local.Keep, so the local save holds the cloud copy as it arrived;
    // their changes reach it with the next save.
    ValidateBentoConfig();
    CheckWeatherGot();
    UpdateGameStateAfterOffline();
    if (onComplete) onComplete(true);
}

void GameManager::SaveDataOnLine() {
    // A state without map items has no house loaded into it, and posting it would put an empty
    // house in the cloud.
    if (!IsLoginComplete() || state_.map.items.empty()) return;
    GuardUncheckedCloud([this] { PostNow({}); });
}

void GameManager::PostNow(std::function<void()> onReplied) {
    // Stamps the state itself, not just the copy: this is the moment the time away is counted from
    // at the next load.
    state_.lastTimeQuit = engine::Clock::Instance().Now();
    CloudCopy copy = CloudCopy::FromState(state_);
    // Taken from the user's stored mark and not from the state, as the tutorial mark is below.
    copy.isConfigCharacter = storage_.HasKey(UserKey(SaveKeys::IsConfigCharacter));
    DataManager::PostData(
        copy.Entries(storage_.HasKey(UserKey(SaveKeys::Tutorial))),
        [onReplied](const PostDataResult&) {
            engine::Log::Info("Complete");
            // Called for a reply of either kind, so a caller waiting to go on is not held up by a
            // failed post.
            if (onReplied) onReplied();
        },
        [onReplied](const BackendError& e) {
            // The next save posts the whole state again.
            engine::Log::Info("Post Error: " + e.error + "  " + e.message);
            if (onReplied) onReplied();
        });
}

// Before the first post after a failed cloud read, reads the cloud again and keeps a newer copy as
// a backup. Without the mark, `post` runs at once.
void GameManager::GuardUncheckedCloud(std::function<void()> post) {
    if (!cloudUnchecked_) return post();
    // Cleared before the request goes out, so the check is started once, whatever it finds.
    cloudUnchecked_ = false;
    const std::string user = UserName();
    engine::Storage* storage = &storage_;
    // Must be read before `post` runs, because PostNow sets lastTimeQuit to the present and no
    // cloud copy would then look newer.
    const auto localMoment = state_.lastTimeQuit;
    DataManager::PreparePost(true);
    // The replies may come after the manager is gone. They use copies of the user and the moment
    // and a pointer to the storage, and run `post`, which holds `this`, only while `alive` has not
    // expired.
    const std::weak_ptr<int> alive = alive_;
    DataManager::GetAllData(
        [storage, user, localMoment, post, alive](const UserDataResult& data) {
            DataManager::PreparePost(false);
            const std::optional<CloudCopy> cloud = CloudCopy::FromEntries(data);
            const auto cloudMoment = cloud ? GameHelper::ConvertStringToDateTime(cloud->lastTimeQuit) : std::nullopt;
            // With a local save from 10:00, a cloud copy from 12:00 is backed up before it is
            // posted over, and one from 9:00 is not. A copy that cannot be read, or has no
            // readable time, gives no moment to compare, and the post goes ahead.
            if (cloudMoment && *cloudMoment > localMoment)
                SaveBackups(*storage, user).Keep(*cloud, "this device's save was posted over this newer cloud copy");
            if (!alive.expired()) post();
        },
        [post, alive](const BackendError&) {
            DataManager::PreparePost(false);
            if (!alive.expired()) post();
        });
}

// Saves locally, then posts, and calls `onComplete` at once when there is nothing to post or else
// after the reply, even a failed one. If the manager is destroyed while the cloud is being
// checked, `onComplete` is not called.
void GameManager::SaveDataLogin(std::function<void()> onComplete) {
    SaveLocalData();
    if (!IsLoginComplete() || state_.map.items.empty()) {
        if (onComplete) onComplete();
        return;
    }
    GuardUncheckedCloud([this, onComplete = std::move(onComplete)] { PostNow(onComplete); });
}

void GameManager::PostEntries(const CloudEntries& entries) {
    if (!IsLoginComplete()) return;
    // Listeners hear of the entries before the post is sent, whatever its outcome. Without a login
    // they hear nothing.
    onPostEntries.Invoke(entries);
    DataManager::PostData(
        entries, [](const PostDataResult&) { engine::Log::Info("Complete"); },
        [](const BackendError& e) { engine::Log::Info("Post Error: " + e.error + "  " + e.message); });
}

bool GameManager::RestoreBackup(const std::string& key) {
    const std::optional<CloudCopy> copy = SaveBackups(storage_, UserName()).Read(key);
    // An unreadable backup leaves the present state and its saves as they are.
    if (!copy) return false;
    // What is played now is kept in its turn, so a restore can be undone.
    if (!state_.map.items.empty())
        SaveBackups(storage_, UserName()).Keep(CloudCopy::FromState(state_), "replaced by a restored backup");
    copy->ApplyTo(state_);
    PlayerHeart(state_.playerHeart);
    TutorialCheck(state_.tutorialCheck);
    SaveLocalData();
    SaveDataOnLine();
    return true;
}

void GameManager::InitializeGame() {
    if (scene) scene->StartControllers(Map());
}

// Opens the game in one of three ways. With the tutorial mark the house opens. With neither that
// mark nor a character mark the character choice is shown and the method returns early. With only
// the character mark the tutorial is switched off again and the house opens.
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
            // The loop and the cats start here too, because the early return skips the shared
            // steps at the end of the method.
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
    // Reads just these two records again and leaves the rest of the state alone, so what the load
    // has worked out since is not lost.
    LocalSaveOf(*this).ReadNow(state_, {SaveKeys::PlayerCharacter, SaveKeys::IsConfigCharacter});
    engine::Log::Info(std::to_string(state_.playerCharacterInfo.characterInfos.size()) + " characters chosen");
}

engine::Routine GameManager::PutCatNextFrame() {
    // The rest of Start runs before the routine goes on, so on the ordinary path the area is
    // already open when the cats are put in.
    co_await engine::NextFrame{};
    scene->PutCats();
}

void GameManager::SetController(AreaType area) {
    const int index = static_cast<int>(area);
    // Checked before any change, so a bad area leaves the present one open.
    if (index < 0 || index >= kAreaTypeCount) throw std::out_of_range("areaType");
    // By AreaType: whether taps reach the house there.
    static constexpr bool kIsCanEdit[kAreaTypeCount] = {false, true, false, true, false};
    // In the order of AreaType, where the rooftop comes before the bedroom. Index 3 gives
    // rooftopController and, in the table above, true. A change to the enum has to be followed in
    // both tables and in areaRoots.
    IController* const controllers[kAreaTypeCount] = {loungeController, foodFloorController, gardenController,
                                                      rooftopController, bedroomController};

    isCanEdit = kIsCanEdit[index];
    controller = controllers[index];
    for (int i = 0; i < kAreaTypeCount; ++i) {
        // Leaves exactly one area active: the chosen root is switched on in the same pass that
        // switches the others off.
        if (engine::GameObject* root = areaRoots[static_cast<size_t>(i)]) root->SetActive(i == index);
    }
    areaType = area;
    // Comes last, so the controller opens its map with its root active and areaType already naming
    // it.
    if (controller) controller->OnOpenMap();
}

void GameManager::WaitForEndOfFrame(std::function<void()> action) {
    // An empty function is dropped here, since calling one at the end of the frame would throw.
    if (!action) return;
    GetWorld().RunAtEndOfFrame(std::move(action));
}

std::string GameManager::UserKey(std::string_view key) const { return catnook::UserKey(key, settings_.userName); }

void GameManager::Init() {
    if (LocalSaveOf(*this).HasSave())
        LoadDataOffline();
    else
        InitData();
}

void GameManager::InitData() {
    // A new player's state needs no lunch box or forecast check, so those two steps of
    // LoadDataOffline are left out.
    LocalSaveOf(*this).StartNewPlayer(state_);
    // What the setters do besides: the heart counter, and the tutorial record
    // written at once.
    PlayerHeart(state_.playerHeart);
    TutorialCheck(state_.tutorialCheck);
    UpdateGameStateAfterOffline();
}

// LoadDataFromCache and TakeOverAccountlessSave prepare their state with the same five calls; a
// step added to one is likely needed in all three.
void GameManager::LoadDataOffline() {
    LocalSaveOf(*this).Load(state_);
    PlayerHeart(state_.playerHeart);
    TutorialCheck(state_.tutorialCheck);
    ValidateBentoConfig();
    CheckWeatherGot();
    UpdateGameStateAfterOffline();
}

bool GameManager::SaveLocalData() { return LocalSaveOf(*this).Save(state_); }

void GameManager::SaveOnQuit() {
    // Written before the post, so the device has its save even if the app ends before the cloud
    // replies.
    SaveLocalData();
    if (IsLoginComplete()) SaveDataOnLine();
}

void GameManager::InitWeather() {
    // Dates the new forecast today, so CheckWeatherGot leaves it alone until the local date
    // changes.
    state_.timeConfigWeather = engine::Clock::Instance().Now();
    state_.weathers = NewPlayer::Weathers();
    state_.isGotWeatherLove = false;
    state_.isGotRewardTv = false;
}

namespace {
// Calendar days from the local date of `from` to that of `to`.
int LocalDaysBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    // Reduces a moment to its local date, whatever the hour: 23:50 to 0:10 the next day counts as
    // 1 day, and 0:10 to 23:50 on the same date as 0. tm counts years from 1900 and months from 0,
    // hence the two additions.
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

// Brings the forecast up to date. Its first entry is the day of the last roll, so as days pass
// entries leave at the front and new ones join at the end. The daily rewards and the cats' games
// are renewed in the same step.
void GameManager::CheckWeatherGot() {
    auto& random = engine::Random::Instance();
    const auto newDay = [&random] { return static_cast<WeatherType>(random.Range(0, kWeatherTypeCount)); };
    std::vector<WeatherType>& weathers = state_.weathers;
    // A saved forecast of another length (an edited or damaged save) would
    // leave the window without days: it keeps what it has and is filled up.
    if (weathers.size() != kForecastDays) {
        engine::Log::Info("The saved forecast had " + std::to_string(weathers.size()) + " days instead of " +
                          std::to_string(kForecastDays) + ": it is filled up with new days or cut");
        // Cuts the days furthest ahead and keeps those at the front.
        if (weathers.size() > kForecastDays) weathers.resize(kForecastDays);
        while (weathers.size() < kForecastDays) weathers.push_back(newDay());
    }
    // The same day, or the clock went back: the last roll and the rewards
    // taken, as loaded, stand, so a clock turned back and forth cannot pay
    // today's rewards twice; the forecast rolls again once the date passes
    // that of the last roll.
    const TimePoint now = engine::Clock::Instance().Now();
    const int days = LocalDaysBetween(state_.timeConfigWeather, now);
    if (days <= 0) return;
    state_.videoCount = 0;
    state_.isGotWeatherLove = false;
    state_.isGotRewardTv = false;
    // After 2 days the first 2 entries go and 2 new ones are drawn, so what was forecast for today
    // is now first. After a gap longer than the forecast the limit keeps the erase within the
    // list, and all its days are drawn anew.
    const auto dropped = static_cast<std::ptrdiff_t>(std::min<size_t>(static_cast<size_t>(days), kForecastDays));
    weathers.erase(weathers.begin(), weathers.begin() + dropped);
    while (weathers.size() < kForecastDays) weathers.push_back(newDay());
    // Moved only when the forecast rolls, so a second load on the same date finds 0 days and
    // resets nothing.
    state_.timeConfigWeather = now;
    for (PlayerCat& cat : state_.playerUnlockCat) {
        cat.game.miniGameIndexs = DrawHouseCatMiniGames();
    }
}

void GameManager::ValidateBentoConfig() {
    isCanRewardBento = state_.bentoConfig.Validate(engine::Clock::Instance().Now());
}

namespace {
// The visitor places as the save's records ask for them.
VisitorPlaceCheck VisitorPlaceCheckOf(const VisitorPlaces& places) {
    // Holds `places` by reference, so the check must not be used after the manager's settings are
    // gone.
    return [&places](AreaType area, int itemType, int itemIndex, VisitorType visitor) {
        return places.CheckHasStateForVisitor(area, itemType, itemIndex, visitor);
    };
}
}  // namespace

void GameManager::UpdateGameStateAfterOffline() {
    OfflineProgress::Sources sources;
    if (scene) sources = scene->OfflineSources();
    // Set after the scene's sources are taken over, because that assignment would replace it.
    // Without a scene the other sources keep their defaults.
    sources.checkHasStateForVisitor = VisitorPlaceCheckOf(settings_.visitorPlaces);
    try {
        OfflineProgress::Run(state_, OfflineProgress::ElapsedSeconds(state_.lastTimeQuit, engine::Clock::Instance().Now()),
                             sources);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("The time away was not worked out, the house stays as it was saved: ") +
                           e.what());
    }
}

// Records the item twice, as an equipped possession and on the map slot `putIndex`. A slot the map
// does not have makes at() throw std::out_of_range.
void GameManager::AddLoungeItem(LoungeItemType type, int index, int putIndex) {
    state_.loungeItems.push_back({type, index, ItemState::Equipped});
    state_.map.items.at(static_cast<size_t>(putIndex)) = LoungeMapItem{true, type, index, putIndex};
}

void GameManager::AddOnFirst() {
    // The numbers are the item's index and its slot: the sofa is item 1 in slot 17. That is the
    // highest slot used here, so the lounge map must already have at least 18.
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
    // Three counts, as many as the games drawn on the next line.
    cat.game.timeCounts = {480, 480, 480};
    cat.game.miniGameIndexs = DrawHouseCatMiniGames();
    state_.playerUnlockCat.push_back(std::move(cat));
}

// Furnishes the house for the chosen characters, adds the first cat and the gift, and saves it all
// at once. The result tells whether that save succeeded; the state in memory is changed either
// way.
bool GameManager::MoveIn(catnook::PlayerCharacterInfo characters, int giftHearts) {
    state_.playerCharacterInfo = std::move(characters);
    state_.isConfigCharacter = true;
    AddOnFirst();
    AddFirstCat();
    // Goes through the setter so that the heart counter shows the gift.
    PlayerHeart(state_.playerHeart + giftHearts);
    const bool saved = LocalSaveOf(*this).Save(state_, {SaveKeys::IsConfigCharacter, SaveKeys::PlayerCharacter});
    if (IsLoginComplete())
        onPostEntries.Invoke({{std::string(SaveKeys::IsConfigCharacter), "1"},
                              {std::string(SaveKeys::PlayerCharacter),
                               engine::DumpJson(engine::Json(state_.playerCharacterInfo))}});
    return saved;
}

void GameManager::AddVisitor(VisitorType visitorType) {
    GuestRecords::AddVisitor(state_, visitorType, VisitorPlaceCheckOf(settings_.visitorPlaces));
}

void GameManager::RemoveVisitor(AreaType area, int itemType, int itemIndex) {
    GuestRecords::RemoveVisitor(state_, area, itemType, itemIndex);
}

// Takes the visitor away by kind, where the overload above goes by the place.
void GameManager::RemoveVisitor(VisitorType visitorType) { GuestRecords::RemoveVisitor(state_, visitorType); }

void GameManager::RemoveWildCat(AreaType area, int itemType, int itemIndex) {
    GuestRecords::RemoveWildCat(state_, area, itemType, itemIndex);
}

bool GameManager::IsVisitorInHere(AreaType area, int itemType, int itemIndex) const {
    return GuestRecords::IsVisitorInHere(state_, area, itemType, itemIndex);
}

bool GameManager::IsWildCatInHere(AreaType area, int itemType, int itemIndex) const {
    return GuestRecords::IsWildCatInHere(state_, area, itemType, itemIndex);
}

bool GameManager::IsDuplicateItemVisitor(int itemType, int itemIndex) const {
    return GuestRecords::IsDuplicateItemVisitor(state_, itemType, itemIndex);
}

// Stores the value before announcing it, so a listener that reads the state sees the new number.
// It announces an unchanged value too, which the load paths rely on. No limit is applied: the
// caller checks that the hearts suffice.
void GameManager::PlayerHeart(int value) {
    state_.playerHeart = value;
    onHeartChanged.Invoke(value);
}

void GameManager::TutorialCheck(catnook::TutorialCheck value) {
    state_.tutorialCheck = value;
    try {
        // Written at once instead of with the next save. If that fails, the new value still stands
        // in memory and the game goes on.
        LocalSaveOf(*this).WriteNow(state_, {SaveKeys::IsTutCheck});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IsTutCheck was not written: ") + e.what());
    }
}

void GameManager::PlayerCharacterInfo(catnook::PlayerCharacterInfo value) {
    state_.playerCharacterInfo = std::move(value);
    state_.isConfigCharacter = true;
    try {
        // Both keys or neither: a choice without its characters would not load.
        LocalSaveOf(*this).WriteNow(state_, {SaveKeys::IsConfigCharacter, SaveKeys::PlayerCharacter});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerCharacter was not written: ") + e.what());
    }
    // Posts the choice even if the local write failed. PostEntries does nothing without a
    // completed login.
    PostEntries({{std::string(SaveKeys::IsConfigCharacter), "1"},
                 {std::string(SaveKeys::PlayerCharacter), engine::DumpJson(engine::Json(state_.playerCharacterInfo))}});
}

}  // namespace catnook
