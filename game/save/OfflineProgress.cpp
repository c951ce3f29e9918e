#include "game/save/OfflineProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/Config.h"
#include "game/save/PlayerState.h"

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

int FullTime(const PlayerCat& cat, const std::vector<int>& foodFullTimes) {
    if (cat.foodIndex >= 0 && cat.foodIndex < static_cast<int>(foodFullTimes.size()))
        return foodFullTimes[static_cast<size_t>(cat.foodIndex)];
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
void AddPlaces(std::vector<OfflineProgress::Temp>& places, const PlayerState& state, AreaType area,
               const std::vector<MapItem<ItemType>>& slots, const std::vector<ItemType>& liked) {
    if (liked.empty()) return;
    for (const MapItem<ItemType>& slot : slots) {
        const int type = static_cast<int>(slot.type);
        const bool isLiked = std::find(liked.begin(), liked.end(), slot.type) != liked.end();
        if (slot.isHasItem && isLiked && !GuestRecords::IsWildCatInHere(state, area, type, slot.itemIndex))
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

void OfflineProgress::UpdateCat(PlayerCat& cat, int seconds, const std::vector<int>& foodFullTimes,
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
            cat.timeCount = ClampToInt(FullTime(cat, foodFullTimes) - (-left) / 5);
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

void OfflineProgress::Run(PlayerState& state, int seconds, const Sources& sources) {
    if (seconds < 0) {
        engine::Log::Info("OfflineProgress: the clock went back " + std::to_string(-static_cast<int64_t>(seconds)) +
                          " s since the last save; no time has passed");
        seconds = 0;
    }
    engine::Log::Info("OfflineProgress: " + std::to_string(seconds) + " s away");

    // Bowls and cats on copies: a cat in an unknown state stops the update
    // before anything in the house has changed.
    std::vector<FoodInMapItem> bowls = state.foodFloor.items;
    std::vector<PlayerCat> cats = state.playerUnlockCat;
    UpdateBowls(bowls, seconds);
    for (PlayerCat& cat : cats) UpdateCat(cat, seconds, sources.foodFullTimes, bowls);
    state.foodFloor.items = std::move(bowls);
    state.playerUnlockCat = std::move(cats);

    AgeGuests(state.playerVisitorData.data, seconds);
    AgeGuests(state.playerWildCatData.data, seconds);
    for (PlayerCat& cat : state.playerUnlockCat)
        for (int& cooldown : cat.game.timeCounts) cooldown = Minus(cooldown, seconds);

    const auto garden = static_cast<size_t>(AreaType::Garden);
    const bool isGardenUnlocked = garden < state.areas.size() && state.areas[garden].state == AreaState::Unlock;
    // One chance per guest, however long the absence.
    if (!isGardenUnlocked || seconds < kArrivalSeconds) return;
    AddVisitors(state, sources);
    AddWildCats(state, sources);
}

void OfflineProgress::AddVisitors(PlayerState& state, const Sources& sources) {
    if (!sources.getNoHasInMap) return;
    for (VisitorType type : sources.getNoHasInMap()) {
        if (type == VisitorType::Monkey && engine::Random::Instance().Value() < kMonkeyAtDoorChance) {
            PlayerVisitorInfo monkey;
            monkey.type = VisitorType::Monkey;
            monkey.areaType = AreaType::Main;
            monkey.isOnItem = false;
            monkey.timeCount = Config::VisitorTime;
            state.playerVisitorData.data.push_back(monkey);
            continue;
        }
        GuestRecords::AddVisitor(state, type, sources.checkHasStateForVisitor);
    }
}

void OfflineProgress::AddWildCats(PlayerState& state, const Sources& sources) {
    if (!sources.getNotHasWildCat) return;
    auto& random = engine::Random::Instance();
    for (const WildCatChance& wildCat : sources.getNotHasWildCat()) {
        if (random.Value() >= wildCat.probabilityExist) continue;
        std::vector<Temp> places;
        AddPlaces(places, state, AreaType::Main, state.map.items, wildCat.loungeItemTypes);
        AddPlaces(places, state, AreaType::Garden, state.garden.items, wildCat.gardenItemTypes);
        AddPlaces(places, state, AreaType::Bedroom, state.bedroom.items, wildCat.bedroomItemTypes);
        AddPlaces(places, state, AreaType::Rooftop, state.rooftop.items, wildCat.rooftopItemTypes);
        if (places.empty()) continue;
        const int pick = random.Range(0, static_cast<int>(places.size()));
        engine::Log::Info("OfflineProgress: wild cat " + std::to_string(wildCat.index) + " takes place " +
                          std::to_string(pick) + " of " + std::to_string(places.size()));
        const Temp& place = places[static_cast<size_t>(pick)];
        PlayerWildCatInfo record;
        record.catIndex = wildCat.index;
        record.timeCount = Config::BaseTimeWildCatMove;
        record.areaType = static_cast<AreaType>(place.areaType);
        record.itemType = place.itemType;
        record.itemIndex = place.itemIndex;
        const auto& games = Config::MiniGameForWildCat;
        record.miniGameIndex = games[static_cast<size_t>(random.Range(0, static_cast<int>(games.size())))];
        // In the list at once, so the next wild cat finds this place taken.
        state.playerWildCatData.data.push_back(record);
    }
}

}  // namespace catnook
