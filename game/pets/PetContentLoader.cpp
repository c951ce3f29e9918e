/*
 * Reads the pets content, cats, bowls, foods and strays, from parsed JSON into typed lists and
 * checks it on the way. A reader function hands ReadEntries a function for one entry; ReadEntries
 * opens the outer object, guards the reading and checks the minimum count. Problems are reported
 * on the node they concern. Checks that span several entries, such as an index used twice, rest on
 * a set local to the reader function, so nothing is shared between two calls.
 */
#include "game/pets/PetContentLoader.h"

#include <set>

#include "game/common/Config.h"

namespace catnook {
namespace {

// Every pets file is {"data": [...]}; each entry is read on its own so one
// broken entry does not hide the others.
template <class Info, class F>
std::vector<Info> ReadEntries(const ContentReader& reader, size_t atLeast, const char* what, F read) {
    // Entries keep the order of the file. One whose read throws is never appended, so those after
    // it move up a place.
    std::vector<Info> entries;
    // Without a parsed document there is no root to walk, so the caller gets an empty list.
    if (!reader.Parsed()) return entries;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"data"});
        const auto data = root.Field("data");
        for (const auto& entry : data.Items())
            reader.Guard([&] { entries.push_back(read(entry)); });
        // Counts what the file lists, not what was read: with three entries of which one is
        // broken, the count is still three, and the broken one does not also cause a report of too
        // few.
        if (data.Items().size() < atLeast)
            data.Report("needs at least " + std::to_string(atLeast) + " " + what + ", found " +
                        std::to_string(data.Items().size()));
    });
    return entries;
}

// A stray may leave a condition out, which gives an empty itemTypes. Once the key is there, its
// itemTypes list is read as a required field.
template <class ItemType>
WildCatCondition<ItemType> ReadCondition(const ContentNode& stray, std::string_view key) {
    WildCatCondition<ItemType> condition;
    const auto node = stray.OptionalField(key);
    if (!node) return condition;
    node->ExpectKeys({"itemTypes"});
    for (const auto& type : node->Field("itemTypes").Items()) condition.itemTypes.push_back(type.Enum<ItemType>());
    return condition;
}

}  // namespace

CatData ReadCatData(const ContentReader& reader) {
    // Lives outside the entry function so that each cat is compared with those read before it.
    std::set<int> indexes;
    CatData cats;
    cats.data = ReadEntries<CatInfo>(reader, 1, "cat", [&](const ContentNode& n) {
        n.ExpectKeys({"catName", "index"});
        CatInfo cat;
        const auto name = n.Field("catName");
        cat.catName = name.String();
        if (cat.catName.empty()) name.Report("a cat needs a name");
        const auto index = n.Field("index");
        cat.index = index.Int(0);
        // insert returns false in second when the index is already in the set: of two cats with
        // index 4, the later one is reported.
        if (!indexes.insert(cat.index).second)
            index.Report("another cat already has index " + std::to_string(cat.index));
        return cat;
    });
    return cats;
}

CatBowlData ReadCatBowlData(const ContentReader& reader) {
    CatBowlData bowls;
    bowls.data = ReadEntries<BowlInfo>(reader, CatBowlData::kNewPlayerBowls, "bowls", [](const ContentNode& n) {
        n.ExpectKeys({"bowlName", "icon", "catFoodType", "foodPosition", "cost"});
        BowlInfo bowl;
        bowl.bowlName = n.Field("bowlName").String();
        bowl.icon = n.Field("icon").Sprite();
        bowl.catFoodType = n.Field("catFoodType").Enum<CatFoodType>();
        bowl.foodPosition = n.Field("foodPosition").Vector();
        bowl.cost = n.Field("cost").Int(0);
        return bowl;
    });
    return bowls;
}

CatFoodData ReadCatFoodData(const ContentReader& reader) {
    CatFoodData foods;
    // The food popup addresses foods by their place in this list, so reordering the file changes
    // which food a kind number means.
    foods.data = ReadEntries<CatFoodInfo>(reader, CatFoodData::kOfferedFoods, "foods", [](const ContentNode& n) {
        n.ExpectKeys({"foodName", "icons", "cost", "iconInShop", "fullTime"});
        CatFoodInfo food;
        const auto name = n.Field("foodName");
        food.foodName = name.String();
        if (food.foodName.empty()) name.Report("a food needs a name");
        const auto icons = n.Field("icons");
        const auto items = icons.Items();
        // The loop below writes food.icons by position, so the counts must agree before it starts;
        // a longer list would run past the end.
        if (items.size() != food.icons.size())
            icons.Fail("needs one sprite per CatFoodType (Circle, Square), found " + std::to_string(items.size()));
        for (size_t i = 0; i < items.size(); ++i) food.icons[i] = items[i].Sprite();
        food.cost = n.Field("cost").Int(0);
        food.iconInShop = n.Field("iconInShop").Sprite();
        food.fullTime = n.Field("fullTime").Int(1);
        return food;
    });
    return foods;
}

WildCatData ReadWildCatData(const ContentReader& reader) {
    std::set<int> indexes;
    WildCatData strays;
    strays.data = ReadEntries<WildCatInfo>(reader, 1, "stray", [&](const ContentNode& n) {
        n.ExpectKeys({"catName", "index", "probabilityExist", "loungeCondition", "gardenCondition", "bedroomCondition",
                      "rooftopCondition"});
        WildCatInfo stray;
        const auto name = n.Field("catName");
        stray.catName = name.String();
        if (stray.catName.empty()) name.Report("a stray needs a name");
        const auto index = n.Field("index");
        stray.index = index.Int(0);
        // The index is taken before the remaining fields are read, so a stray that breaks further
        // down still counts as its holder.
        if (!indexes.insert(stray.index).second)
            index.Report("another stray already has index " + std::to_string(stray.index));
        // Repeats the name and index in catInfo, so it has to follow the reading of both.
        stray.catInfo = {stray.catName, stray.index};
        const auto chance = n.Field("probabilityExist");
        stray.probabilityExist = chance.Float();
        // Both ends are allowed: 0 and 1 pass, 1.2 is reported.
        if (stray.probabilityExist < 0 || stray.probabilityExist > 1)
            chance.Report("a chance must lie within 0..1, found " + std::to_string(stray.probabilityExist));
        stray.loungeCondition = ReadCondition<LoungeItemType>(n, "loungeCondition");
        stray.gardenCondition = ReadCondition<GardenItemType>(n, "gardenCondition");
        stray.bedroomCondition = ReadCondition<BedroomItemType>(n, "bedroomCondition");
        stray.rooftopCondition = ReadCondition<RooftopItemType>(n, "rooftopCondition");
        return stray;
    });
    // The sand yard calls these cats by index: each needs its name here.
    if (!strays.data.empty())
        for (int index : Config::WildCatWhenOpenSandYard)
            if (!strays.Find(index))
                reader.Root().Field("data").Report("the sand yard calls cat " + std::to_string(index) +
                                                   ", which no stray has as its index");
    return strays;
}

}  // namespace catnook
