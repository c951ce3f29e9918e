/*
 * Checks how the area content files are turned into lounge, garden, rooftop and food floor data,
 * and that mistakes in them are reported by file and entry. The fixtures build a small valid JSON
 * document in memory, a ContentReader wraps it, and a Read...Content function returns the content
 * while the reader collects problems and the sprites used. The broken cases each start from the
 * valid lounge, change it and look for the expected problem. Reading does not stop at a mistake,
 * so problems have to be looked at after the read and before the content is relied on.
 */
#include "game/areas/AreaContentLoader.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// Slots are numbered from 0 in order, as the reader demands, so valid slot numbers run from 0 to
// slots - 1. The layer order is 5 times the index, which lets a test recognise a slot: slot 3 has
// 15.
ContentJson MapFixture(const char* name, int slots) {
    ContentJson map = {{"mapName", name}, {"mapPos", ContentJson::array()}};
    for (int i = 0; i < slots; ++i)
        map["mapPos"].push_back({{"index", i}, {"position", {i * 0.5, -1.0}}, {"layerOrder", 5 * i}});
    return map;
}

// Makes one entry for each value of the enum, in enum order, because the reader expects entry i to
// be type i. All the lists are empty, so their lengths agree and the types count as having no
// variants.
template <class ItemType>
ContentJson EmptyTypes(bool winter = false) {
    ContentJson data = ContentJson::array();
    for (auto name : EnumNames<ItemType>::values) {
        ContentJson e = {{"type", name}, {"icons", ContentJson::array()}};
        // Added only on request: the garden requires this field.
        if (winter) e["winterIcons"] = ContentJson::array();
        e["posIds"] = e["bearings"] = e["posCanPuts"] = e["items"] = ContentJson::array();
        data.push_back(e);
    }
    return data;
}

// A small but complete lounge: one sold type (Sofa) with two positions.
ContentJson LoungeFixture() {
    // 24 slots, so 0 to 23 are valid; the broken cases use 24 and -1 as the nearest wrong ones.
    ContentJson lounge = {{"map", MapFixture("Lounge", 24)}, {"data", EmptyTypes<LoungeItemType>()}};
    // Index 2 is Sofa's place in the enum. In the entry, posIds, bearings and posCanPuts run in
    // parallel, one element per position: anchor slot 17 clears 16 to 18 and covers 17 and 16,
    // anchor slot 5 clears and covers only itself. Icons, items, positions and visitorPositions
    // have one element per variant, here one.
    lounge["data"][2] = ContentJson::parse(R"({
      "type": "Sofa",
      "_note": "notes are ignored",
      "icons": ["s/sofa"],
      "posIds": [17, 5],
      "bearings": [{"posIds": [16, 17, 18], "posConfigOnPuts": [17, 16]}, {"posIds": [5], "posConfigOnPuts": [5]}],
      "posCanPuts": [[1.5, -2], [3, 4]],
      "items": [{"itemName": "Cosy sofa", "cost": 300}],
      "humans": [{"mainIndex": 1, "pos": [
          {"orderOverBaseLayer": 2, "male": {"scaleSize": 0.9}, "female": {}},
          {"orderOverBaseLayer": 3, "male": {}, "female": {"isHasWinterDress": true, "winterDress": "s/a"}}]}],
      "positions": [{"isCanMultiCat": true, "states": [{"stateIndex": "lying", "catPosition": [0, 0.4], "orderInLayer": 1},
                                                       {"stateIndex": 0, "catPosition": [0.5, 0.4]}]}],
      "visitorPositions": [{"states": [{"visitorType": "Squirrel", "stateIndex": 2, "catPosition": [0, 1]}]}]
    })");
    // A type may be written by name or by number; the 0 stands for the first type, BanChinh.
    lounge["tabs"] = ContentJson::parse(R"([{"tabName": "Seats", "types": ["Sofa", 0]}])");
    // The floor is left empty and the wall gives one bound, so the remaining bounds come from
    // defaults. The first region is 8 by 0.6 with cells that do not fill its width; the second
    // holds exactly one cell.
    lounge["scene"] = ContentJson::parse(R"({"televisions": ["s/tv0", "s/tv1", "s/tv2"], "floor": {}, "wall": {"minWidth": -3},
      "floorRegions": [{"minWidth": -4, "maxWidth": 4, "minHeight": -2.05, "maxHeight": -1.45,
                        "cellWidth": 2.5, "cellHeight": 0.2, "baseLayerOrder": 30},
                       {"minWidth": 5, "maxWidth": 6, "minHeight": -1, "maxHeight": 0,
                        "cellWidth": 1, "cellHeight": 1, "baseLayerOrder": 12}]})");
    return lounge;
}

