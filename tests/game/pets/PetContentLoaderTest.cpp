/*
 * Feeds small JSON documents to the pet content readers and checks both the data they return and
 * the problems they report. Bowls, Foods, Cats and Strays each build a fresh valid document. Two
 * tests read these unchanged and expect no problems; a table of broken cases then damages one spot
 * of a copy and expects a problem naming the file, the entry and the reason. Faults are collected
 * in the reader, so each test makes its own readers and asks them for Problems after the read.
 */
#include "game/pets/PetContentLoader.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// Five is the smallest number of bowls the reader accepts, so removing one is enough to break the
// document. Odd entries are Square and the cost is ten times the position: bowl 4 costs 40.
ContentJson Bowls() {
    ContentJson data = ContentJson::array();
    for (int i = 0; i < 5; ++i)
        data.push_back({{"bowlName", "Bowl " + std::to_string(i)}, {"icon", "s/a"},
                        {"catFoodType", i % 2 ? "Square" : "Circle"}, {"foodPosition", {0, 0.1}}, {"cost", 10 * i}});
    return {{"data", data}};
}

// Four foods are the minimum too. Each has two icons, one per food shape, and a fill time that
// differs by position, so food 3 reads back as 5403.
ContentJson Foods() {
    ContentJson data = ContentJson::array();
    for (int i = 0; i < 4; ++i)
        data.push_back({{"foodName", "Food " + std::to_string(i)}, {"icons", {"s/a", "s/b"}}, {"cost", 50},
                        {"iconInShop", "s/c"}, {"fullTime", 5400 + i}});
    return {{"data", data}};
}

// Tofu sits at position 1 but has index 3, so a lookup that used the position instead of the index
// would fail.
ContentJson Cats() { return ContentJson::parse(R"({"data": [{"catName": "Mochi", "index": 0}, {"catName": "Tofu", "index": 3}]})"); }

// Two strays and the sand yard's four.
ContentJson Strays() {
    ContentJson data = ContentJson::array();
    // Mixes the accepted forms: the lounge list gives one kind by name and one by number, and the
    // bedroom list is present but empty.
    data.push_back({{"catName", "Patches"}, {"index", 14}, {"probabilityExist", 0.3},
                    {"loungeCondition", {{"itemTypes", {"Sofa", 11}}}},
                    {"gardenCondition", {{"itemTypes", {"Leu"}}}},
                    {"bedroomCondition", {{"itemTypes", ContentJson::array()}}},
                    {"rooftopCondition", {{"itemTypes", {"Pool"}}}}});
    // Leaves out all four conditions and uses the lowest allowed chance, 0; neither counts as a
    // fault.
    data.push_back({{"catName", "Pebble"}, {"index", 22}, {"probabilityExist", 0}});
    // The four cats the sand yard calls. Their order matters to the broken cases: after the two
    // strays above, position 3 is cat 20, the one that a case erases.
    for (int index : {26, 20, 11, 15})
        data.push_back({{"catName", "Yard " + std::to_string(index)}, {"index", index}, {"probabilityExist", 0.1}});
    return {{"data", data}};
}

