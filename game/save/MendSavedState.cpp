/*
 * Checks a loaded state against the sizes of the content and repairs it in place, field by field.
 * A single index that is out of range becomes 0, while a list entry that names missing content is
 * dropped. Each repair adds a line under the save key of its item, and LocalSave logs these lines
 * and writes the state back when there are some. A second run with the same bounds finds nothing
 * left to mend.
 */
#include "game/save/MendSavedState.h"

#include <algorithm>
#include <set>

#include "game/save/NewPlayer.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveKeys.h"

namespace catnook {

namespace {

// A count of 0 or less turns the check off, so content of unknown size costs the player nothing.
// With a count of 5, the indexes 0 to 4 pass and -1 and 5 are outside; with a count of 0 even -1
// passes.
bool Outside(int index, int count) { return count > 0 && (index < 0 || index >= count); }

void MendPattern(std::vector<std::string>& lines, std::string_view key, int& index, int count) {
    if (!Outside(index, count)) return;
    // The line is built before the index is reset, so that it shows the refused value.
    lines.push_back(std::string(key) + ": pattern " + std::to_string(index) + " is not in the content, taken as 0");
    index = 0;
}

// Drops the entries `bad` turns down, saying how many and why.
template <class T, class Bad>
void DropWhere(std::vector<std::string>& lines, std::string_view key, std::vector<T>& list, std::string_view why,
               Bad bad) {
    // The size before the removal gives the number for the log: 5 entries before and 3 after read
    // as "dropped 2". The entries that stay keep their order.
    const size_t before = list.size();
    std::erase_if(list, bad);
    if (list.size() != before)
        lines.push_back(std::string(key) + ": dropped " + std::to_string(before - list.size()) + " " +
                        std::string(why));
}

}  // namespace

std::vector<std::string> MendSavedState(PlayerState& state, const SaveBounds& bounds) {
    namespace k = SaveKeys;
    std::vector<std::string> lines;
    if (state.playerHeart < 0) {
        lines.push_back(std::string(k::PlayerHeart) + ": " + std::to_string(state.playerHeart) + " hearts, taken as 0");
        state.playerHeart = 0;
    }

    // The three floors share one pattern count, and the two walls share another.
    MendPattern(lines, k::PlayerFloorPattern, state.playerCurFloorIndex, bounds.floorPatterns);
    MendPattern(lines, k::BedroomFloorIndex, state.playerBedroomFloorIndex, bounds.floorPatterns);
    MendPattern(lines, k::RoofTopFloorIndex, state.playerRooftopFloorIndex, bounds.floorPatterns);
    MendPattern(lines, k::PlayerWallPattern, state.playerCurWallIndex, bounds.wallPatterns);
    MendPattern(lines, k::BedroomWallIndex, state.playerBedroomWallIndex, bounds.wallPatterns);
    DropWhere(lines, k::PlayerUnlockFloors, state.playerUnlockFloors, "patterns not in the content",
              [&](int i) { return Outside(i, bounds.floorPatterns); });
    DropWhere(lines, k::PlayerUnlockWalls, state.playerUnlockWalls, "patterns not in the content",
              [&](int i) { return Outside(i, bounds.wallPatterns); });

    DropWhere(lines, k::PlayerUnlockCat, state.playerUnlockCat, "cats not in the content",
              [&](const PlayerCat& cat) { return Outside(cat.catIndex, bounds.cats); });
    std::set<int> kept;
    // insert reports false for an index it has seen, so of the cats 3, 1, 3 the first two stay.
    // The set is captured by reference because erase_if may copy the predicate, and the copies
    // must share it.
    DropWhere(lines, k::PlayerUnlockCat, state.playerUnlockCat, "copies of cats kept already",
              [&](const PlayerCat& cat) { return !kept.insert(cat.catIndex).second; });
    for (PlayerCat& cat : state.playerUnlockCat) {
        // The food floor has a fixed 11 slots, so 10 is kept and 11 becomes 0. This check does not
        // depend on the bounds.
        if (!Outside(cat.putIndex, NewPlayer::kFoodFloorSlots)) continue;
        lines.push_back(std::string(k::PlayerUnlockCat) + ": cat " + std::to_string(cat.catIndex) + " ate at slot " +
                        std::to_string(cat.putIndex) + ", taken as 0");
        cat.putIndex = 0;
    }

    std::set<int> owned;
    // The range test comes first, so an index that is not in the content never enters the set.
    DropWhere(lines, k::PlayerUnlockBowl, state.playerUnlockBowl, "bowls not in the content or owned twice",
              [&](int i) { return Outside(i, bounds.bowls) || !owned.insert(i).second; });
    DropWhere(lines, k::PlayerBowlItemData, state.bowlFoodItems, "bowls not in the content",
              [&](const PlayerBowlFoodItem& bowl) { return Outside(bowl.bowlIndex, bounds.bowls); });
    for (size_t slot = 0; slot < state.foodFloor.items.size(); ++slot) {
        FoodInMapItem& item = state.foodFloor.items[slot];
        const std::string where = std::string(k::FoodFloorData) + ": slot " + std::to_string(slot);
        // A slot's position in the list is its identity, and putIndex must repeat it.
        if (item.putIndex != static_cast<int>(slot)) {
            lines.push_back(where + " said it was slot " + std::to_string(item.putIndex) + ", taken as its own");
            item.putIndex = static_cast<int>(slot);
        }
        // Without a bowl the stored bowlIndex is not looked at.
        if (item.isHasBowl && Outside(item.bowlIndex, bounds.bowls)) {
            lines.push_back(where + " held bowl " + std::to_string(item.bowlIndex) +
                            ", not in the content: the bowl and its food are taken off");
            item = FoodInMapItem{};
            // The fresh item starts with putIndex 0, so the position is set again: slot 4 with a
            // missing bowl ends up empty but still says 4.
            item.putIndex = static_cast<int>(slot);
        }
    }
    return lines;
}

}  // namespace catnook