// Throws the content away and hands back only the problems, for tests that care about nothing
// else.
std::vector<ContentProblem> ReadLounge(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader("areas/lounge.json", json, refs);
    ReadLoungeContent(reader);
    return reader.Problems();
}

TEST(AreaContentLoader, ReadsAValidLounge) {
    const auto refs = FixtureReferences();
    ContentReader reader("areas/lounge.json", LoungeFixture(), refs);
    const auto lounge = ReadLoungeContent(reader);
    // Fatal, because the checks below index into lists that may be missing after a failed read.
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());

    EXPECT_EQ(lounge.map.Count(), 24);
    EXPECT_EQ(lounge.map.mapPos[3].layerOrder, 15);
    // All types are present, also the ones without variants, so content can be indexed by type.
    ASSERT_EQ(lounge.visualData.data.size(), 26u);
    const auto& sofa = lounge.visualData[LoungeItemType::Sofa];
    EXPECT_EQ(sofa.type, LoungeItemType::Sofa);
    EXPECT_EQ(sofa.icons, std::vector<SpriteName>{"s/sofa"});
    EXPECT_EQ(sofa.bearings[0].posConfigOnPuts, (std::vector<int>{17, 16}));
    EXPECT_EQ(sofa.posCanPuts[0], engine::Vec2(1.5f, -2.0f));
    EXPECT_EQ(sofa.items[0].cost, 300);
    // Not given in the fixture, so this is the default scale.
    EXPECT_FLOAT_EQ(sofa.items[0].scaleSizeInShop, 1.0f);
    EXPECT_EQ(sofa.positions[0].states[0].stateIndex, 1);  // "lying"
    // The second state leaves out orderInLayer and isCanPut, which default to 0 and true.
    EXPECT_EQ(sofa.positions[0].states[1].orderInLayer, 0);
    EXPECT_TRUE(sofa.positions[0].states[1].isCanPut);
    EXPECT_EQ(sofa.visitorPositions[0].states[0].visitorType, VisitorType::Squirrel);
    EXPECT_EQ(sofa.humans[0].mainIndex, 1);
    EXPECT_FLOAT_EQ(sofa.humans[0].pos[0].male.scaleSize, 0.9f);
    EXPECT_EQ(sofa.humans[0].pos[1].female.winterDress, "s/a");
    ASSERT_EQ(lounge.shopData.tabs.size(), 1u);
    EXPECT_EQ(lounge.shopData.tabs[0].types, (std::vector<LoungeItemType>{LoungeItemType::Sofa, LoungeItemType::BanChinh}));
    EXPECT_EQ(lounge.televisions[2], "s/tv2");
    EXPECT_FLOAT_EQ(lounge.floor.maxHeight, 2.5f);  // defaults
    EXPECT_FLOAT_EQ(lounge.wall.minWidth, -3.0f);
    // Sprites are gathered from everywhere in the file, the optional winter dress included, and
    // each name appears once.
    EXPECT_EQ(reader.UsedSprites(), (std::set<std::string>{"s/a", "s/sofa", "s/tv0", "s/tv1", "s/tv2"}));
}