TEST(PetContentLoader, ReadsStraysWithTheirLikesAreaByArea) {
    const auto refs = FixtureReferences();
    ContentReader reader("pets/wildcats.json", Strays(), refs);
    const WildCatData strays = ReadWildCatData(reader);
    EXPECT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(strays.data.size(), 6u);
    const WildCatInfo& patches = strays.data[0];
    EXPECT_EQ(patches.catInfo.catName, "Patches");
    EXPECT_EQ(patches.catInfo.index, 14);
    EXPECT_FLOAT_EQ(patches.probabilityExist, 0.3f);
    // The number 11 in the document must arrive as the same value as the enumerator Cay.
    EXPECT_EQ(patches.loungeCondition.itemTypes, (std::vector<LoungeItemType>{LoungeItemType::Sofa, LoungeItemType::Cay}));
    EXPECT_TRUE(patches.IsAttractedBy(AreaType::Main, static_cast<int>(LoungeItemType::Cay)));
    EXPECT_FALSE(patches.IsAttractedBy(AreaType::Main, static_cast<int>(LoungeItemType::KeDeSach)));
    EXPECT_TRUE(patches.IsAttractedBy(AreaType::Garden, static_cast<int>(GardenItemType::Leu)));
    // An empty list attracts nothing, not even for kind 0.
    EXPECT_FALSE(patches.IsAttractedBy(AreaType::Bedroom, 0));
    EXPECT_TRUE(patches.IsAttractedBy(AreaType::Rooftop, static_cast<int>(RooftopItemType::Pool)));
    // The food floor has no condition in the document, so a kind liked in the lounge has no pull
    // there.
    EXPECT_FALSE(patches.IsAttractedBy(AreaType::FoodFloor, static_cast<int>(LoungeItemType::Sofa)));
    // Conditions left out are empty.
    EXPECT_TRUE(strays.data[1].loungeCondition.itemTypes.empty());
    EXPECT_EQ(strays.GetInfo(22).catName, "Pebble");
    // An unknown index gives a default entry instead of an error. Its index is 0, which is also a
    // valid cat index, so the empty name is the clearer sign of a miss.
    EXPECT_EQ(strays.GetInfo(5).catName, "");
    EXPECT_EQ(strays.GetInfo(5).index, 0);
}

TEST(PetContentLoader, ReadsBowlsFoodsAndCats) {
    const auto refs = FixtureReferences();
    ContentReader bowlsReader("pets/bowls.json", Bowls(), refs);
    ContentReader foodsReader("pets/foods.json", Foods(), refs);
    ContentReader catsReader("pets/cats.json", Cats(), refs);
    const auto bowls = ReadCatBowlData(bowlsReader);
    const auto foods = ReadCatFoodData(foodsReader);
    const auto cats = ReadCatData(catsReader);
    for (const ContentReader* r : {&bowlsReader, &foodsReader, &catsReader})
        EXPECT_TRUE(r->Problems().empty()) << testing::Describe(r->Problems());

    ASSERT_EQ(bowls.data.size(), 5u);
    EXPECT_EQ(bowls.data[1].catFoodType, CatFoodType::Square);
    EXPECT_EQ(bowls.data[4].cost, 40);
    EXPECT_EQ(bowls.data[0].foodPosition, engine::Vec2(0.0f, 0.1f));
    ASSERT_EQ(foods.data.size(), 4u);
    EXPECT_EQ(foods.data[3].fullTime, 5403);
    EXPECT_EQ(foods.data[2].foodName, "Food 2");
    // The icons are ordered by CatFoodType, so the second picture belongs to Square.
    EXPECT_EQ(foods.data[0].icons[static_cast<int>(CatFoodType::Square)], "s/b");
    EXPECT_EQ(cats.GetInfo(3).catName, "Tofu");
}

// One damaged document and the problem it must cause. The document is built when the test runs,
// `entry` is the path reported for the fault, and `name` also becomes part of the test's name.
struct BrokenPet {
    const char* name;
    const char* file;
    std::function<ContentJson()> make;
    const char* entry;
    const char* message;
};

