/*
 * Reads the dishes and the box designs, where an entry's place in its list is the index other code
 * uses to find it. Guards are nested: a bad dish is dropped without losing its group, and a bad
 * group without losing the others. A dropped entry moves those after it forward, so indices match
 * the file only when the reader has no problems.
 */
#include "game/cooking/CookingContentLoader.h"

#include <string>

#include "game/common/EnumNames.h"

namespace catnook {

FoodData ReadFoodData(const ContentReader& reader) {
    FoodData foods;
    if (!reader.Parsed()) return foods;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"_note", "data"});
        const auto data = root.Field("data");
        const auto groups = data.Items();
        for (size_t k = 0; k < groups.size(); ++k) {
            reader.Guard([&] {
                const auto& g = groups[k];
                g.ExpectKeys({"groupName", "foodType", "foods"});
                FoodGroup group;
                group.groupName = g.Field("groupName").String();
                const auto type = g.Field("foodType");
                // The type has to equal the group's place: the second group, k = 1, must have type
                // 1. A mismatch is reported without throwing, so the group's dishes are still
                // checked.
                group.foodType = type.Enum<FoodType>();
                // The popup finds a compartment's group by its place.
                if (static_cast<size_t>(group.foodType) != k)
                    type.Report("group " + std::to_string(k) + " must be of food type " + std::to_string(k));
                const auto dishes = g.Field("foods");
                for (const auto& n : dishes.Items()) {
                    reader.Guard([&] {
                        n.ExpectKeys({"foodName", "icon", "heartReward", "cost", "isHaveToPlayGame"});
                        FoodInfo food;
                        food.foodName = n.Field("foodName").String();
                        food.icon = n.Field("icon").Sprite();
                        food.heartReward = n.Field("heartReward").Int(0);
                        food.cost = n.Field("cost").Int(0);
                        food.isHaveToPlayGame = n.BoolOr("isHaveToPlayGame", false);
                        group.foods.push_back(std::move(food));
                    });
                }
                // Also reached when the group listed dishes but each of them was refused.
                if (group.foods.empty()) dishes.Report("a compartment needs at least one dish");
                foods.data.push_back(std::move(group));
            });
        }
        // Counts the groups in the file, not those that were read, so a group dropped for its own
        // fault does not add a misleading count problem.
        if (groups.size() != static_cast<size_t>(FoodData::kGroupCount))
            data.Report("needs 3 groups (main dish, side dish, dessert), found " + std::to_string(groups.size()));
    });
    return foods;
}

BentoData ReadBentoData(const ContentReader& reader) {
    BentoData bentos;
    if (!reader.Parsed()) return bentos;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"_note", "data"});
        const auto data = root.Field("data");
        for (const auto& n : data.Items()) {
            reader.Guard([&] {
                n.ExpectKeys({"icon", "nap_Icon", "bentoName", "cost"});
                BentoInfo info;
                info.icon = n.Field("icon").Sprite();
                info.nap_Icon = n.Field("nap_Icon").Sprite();
                info.bentoName = n.Field("bentoName").String();
                info.cost = n.Field("cost").Int(0);
                // Appended only when all fields were read, so no half-filled design enters the
                // list.
                bentos.data.push_back(std::move(info));
            });
        }
        // A new player owns and uses design 0.
        if (bentos.data.empty()) data.Report("needs at least one box design");
    });
    return bentos;
}

}  // namespace catnook