// A region is written as a rectangle of floor; the cats stand on the centres
// of whole cells, and the cells that fit sit in the middle of it.
TEST(AreaContentLoader, FloorRegionsAreCutIntoCentredCells) {
    const auto refs = FixtureReferences();
    ContentReader reader("areas/lounge.json", LoungeFixture(), refs);
    const auto regions = ReadLoungeContent(reader).floorRegions;
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(regions.size(), 2u);
    const CatArea& wide = regions[0];
    // 8 / 2.5 is 3.2, so 3 whole cells fit and take 7.5 units. The 0.5 left over is split evenly,
    // which puts the first cell's edge at -3.75 and its centre at -2.5: minWidth is a centre here,
    // not an edge.
    EXPECT_EQ(wide.maxWidthCount, 3);  // 7.5 of the 8 units, a quarter cell spare on each side
    // Plain truncation could turn a quotient just below 3 into 2 and lose a row. With 3 rows
    // nothing is left over, so the first centre is half a cell up, at -2.05 + 0.1 = -1.95.
    EXPECT_EQ(wide.maxHeightCount, 3);  // 0.6 / 0.2, though neither is exact in binary
    EXPECT_FLOAT_EQ(wide.minWidth, -2.5f);
    EXPECT_FLOAT_EQ(wide.minHeight, -1.95f);
    EXPECT_FLOAT_EQ(wide.cellWidth, 2.5f);
    EXPECT_FLOAT_EQ(wide.cellHeight, 0.2f);
    EXPECT_EQ(wide.baseLayerOrder, 30);
    const CatArea& single = regions[1];  // one cell exactly as big as its region
    EXPECT_EQ(single.CellCount(), 1);
    // The centre of 5..6; likewise -0.5 is the centre of -1..0.
    EXPECT_FLOAT_EQ(single.minWidth, 5.5f);
    EXPECT_FLOAT_EQ(single.minHeight, -0.5f);
}

// One way to spoil the valid lounge, and the problem that must be reported for it.
struct BrokenCase {
    const char* name;
    // Edits the document in place; it gets a fresh LoungeFixture, so cases cannot affect each
    // other.
    std::function<void(ContentJson&)> breakIt;
    // The path of the entry at fault. Elements of "data" are named by the type that belongs at
    // that index, whatever the entry itself says: data[3] claiming to be "Sofa" is reported under
    // data[KeDeTiVi]. A mistake about the document as a whole has an empty path.
    const char* entry;
    // May be just a part of the reported text, as in "not drawn" or "out of range".
    const char* message;
};