// The path reaches as deep as the fault allows: a bad value is named by its own field, a missing
// field by the object that lacks it (data[0] for a cat without index), and a wrong total by the
// list. Of two equal indexes the later one is blamed, hence data[1]. Each case relies on the
// builders' positions and sizes: erasing one of five bowls leaves 4, and erasing one of four foods
// leaves 3.
const BrokenPet kBrokenPets[] = {
    {"bowl sprite missing", "pets/bowls.json", [] { auto j = Bowls(); j["data"][2]["icon"] = "pets/none"; return j; },
     "data[2].icon", "sprite \"pets/none\" is not drawn"},
    {"bowl food shape out of range", "pets/bowls.json", [] { auto j = Bowls(); j["data"][0]["catFoodType"] = 2; return j; },
     "data[0].catFoodType", "CatFoodType 2 is out of range (0..1)"},
    {"too few bowls", "pets/bowls.json", [] { auto j = Bowls(); j["data"].erase(4); return j; },
     "data", "needs at least 5 bowls, found 4"},
    {"food with one picture", "pets/foods.json", [] { auto j = Foods(); j["data"][1]["icons"] = {"s/a"}; return j; },
     "data[1].icons", "one sprite per CatFoodType"},
    {"food that never fills", "pets/foods.json", [] { auto j = Foods(); j["data"][2]["fullTime"] = 0; return j; },
     "data[2].fullTime", "out of range (at least 1)"},
    {"nameless food", "pets/foods.json", [] { auto j = Foods(); j["data"][3]["foodName"] = ""; return j; },
     "data[3].foodName", "a food needs a name"},
    {"too few foods", "pets/foods.json", [] { auto j = Foods(); j["data"].erase(0); return j; },
     "data", "needs at least 4 foods, found 3"},
    {"two cats of one index", "pets/cats.json", [] { auto j = Cats(); j["data"][1]["index"] = 0; return j; },
     "data[1].index", "another cat already has index 0"},
    {"nameless cat", "pets/cats.json", [] { auto j = Cats(); j["data"][0]["catName"] = ""; return j; },
     "data[0].catName", "a cat needs a name"},
    {"cat without index", "pets/cats.json", [] { auto j = Cats(); j["data"][0].erase("index"); return j; },
     "data[0]", "missing required field \"index\""},
    {"two strays of one index", "pets/wildcats.json", [] { auto j = Strays(); j["data"][1]["index"] = 14; return j; },
     "data[1].index", "another stray already has index 14"},
    {"nameless stray", "pets/wildcats.json", [] { auto j = Strays(); j["data"][1]["catName"] = ""; return j; },
     "data[1].catName", "a stray needs a name"},
    {"stray chance above 1", "pets/wildcats.json", [] { auto j = Strays(); j["data"][0]["probabilityExist"] = 1.5; return j; },
     "data[0].probabilityExist", "a chance must lie within 0..1"},
    {"stray liking an unknown kind", "pets/wildcats.json",
     [] { auto j = Strays(); j["data"][0]["gardenCondition"]["itemTypes"][0] = "Sofa"; return j; },
     "data[0].gardenCondition.itemTypes[0]", "unknown GardenItemType \"Sofa\""},
    {"stray condition without its list", "pets/wildcats.json",
     [] { auto j = Strays(); j["data"][0]["rooftopCondition"] = ContentJson::object(); return j; },
     "data[0].rooftopCondition", "missing required field \"itemTypes\""},
    {"sand yard cat without a stray", "pets/wildcats.json", [] { auto j = Strays(); j["data"].erase(3); return j; },
     "data", "the sand yard calls cat 20, which no stray has as its index"},
};

// GoogleTest finds this function through the argument's namespace and prints the case by name in
// failure messages; without it the struct would appear as raw bytes.
void PrintTo(const BrokenPet& c, std::ostream* os) { *os << c.name; }

class BrokenPets : public ::testing::TestWithParam<BrokenPet> {};

TEST_P(BrokenPets, NamesFileAndEntry) {
    const auto& c = GetParam();
    const auto refs = FixtureReferences();
    ContentReader reader(c.file, c.make(), refs);
    const std::string file = c.file;
    // The returned data is dropped because just the problems matter here. The last branch takes
    // whatever file is not named above it, so cases for a further file need a branch of their own
    // or they would be read as cats.
    if (file == "pets/bowls.json") ReadCatBowlData(reader);
    else if (file == "pets/foods.json") ReadCatFoodData(reader);
    else if (file == "pets/wildcats.json") ReadWildCatData(reader);
    else ReadCatData(reader);
    EXPECT_TRUE(HasProblem(reader.Problems(), c.file, c.entry, c.message));
}

// GoogleTest allows only letters, digits and underscores in test names, and they must be unique.
// "two cats of one index" becomes "two_cats_of_one_index", so two case names must differ in more
// than spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenPets, ::testing::ValuesIn(kBrokenPets), [](const auto& info) {
    std::string name = info.param.name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (auto& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
}  // namespace catnook
