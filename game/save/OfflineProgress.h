#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "game/common/Enums.h"
#include "game/save/FoodInMapItem.h"
#include "game/save/GuestRecords.h"
#include "game/save/PlayerCat.h"

namespace catnook {

struct PlayerState;

// What happened in the house while the game was closed, worked out in one
// step from the saved records: food goes off, cats grow hungry or finish
// their meal, guests leave, minigames cool down, and new guests may come.
// It changes records only; the controllers build the house from them later.
class OfflineProgress {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // A wild cat that may come while nobody is home: its index, its chance,
    // and the furniture kinds that draw it, area by area (the authored
    // wild-cat entries, as the offline update reads them).
    struct WildCatChance {
        int index = 0;
        float probabilityExist = 0;
        std::vector<LoungeItemType> loungeItemTypes;
        std::vector<GardenItemType> gardenItemTypes;
        std::vector<BedroomItemType> bedroomItemTypes;
        std::vector<RooftopItemType> rooftopItemTypes;
    };

    // The candidate place of a wild cat while the update picks one.
    struct Temp {
        int areaType = 0;
        int itemType = 0;
        int itemIndex = 0;
    };

    // What the update reads from the rest of the game; an unset part skips
    // the work that needs it (a manager without a scene has none).
    struct Sources {
        // The seconds each cat food keeps a cat full, by food index.
        std::vector<int> foodFullTimes;
        // The visitor types not in the house that won their chance this time.
        std::function<std::vector<VisitorType>()> getNoHasInMap;
        // The wild cats that are neither in the house nor house cats.
        std::function<std::vector<WildCatChance>()> getNotHasWildCat;
        // Where a visitor may sit.
        VisitorPlaceCheck checkHasStateForVisitor;
    };

    // Arrivals need at least this long an absence.
    static constexpr int kArrivalSeconds = 900;
    // A monkey that comes while nobody is home mostly waits at the door.
    static constexpr float kMonkeyAtDoorChance = 0.6f;

    // Whole seconds from `from` to `to`, cut toward zero and kept within int;
    // negative when the clock went back.
    static int ElapsedSeconds(TimePoint from, TimePoint to);

    // The whole update for `seconds` away. A time that ran backwards counts
    // as none: countdowns never grow. Throws std::out_of_range ("state") for
    // a cat whose state is not a PlayerCatState, before any record changes.
    static void Run(PlayerState& state, int seconds, const Sources& sources);

    // Food in the bowls goes off.
    static void UpdateBowls(std::vector<FoodInMapItem>& bowls, int seconds);
    // One house cat's hunger; a meal that ended takes a portion from its bowl.
    // Throws std::out_of_range ("state") for a state outside PlayerCatState.
    static void UpdateCat(PlayerCat& cat, int seconds, const std::vector<int>& foodFullTimes,
                          std::vector<FoodInMapItem>& bowls);
    // Visitors or wild cats stay their time out; those whose time is up leave.
    template <class Record>
    static void AgeGuests(std::vector<Record>& guests, int seconds);

private:
    static void AddVisitors(PlayerState& state, const Sources& sources);
    static void AddWildCats(PlayerState& state, const Sources& sources);
};

}  // namespace catnook