// A row may cause more problems than the one it names: listing slot 17 twice, for example, leaves
// the second bearing with footprint 5, which no longer holds its anchor. Only the named problem is
// looked for. Indexes into "data" and the numbers in the messages follow from LoungeFixture, such
// as 24 slots, two positions, one sofa variant and two seats, so a change there has to be carried
// over to these rows.
const BrokenCase kBrokenLounges[] = {
    {"slot outside the map", [](ContentJson& j) { j["data"][2]["posIds"][1] = 24; },
     "data[Sofa].posIds[1]", "slot 24 is outside the map (0..23)"},
    {"cleared slot outside the map", [](ContentJson& j) { j["data"][2]["bearings"][0]["posIds"][0] = -1; },
     "data[Sofa].bearings[0].posIds[0]", "slot -1 is outside the map"},
    {"footprint without its anchor", [](ContentJson& j) { j["data"][2]["bearings"][0]["posConfigOnPuts"] = {16}; },
     "data[Sofa].bearings[0].posConfigOnPuts", "footprint does not contain its anchor slot 17"},
    {"footprint beyond the cleared slots", [](ContentJson& j) { j["data"][2]["bearings"][0]["posIds"] = {17}; },
     "data[Sofa].bearings[0].posConfigOnPuts[1]", "footprint slot 16 is not in the cleared posIds"},
    {"bearings shorter than posIds", [](ContentJson& j) { j["data"][2]["bearings"].erase(1); },
     "data[Sofa].bearings", "has 1 entries but posIds has 2"},
    {"posCanPuts longer than posIds", [](ContentJson& j) { j["data"][2]["posCanPuts"].push_back({0, 0}); },
     "data[Sofa].posCanPuts", "has 3 entries but posIds has 2"},
    {"slot listed twice", [](ContentJson& j) { j["data"][2]["posIds"][1] = 17; },
     "data[Sofa].posIds[1]", "slot 17 is listed twice"},
    {"missing sprite", [](ContentJson& j) { j["data"][2]["icons"][0] = "lounge/nope"; },
     "data[Sofa].icons[0]", "sprite \"lounge/nope\" is not drawn"},
    {"missing optional sprite", [](ContentJson& j) { j["data"][2]["humans"][0]["pos"][0]["male"]["mainSp"] = "s/x"; },
     "data[Sofa].humans[0].pos[0].male.mainSp", "not drawn"},
    {"items not one per variant", [](ContentJson& j) { j["data"][2]["items"].push_back(j["data"][2]["items"][0]); },
     "data[Sofa].items", "has 2 entries but the type has 1 variants"},
    {"cat places not one per variant", [](ContentJson& j) { j["data"][2]["positions"].push_back(j["data"][2]["positions"][0]); },
     "data[Sofa].positions", "leave it empty or give one per variant"},
    {"enum number out of range", [](ContentJson& j) { j["tabs"][0]["types"][1] = 26; },
     "tabs[0].types[1]", "LoungeItemType 26 is out of range (0..25)"},
    {"negative enum number", [](ContentJson& j) { j["data"][2]["visitorPositions"][0]["states"][0]["visitorType"] = -1; },
     "data[Sofa].visitorPositions[0].states[0].visitorType", "VisitorType -1 is out of range"},
    {"unknown enum name", [](ContentJson& j) { j["data"][2]["visitorPositions"][0]["states"][0]["visitorType"] = "Dragon"; },
     "data[Sofa].visitorPositions[0].states[0].visitorType", "unknown VisitorType \"Dragon\""},
    {"unknown cat pose", [](ContentJson& j) { j["data"][2]["positions"][0]["states"][0]["stateIndex"] = "dancing"; },
     "data[Sofa].positions[0].states[0].stateIndex", "unknown cat pose \"dancing\""},
    {"cat pose number out of range", [](ContentJson& j) { j["data"][2]["positions"][0]["states"][1]["stateIndex"] = 5; },
     "data[Sofa].positions[0].states[1].stateIndex", "out of range"},
    {"missing required field", [](ContentJson& j) { j["data"][2].erase("items"); },
     "data[Sofa]", "missing required field \"items\""},
    {"wrong type", [](ContentJson& j) { j["map"]["mapPos"][3]["layerOrder"] = "front"; },
     "map.mapPos[3].layerOrder", "expected a whole number, found a string"},
    {"fraction where a whole number belongs", [](ContentJson& j) { j["data"][2]["items"][0]["cost"] = 2.5; },
     "data[Sofa].items[0].cost", "expected a whole number"},
    {"negative price", [](ContentJson& j) { j["data"][2]["items"][0]["cost"] = -1; },
     "data[Sofa].items[0].cost", "out of range"},
    {"vector with three numbers", [](ContentJson& j) { j["data"][2]["posCanPuts"][0] = {1, 2, 3}; },
     "data[Sofa].posCanPuts[0]", "expected a vector [x, y]"},
    {"slot numbered out of place", [](ContentJson& j) { j["map"]["mapPos"][4]["index"] = 7; },
     "map.mapPos[4].index", "must have index 4"},
    {"type out of order", [](ContentJson& j) { j["data"][3]["type"] = "Sofa"; },
     "data[KeDeTiVi].type", "entry 3 must be type KeDeTiVi"},
    {"a type missing", [](ContentJson& j) { j["data"].erase(25); },
     "data", "needs one entry per LoungeItemType (26), found 25"},
    {"unknown field", [](ContentJson& j) { j["data"][2]["icon"] = "s/sofa"; },
     "data[Sofa].icon", "unknown field"},
    {"seat group without seats", [](ContentJson& j) { j["data"][2]["humans"][0]["pos"] = ContentJson::array(); },
     "data[Sofa].humans[0].pos", "needs at least one seat"},
    {"main seat out of range", [](ContentJson& j) { j["data"][2]["humans"][0]["mainIndex"] = 2; },
     "data[Sofa].humans[0].mainIndex", "seat 2 does not exist (2 seats)"},
    {"winter dress flag without a dress", [](ContentJson& j) { j["data"][2]["humans"][0]["pos"][1]["female"].erase("winterDress"); },
     "data[Sofa].humans[0].pos[1].female", "no winterDress"},
    {"two tabs of one name", [](ContentJson& j) { j["tabs"].push_back(j["tabs"][0]); },
     "tabs[1].tabName", "another tab is already named \"Seats\""},
    {"type twice in a tab", [](ContentJson& j) { j["tabs"][0]["types"].push_back("Sofa"); },
     "tabs[0].types[2]", "Sofa is listed twice in this tab"},
    {"two television pictures", [](ContentJson& j) { j["scene"]["televisions"].erase(2); },
     "scene.televisions", "needs exactly 3 sprites, found 2"},
    {"empty tiling bounds", [](ContentJson& j) { j["scene"]["floor"] = {{"minHeight", 3}}; },
     "scene.floor", "minHeight must be below maxHeight"},
    {"missing scene setting", [](ContentJson& j) { j["scene"].erase("wall"); },
     "scene", "missing required field \"wall\""},
    {"floor region without width", [](ContentJson& j) { j["scene"]["floorRegions"][0]["maxWidth"] = -4; },
     "scene.floorRegions[0]", "is empty: minWidth must be below maxWidth"},
    {"floor region upside down", [](ContentJson& j) { j["scene"]["floorRegions"][1]["minHeight"] = 0.5; },
     "scene.floorRegions[1]", "is empty: minHeight must be below maxHeight"},
    {"negative cell width", [](ContentJson& j) { j["scene"]["floorRegions"][0]["cellWidth"] = -2.5; },
     "scene.floorRegions[0]", "cellWidth must be above 0"},
    {"flat cells", [](ContentJson& j) { j["scene"]["floorRegions"][0]["cellHeight"] = 0; },
     "scene.floorRegions[0]", "cellHeight must be above 0"},
    {"cell wider than its region", [](ContentJson& j) { j["scene"]["floorRegions"][0]["cellWidth"] = 9; },
     "scene.floorRegions[0]", "a cell 9 wide does not fit in the region, which is 8 wide"},
    {"cell higher than its region", [](ContentJson& j) { j["scene"]["floorRegions"][1]["cellHeight"] = 1.5; },
     "scene.floorRegions[1]", "a cell 1.5 high does not fit in the region, which is 1 high"},
    {"floor region up the wall", [](ContentJson& j) { j["scene"]["floorRegions"][1]["maxHeight"] = 3; },
     "scene.floorRegions[1]", "lies off the floor (x -7..7, y -2.2..2.5)"},
    {"floor region beside the floor", [](ContentJson& j) { j["scene"]["floorRegions"][0]["minWidth"] = -7.5; },
     "scene.floorRegions[0]", "lies off the floor"},
    {"no floor regions", [](ContentJson& j) { j["scene"]["floorRegions"] = ContentJson::array(); },
     "scene.floorRegions", "needs at least one region"},
    {"floor regions left out", [](ContentJson& j) { j["scene"].erase("floorRegions"); },
     "scene", "missing required field \"floorRegions\""},
    {"floor region with a misspelt field", [](ContentJson& j) { j["scene"]["floorRegions"][0]["cellwidth"] = 1; },
     "scene.floorRegions[0].cellwidth", "unknown field"},
    {"floor region without its layer order", [](ContentJson& j) { j["scene"]["floorRegions"][1].erase("baseLayerOrder"); },
     "scene.floorRegions[1]", "missing required field \"baseLayerOrder\""},
    {"fractional layer order", [](ContentJson& j) { j["scene"]["floorRegions"][0]["baseLayerOrder"] = 2.5; },
     "scene.floorRegions[0].baseLayerOrder", "expected a whole number"},
    {"not an object", [](ContentJson& j) { j = ContentJson::array(); },
     "", "expected an object, found a list"},
};

