#include "game/save/OfflineProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/pets/CatFoodData.h"

namespace catnook {

namespace {

// Within int, so that a long absence or a hand-edited count cannot overflow.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Minus(int value, int64_t amount) { return ClampToInt(static_cast<int64_t>(value) - amount); }

// A full cat whose count has run out: hungry for the rest of the hunger
// time, or already waiting to walk away when that is used up too.
void BecomeHungry(PlayerCat& cat) {
    cat.timeCount = Minus(cat.timeCount, -Config::BaseTimeToWalkAway);
    if (cat.timeCount > 0) {
        cat.state = PlayerCatState::Hungry;
    } else {
        cat.state = PlayerCatState::WaitToWalkAway;
        cat.timeCount = Config::BaseTimeToWait;
    }
}

int FullTime(const PlayerCat& cat, const CatFoodData* foodData) {
    if (foodData && cat.foodIndex >= 0 && cat.foodIndex < static_cast<int>(foodData->data.size()))
        return foodData->data[static_cast<size_t>(cat.foodIndex)].fullTime;
    engine::Log::Error("OfflineProgress: cat " + std::to_string(cat.catIndex) + " ate the unknown food " +
                       std::to_string(cat.foodIndex) + "; it stays full for the time of a new cat");
    return Config::BaseFirstTimeBuy;
}

void EatPortion(std::vector<FoodInMapItem>& bowls, const PlayerCat& cat) {
    if (cat.putIndex < 0 || cat.putIndex >= static_cast<int>(bowls.size())) {
        engine::Log::Error("OfflineProgress: cat " + std::to_string(cat.catIndex) + " ate at the missing bowl slot " +
                           std::to_string(cat.putIndex));
        return;
    }
    FoodInMapItem& bowl = bowls[static_cast<size_t>(cat.putIndex)];
    bowl.foodCount = Minus(bowl.foodCount, 1);
    if (bowl.foodCount <= 0) bowl.isHasFood = false;
}

// Every slot of an area whose piece draws the wild cat and has nobody on it;
// a piece over several slots is a candidate once per slot.
template <class ItemType>
void AddPlaces(std::vector<GameManager::Temp>& places, const GameManager& game, AreaType area,
               const std::vector<MapItem<ItemType>>& slots, const WildCatCondition<ItemType>& condition) {
    if (condition.itemTypes.empty()) return;
    for (const MapItem<ItemType>& slot : slots) {
        const int type = static_cast<int>(slot.type);
        if (slot.isHasItem && condition.Has(type) && !game.IsWildCatInHere(area, type, slot.itemIndex))
            places.push_back({static_cast<int>(area), type, slot.itemIndex});
    }
}

}  // namespace

int OfflineProgress::ElapsedSeconds(TimePoint from, TimePoint to) {
    return ClampToInt(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

void OfflineProgress::UpdateBowls(std::vector<FoodInMapItem>& bowls, int seconds) {
    for (FoodInMapItem& bowl : bowls) {
        if (!bowl.isHasBowl || !bowl.isHasFood) continue;
        bowl.timeExistFood = Minus(bowl.timeExistFood, seconds);
        // The portions left stay as they are: the bowl just has no food.
        if (bowl.timeExistFood <= 0) bowl.isHasFood = false;
    }
}

void OfflineProgress::UpdateCat(PlayerCat& cat, int seconds, const CatFoodData* foodData,
                                std::vector<FoodInMapItem>& bowls) {
    // Away, cats grow hungry five times more slowly, stay hungry ten times
    // longer, and none walks away.
    switch (cat.state) {
        case PlayerCatState::Full:
            cat.timeCount = Minus(cat.timeCount, seconds / 5);
            if (cat.timeCount <= 0) BecomeHungry(cat);
            return;
        case PlayerCatState::Hungry:
            cat.timeCount = Minus(cat.timeCount, seconds / 10);
            if (cat.timeCount <= 0) {
                cat.state = PlayerCatState::WaitToWalkAway;
                cat.timeCount = Config::BaseTimeToWait;
            }
            return;
        case PlayerCatState::Eating: {
            const int64_t left = static_cast<int64_t>(cat.timeCount) - seconds;
            if (left > 0) {
                cat.timeCount = static_cast<int>(left);
                return;
            }
            // The meal ended while away; the rest of the time it was full.
            cat.timeCount = ClampToInt(FullTime(cat, foodData) - (-left) / 5);
            cat.state = PlayerCatState::Full;
            EatPortion(bowls, cat);
            // Exactly 0 stays full: the running game takes it from there.
            if (cat.timeCount < 0) BecomeHungry(cat);
            return;
        }
        case PlayerCatState::WaitToWalkAway:
            return;
    }
    throw std::out_of_range("state: cat " + std::to_string(cat.catIndex) + " has the unknown state " +
                            std::to_string(static_cast<int>(cat.state)));
}

template <class Record>
void OfflineProgress::AgeGuests(std::vector<Record>& guests, int seconds) {
    for (Record& guest : guests) guest.timeCount = Minus(guest.timeCount, seconds);
    std::erase_if(guests, [](const Record& guest) { return guest.timeCount <= 0; });
}

template void OfflineProgress::AgeGuests(std::vector<PlayerVisitorInfo>&, int);
template void OfflineProgress::AgeGuests(std::vector<PlayerWildCatInfo>&, int);

void OfflineProgress::Run(GameManager& game, int seconds, const Sources& sources) {
    if (seconds < 0) {
        engine::Log::Info("OfflineProgress: the clock went back " + std::to_string(-static_cast<int64_t>(seconds)) +
                          " s since the last save; no time has passed");
        seconds = 0;
    }
    engine::Log::Info("OfflineProgress: " + std::to_string(seconds) + " s away");

    // Bowls and cats on copies: a cat in an unknown state stops the update
    // before anything in the house has changed.
    std::vector<FoodInMapItem> bowls = game.FoodFloor().items;
    std::vector<PlayerCat> cats = game.PlayerUnlockCat();
    UpdateBowls(bowls, seconds);
    for (PlayerCat& cat : cats) UpdateCat(cat, seconds, sources.foodData, bowls);
    game.FoodFloor().items = std::move(bowls);
    game.PlayerUnlockCat() = std::move(cats);

    AgeGuests(game.PlayerVisitorData().data, seconds);
    AgeGuests(game.PlayerWildCatData().data, seconds);
    for (PlayerCat& cat : game.PlayerUnlockCat())
        for (int& cooldown : cat.game.timeCounts) cooldown = Minus(cooldown, seconds);

    const auto garden = static_cast<size_t>(AreaType::Garden);
    const bool isGardenUnlocked = garden < game.Areas().size() && game.Areas()[garden].state == AreaState::Unlock;
    // One chance per guest, however long the absence.
    if (!isGardenUnlocked || seconds < kArrivalSeconds) return;
    AddVisitors(game, sources);
    AddWildCats(game, sources);
}

void OfflineProgress::AddVisitors(GameManager& game, const Sources& sources) {
    if (!sources.getNoHasInMap) return;
    for (VisitorType type : sources.getNoHasInMap()) {
        if (type == VisitorType::Monkey && engine::Random::Instance().Value() < kMonkeyAtDoorChance) {
            PlayerVisitorInfo monkey;
            monkey.type = VisitorType::Monkey;
            monkey.areaType = AreaType::Main;
            monkey.isOnItem = false;
            monkey.timeCount = Config::VisitorTime;
            game.PlayerVisitorData().data.push_back(monkey);
            continue;
        }
        game.AddVisitor(type);
    }
}

void OfflineProgress::AddWildCats(GameManager& game, const Sources& sources) {
    if (!sources.getNotHasWildCat) return;
    auto& random = engine::Random::Instance();
    for (const WildCatInfo& wildCat : sources.getNotHasWildCat()) {
        if (random.Value() >= wildCat.probabilityExist) continue;
        std::vector<GameManager::Temp> places;
        AddPlaces(places, game, AreaType::Main, game.Map().items, wildCat.loungeCondition);
        AddPlaces(places, game, AreaType::Garden, game.Garden().items, wildCat.gardenCondition);
        AddPlaces(places, game, AreaType::Bedroom, game.Bedroom().items, wildCat.bedroomCondition);
        AddPlaces(places, game, AreaType::Rooftop, game.Rooftop().items, wildCat.rooftopCondition);
        if (places.empty()) continue;
        const int pick = random.Range(0, static_cast<int>(places.size()));
        engine::Log::Info("OfflineProgress: wild cat " + std::to_string(wildCat.index) + " takes place " +
                          std::to_string(pick) + " of " + std::to_string(places.size()));
        game.temp = places[static_cast<size_t>(pick)];
        PlayerWildCatInfo record;
        record.catIndex = wildCat.index;
        record.timeCount = Config::BaseTimeWildCatMove;
        record.areaType = static_cast<AreaType>(game.temp.areaType);
        record.itemType = game.temp.itemType;
        record.itemIndex = game.temp.itemIndex;
        const auto& games = Config::MiniGameForWildCat;
        record.miniGameIndex = games[static_cast<size_t>(random.Range(0, static_cast<int>(games.size())))];
        // In the list at once, so the next wild cat finds this place taken.
        game.PlayerWildCatData().data.push_back(record);
    }
}

}  // namespace catnook