// GoogleTest finds this by argument type and prints the case by name in its output instead of as
// raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenLounge : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLounge, NamesFileAndEntry) {
    auto json = LoungeFixture();
    GetParam().breakIt(json);
    EXPECT_TRUE(HasProblem(ReadLounge(json), "areas/lounge.json", GetParam().entry, GetParam().message));
}

// Runs NamesFileAndEntry once per row, each as a test of its own, so one failing row does not hide
// the others.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenLounge, ::testing::ValuesIn(kBrokenLounges),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "slot outside the map" becomes "slot_outside_the_map".
                             // Two rows must not end up with the same name. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (auto& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(AreaContentLoader, ReportsEveryBrokenEntryNotJustTheFirst) {
    auto json = LoungeFixture();
    // Slot 40 lies beyond 23. Its bearing still has footprint 5, which does not contain 40, yet
    // the total below allows no second report about that: a slot already found wrong is not
    // checked further.
    json["data"][2]["posIds"][1] = 40;
    json["data"][0].erase("icons");
    // The misspelt name sits in another section of the file, so reading has to go on past the
    // faults in "data".
    json["tabs"][0]["types"][0] = "Sofaa";
    const auto problems = ReadLounge(json);
    // An exact count catches both a reader that gives up early and one that reports follow-on
    // problems.
    EXPECT_EQ(problems.size(), 3u) << testing::Describe(problems);
}

TEST(AreaContentLoader, GardenNeedsOneWinterPicturePerVariant) {
    // The true adds an empty winterIcons list to every type, so only the two spoiled below are at
    // fault.
    ContentJson garden = {{"map", MapFixture("Garden", 16)}, {"data", EmptyTypes<GardenItemType>(true)},
                          {"tabs", ContentJson::array()}};
    garden["scene"] = {{"bgIcons", {"s/a", "s/b"}}, {"frontIcons", {"s/a", "s/b"}}};
    // Index 3 is the type reported as Cay. One icon and one item make one variant, while
    // winterIcons stays empty, hence 0 entries against 1.
    auto& tree = garden["data"][3];
    tree["icons"] = {"s/a"};
    tree["items"] = ContentJson::parse(R"([{"itemName": "Tree", "cost": 0}])");
    // Here, for BapBenh, the field itself is gone. That is a different problem from a list of the
    // wrong length, even for a type without variants.
    garden["data"][0].erase("winterIcons");

    const auto refs = FixtureReferences();
    ContentReader reader("areas/garden.json", garden, refs);
    ReadGardenContent(reader);
    EXPECT_TRUE(HasProblem(reader.Problems(), "areas/garden.json", "data[Cay].winterIcons", "has 0 entries but the type has 1"));
    EXPECT_TRUE(HasProblem(reader.Problems(), "areas/garden.json", "data[BapBenh]", "missing required field \"winterIcons\""));
    EXPECT_EQ(reader.Problems().size(), 2u) << testing::Describe(reader.Problems());
}

TEST(AreaContentLoader, RooftopNeedsAWritingAreaPerNameBoard) {
    ContentJson rooftop = {{"map", MapFixture("Rooftop", 16)}, {"data", EmptyTypes<RooftopItemType>()},
                           {"tabs", ContentJson::array()}};
    rooftop["scene"] = ContentJson::parse(R"({"floor": {}, "drawMaskItems": [{"maskIcon": "s/c", "pos": [0, 0.1]}]})");
    // Index 1 is Ten, the name board. Two icons make two variants, but the scene above has a
    // single mask entry, so the second board would have no writing area.
    auto& board = rooftop["data"][1];
    board["icons"] = {"s/a", "s/b"};
    board["items"] = ContentJson::parse(R"([{"itemName": "Board", "cost": 0}, {"itemName": "Big board", "cost": 9}])");

    const auto refs = FixtureReferences();
    ContentReader reader("areas/rooftop.json", rooftop, refs);
    const auto content = ReadRooftopContent(reader);
    EXPECT_TRUE(HasProblem(reader.Problems(), "areas/rooftop.json", "scene.drawMaskItems",
                           "one entry per name board (Ten) variant (2), found 1"));
    // The entry that is there is still read although its list was reported as too short.
    EXPECT_EQ(content.drawMaskItems[0].maskIcon, "s/c");
}

TEST(AreaContentLoader, FoodFloorHasExactlyElevenSlots) {
    const auto refs = FixtureReferences();
    // The document has nothing but a map; no types, tabs or scene are asked for.
    ContentReader good("areas/foodfloor.json", {{"map", MapFixture("FoodFloor", 11)}}, refs);
    EXPECT_EQ(ReadFoodFloorContent(good).map.Count(), 11);
    EXPECT_TRUE(good.Problems().empty()) << testing::Describe(good.Problems());

    // One slot short. The map itself is well formed, so what is reported is the fixed count, at
    // the list of slots.
    ContentReader bad("areas/foodfloor.json", {{"map", MapFixture("FoodFloor", 10)}}, refs);
    ReadFoodFloorContent(bad);
    EXPECT_TRUE(HasProblem(bad.Problems(), "areas/foodfloor.json", "map.mapPos", "exactly 11 slots, found 10"));
}

}  // namespace
}  // namespace catnook
