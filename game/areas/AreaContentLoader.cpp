/*
 * Turns one area's parsed JSON into its content struct, checking it against the map, the enums and
 * its own lists on the way. The furnished areas share ReadFurnishedArea, which reads map, data,
 * tabs and scene in that order and leaves the scene to a lambda from the area's own function; the
 * food floor reads only a map. Most problems are reported while reading goes on, so one run can
 * show many of them. Guard blocks keep a failure in one section or entry from stopping the others.
 * A returned struct can therefore be partly filled, and the reader's problems tell whether to use
 * it.
 */
#include "game/areas/AreaContentLoader.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <type_traits>

#include "game/people/HumanContentLoader.h"

namespace catnook {
namespace {

std::string SlotRange(const Map& map) { return "0.." + std::to_string(map.Count() - 1); }

// Only reports: the caller keeps the bad id, so code that goes on to use the id has to ask HasSlot
// again.
void CheckSlot(const ContentNode& n, int id, const Map& map) {
    if (!map.HasSlot(id))
        n.Report("slot " + std::to_string(id) + " is outside the map (" + SlotRange(map) + ")");
}

// Bad and repeated ids stay in the result, so entry k always comes from item k of the node.
// ReadPlacements relies on that to put its reports on the right item.
std::vector<int> ReadSlots(const ContentNode& n, const Map& map) {
    std::vector<int> ids;
    for (const auto& item : n.Items()) {
        ids.push_back(item.Int());
        CheckSlot(item, ids.back(), map);
    }
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A list indexed by item index must be empty or have one entry per variant.
void CheckPerVariant(const std::optional<ContentNode>& n, size_t count, size_t variants, bool mayBeEmpty) {
    // An absent optional list passes here, before the node is dereferenced below. With 3 icons, 3
    // entries pass, 2 are reported, and 0 passes only when mayBeEmpty is set.
    if (!n || count == variants || (mayBeEmpty && count == 0)) return;
    n->Report("has " + std::to_string(count) + " entries but the type has " + std::to_string(variants) +
              " variants (icons)" + (mayBeEmpty ? "; leave it empty or give one per variant" : ""));
}

// A slot's id is its place in mapPos; the index written in the file is only compared with it.
Map ReadMap(const ContentNode& n) {
    n.ExpectKeys({"mapName", "mapPos"});
    Map map;
    map.mapName = n.Field("mapName").String();
    const auto slots = n.Field("mapPos").Items();
    for (size_t i = 0; i < slots.size(); ++i) {
        Position pos;
        pos.index = static_cast<int>(i);
        // The guard covers one slot and the push stands after it, so a slot that fails halfway
        // still takes its place. Dropping it would shift the ids of the slots behind it.
        n.Reader().Guard([&] {
            const auto& s = slots[i];
            s.ExpectKeys({"index", "position", "layerOrder"});
            const auto index = s.Field("index");
            if (index.Int() != static_cast<int>(i))
                index.Report("slot " + std::to_string(i) + " must have index " + std::to_string(i));
            pos.position = s.Field("position").Vector();
            pos.layerOrder = s.Field("layerOrder").Int();
        });
        map.mapPos.push_back(pos);
    }
    return map;
}

ItemInfo ReadItemInfo(const ContentNode& n) {
    n.ExpectKeys({"itemName", "cost", "scaleSizeInShop"});
    ItemInfo info;
    info.itemName = n.Field("itemName").String();
    info.cost = n.Field("cost").Int(0);
    info.scaleSizeInShop = n.FloatOr("scaleSizeInShop", 1.0f);
    // The default of 1 passes this test, so a value that fails it was written in the file and the
    // field can be looked up for the report.
    if (info.scaleSizeInShop <= 0) n.Field("scaleSizeInShop").Report("must be above 0");
    return info;
}

// A state without isCanPut can be used and one without orderInLayer gets 0, while the pose and the
// position have no default.
CatPosition ReadCatPosition(const ContentNode& n) {
    n.ExpectKeys({"isCanMultiCat", "states"});
    CatPosition seats;
    seats.isCanMultiCat = n.BoolOr("isCanMultiCat", false);
    for (const auto& s : n.Field("states").Items()) {
        s.ExpectKeys({"isCanPut", "stateIndex", "catPosition", "orderInLayer"});
        CatStatePosition state;
        state.isCanPut = s.BoolOr("isCanPut", true);
        state.stateIndex = s.Field("stateIndex").CatPose();
        state.catPosition = s.Field("catPosition").Vector();
        state.orderInLayer = s.IntOr("orderInLayer", 0);
        seats.states.push_back(state);
    }
    return seats;
}

// Built like ReadCatPosition, but a state also names the type of visitor it is for, and its
// stateIndex is a plain number instead of a cat pose.
VisitorPosition ReadVisitorPosition(const ContentNode& n) {
    n.ExpectKeys({"isCanMultiVisitor", "states"});
    VisitorPosition places;
    places.isCanMultiVisitor = n.BoolOr("isCanMultiVisitor", false);
    for (const auto& s : n.Field("states").Items()) {
        s.ExpectKeys({"isCanPut", "visitorType", "stateIndex", "catPosition", "orderInLayer"});
        VisitorStatePosition state;
        state.isCanPut = s.BoolOr("isCanPut", true);
        state.visitorType = s.Field("visitorType").Enum<VisitorType>();
        state.stateIndex = s.Field("stateIndex").Int(0);
        state.catPosition = s.Field("catPosition").Vector();
        state.orderInLayer = s.IntOr("orderInLayer", 0);
        places.states.push_back(state);
    }
    return places;
}

// An absent node gives the same empty list as an empty one. Items are read in file order, so entry
// i belongs to variant i.
template <class T, class F>
std::vector<T> ReadList(const std::optional<ContentNode>& n, F read) {
    std::vector<T> list;
    if (n)
        for (const auto& item : n->Items()) list.push_back(read(item));
    return list;
}

// Positions, bearings and spawn points come in parallel lists by position index.
void ReadPlacements(const ContentNode& n, const Map& map, VisualConfig& v) {
    // Entry p of posIds, bearings and posCanPuts together describes one place. Differences in
    // length are reported but not repaired.
    const auto posIds = n.Field("posIds");
    v.posIds = ReadSlots(posIds, map);
    const auto posItems = posIds.Items();
    // insert tells whether the slot was new: for posIds 4, 7, 4 the third item is reported. The
    // repeated slot stays in the list so the parallel lists keep their pairing.
    std::set<int> seen;
    for (size_t p = 0; p < v.posIds.size(); ++p)
        if (!seen.insert(v.posIds[p]).second)
            posItems[p].Report("slot " + std::to_string(v.posIds[p]) + " is listed twice");

    const auto bearings = n.Field("bearings");
    const auto bearingItems = bearings.Items();
    if (bearingItems.size() != v.posIds.size())
        bearings.Report("has " + std::to_string(bearingItems.size()) + " entries but posIds has " +
                        std::to_string(v.posIds.size()));
    // Runs over the bearings, not the posIds, so surplus bearings are checked as well; p can then
    // lie past the end of posIds, which is why its size is tested below.
    for (size_t p = 0; p < bearingItems.size(); ++p) {
        const auto& b = bearingItems[p];
        b.ExpectKeys({"posIds", "posConfigOnPuts"});
        BearingPosition bearing;
        bearing.posIds = ReadSlots(b.Field("posIds"), map);
        const auto footprint = b.Field("posConfigOnPuts");
        bearing.posConfigOnPuts = ReadSlots(footprint, map);
        // An anchor outside the map was already reported by ReadSlots, so it is skipped here and
        // one mistake does not give two messages.
        if (p < v.posIds.size() && map.HasSlot(v.posIds[p]) && !Contains(bearing.posConfigOnPuts, v.posIds[p]))
            footprint.Report("footprint does not contain its anchor slot " + std::to_string(v.posIds[p]));
        // The footprint must lie within the slots the bearing clears: with posIds 5 and
        // posConfigOnPuts 5, 6, the item for slot 6 is reported. Slots outside the map are again
        // left to the earlier report.
        const auto footprintItems = footprint.Items();
        for (size_t k = 0; k < bearing.posConfigOnPuts.size(); ++k)
            if (map.HasSlot(bearing.posConfigOnPuts[k]) && !Contains(bearing.posIds, bearing.posConfigOnPuts[k]))
                footprintItems[k].Report("footprint slot " + std::to_string(bearing.posConfigOnPuts[k]) +
                                         " is not in the cleared posIds of the same bearing");
        v.bearings.push_back(std::move(bearing));
    }

    const auto spawns = n.Field("posCanPuts");
    for (const auto& s : spawns.Items()) v.posCanPuts.push_back(s.Vector());
    if (v.posCanPuts.size() != v.posIds.size())
        spawns.Report("has " + std::to_string(v.posCanPuts.size()) + " entries but posIds has " +
                      std::to_string(v.posIds.size()));
}

// Fills an entry owned by the caller, so whatever was read before a failure is kept. The number of
// icons is the number of variants, and the lists per variant are measured against it.
template <class Visual>
void ReadVisual(const ContentNode& n, int index, const Map& map, Visual& v) {
    using ItemType = typename Visual::Type;
    constexpr bool kGarden = std::is_same_v<Visual, GardenVisualData>;
    if constexpr (kGarden)
        n.ExpectKeys({"type", "isHasHuman", "icons", "winterIcons", "posIds", "bearings", "posCanPuts", "items",
                      "humans", "positions", "visitorPositions"});
    else
        n.ExpectKeys({"type", "isHasHuman", "icons", "posIds", "bearings", "posCanPuts", "items", "humans",
                      "positions", "visitorPositions"});

    const auto type = n.Field("type");
    v.type = type.Enum<ItemType>();
    // The place in the list decides which type an entry is for, because lookups use the type as
    // the index. On a mismatch v still keeps the type that the file gave.
    if (static_cast<int>(v.type) != index)
        type.Report("entry " + std::to_string(index) + " must be type " +
                    std::string(EnumName(static_cast<ItemType>(index))) + " (data is in type order)");
    v.isHasHuman = n.BoolOr("isHasHuman", false);
    for (const auto& icon : n.Field("icons").Items()) v.icons.push_back(icon.Sprite());
    // Taken before the other lists are read, since they are all compared with it: with 3 icons
    // there must be 3 items, while humans, positions and visitorPositions may each have 3 or none.
    const size_t variants = v.icons.size();

    ReadPlacements(n, map, v);

    const auto items = n.Field("items");
    v.items = ReadList<ItemInfo>(items, ReadItemInfo);
    CheckPerVariant(items, v.items.size(), variants, false);
    const auto humans = n.OptionalField("humans");
    v.humans = ReadList<HumanGroup>(humans, ReadHumanGroup);
    CheckPerVariant(humans, v.humans.size(), variants, true);
    const auto positions = n.OptionalField("positions");
    v.positions = ReadList<CatPosition>(positions, ReadCatPosition);
    CheckPerVariant(positions, v.positions.size(), variants, true);
    const auto visitors = n.OptionalField("visitorPositions");
    v.visitorPositions = ReadList<VisitorPosition>(visitors, ReadVisitorPosition);
    CheckPerVariant(visitors, v.visitorPositions.size(), variants, true);

    // Must be if constexpr: the branch is dropped for the other visuals, which then need no
    // winterIcons member to compile. Winter icons may not be left empty, so a garden variant
    // cannot lack its snow picture unreported.
    if constexpr (kGarden) {
        const auto winter = n.Field("winterIcons");
        for (const auto& icon : winter.Items()) v.winterIcons.push_back(icon.Sprite());
        CheckPerVariant(winter, v.winterIcons.size(), variants, false);
    }
}

template <class Visual>
AreaVisualData<Visual> ReadData(const ContentNode& root, const Map& map) {
    using ItemType = typename Visual::Type;
    constexpr int kCount = EnumCount<ItemType>();
    AreaVisualData<Visual> visualData;
    const auto data = root.Field("data");
    const auto entries = data.Items();
    // A wrong count is reported once for the whole list, and the entries that are there are still
    // read so that their own problems show too.
    if (entries.size() != static_cast<size_t>(kCount))
        data.Report("needs one entry per " + std::string(EnumNames<ItemType>::type) + " (" +
                    std::to_string(kCount) + "), found " + std::to_string(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        // Labels an entry by its type's name, which is easier to find in the file than a number;
        // surplus entries have no such name and fall back to their index.
        const auto label = index < kCount ? "data[" + std::string(EnumName(static_cast<ItemType>(index))) + "]"
                                          : "data[" + std::to_string(index) + "]";
        // Lives outside the guard so that a broken entry is still pushed, with what was read of
        // it. Skipping it would move the later entries to the wrong type.
        Visual v;
        root.Reader().Guard([&] { ReadVisual(entries[i].WithPath(label), index, map, v); });
        visualData.data.push_back(std::move(v));
    }
    // Lookups index data[type] directly: keep the list complete even when entries are missing.
    while (visualData.data.size() < static_cast<size_t>(kCount)) {
        // The current size is the next free index, so it is also the type to fill in: with 3
        // entries for 5 types, the fillers get types 3 and 4.
        Visual filler;
        filler.type = static_cast<ItemType>(visualData.data.size());
        visualData.data.push_back(std::move(filler));
    }
    return visualData;
}

// Tabs are not looked up by type, so here the push is inside the guard and a tab that fails is
// dropped. Tab names must be unique across the shop, but a type is only checked for repeats within
// one tab.
template <class ItemType>
ShopTabData<ItemType> ReadTabs(const ContentNode& root) {
    ShopTabData<ItemType> shop;
    std::set<std::string> names;
    for (const auto& t : root.Field("tabs").Items()) {
        root.Reader().Guard([&] {
            t.ExpectKeys({"tabName", "types"});
            TabShopInfo<ItemType> tab;
            const auto name = t.Field("tabName");
            tab.tabName = name.String();
            // Empty names are caught first and never enter the set, so two nameless tabs are not
            // also reported as sharing a name.
            if (tab.tabName.empty()) name.Report("a tab needs a name");
            else if (!names.insert(tab.tabName).second) name.Report("another tab is already named \"" + tab.tabName + "\"");
            for (const auto& type : t.Field("types").Items()) {
                const auto value = type.Enum<ItemType>();
                // A repeated type is reported and left out, so a tab in the result lists a type
                // once.
                if (std::find(tab.types.begin(), tab.types.end(), value) != tab.types.end())
                    type.Report(std::string(EnumName(value)) + " is listed twice in this tab");
                else
                    tab.types.push_back(value);
            }
            shop.tabs.push_back(std::move(tab));
        });
    }
    return shop;
}

// A side missing from the file keeps the default of PatternBounds, so the checks below may compare
// a written value with a default one.
PatternBounds ReadPatternBounds(const ContentNode& n) {
    n.ExpectKeys({"minWidth", "maxWidth", "maxHeight", "minHeight"});
    PatternBounds b;
    b.minWidth = n.FloatOr("minWidth", b.minWidth);
    b.maxWidth = n.FloatOr("maxWidth", b.maxWidth);
    b.maxHeight = n.FloatOr("maxHeight", b.maxHeight);
    b.minHeight = n.FloatOr("minHeight", b.minHeight);
    // Written as a negated "below" so that equal sides, which leave no width, are reported too.
    if (!(b.minWidth < b.maxWidth)) n.Report("minWidth must be below maxWidth");
    if (!(b.minHeight < b.maxHeight)) n.Report("minHeight must be below maxHeight");
    return b;
}

// World units as a person would write them: 1.5, -7.7.
std::string Number(float v) {
    // A stream drops trailing zeros, where std::to_string would write 1.5 as 1.500000.
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Span(float from, float to) { return Number(from) + ".." + Number(to); }

// A region is written as the rectangle of floor its cats stand on, cut into
// cells of the given size; the cells are centred in it and a cat stands on
// its cell's centre.
CatArea ReadFloorRegion(const ContentNode& n, const PatternBounds& floor) {
    n.ExpectKeys({"minWidth", "maxWidth", "minHeight", "maxHeight", "cellWidth", "cellHeight", "baseLayerOrder"});
    const float minWidth = n.Field("minWidth").Float();
    const float maxWidth = n.Field("maxWidth").Float();
    const float minHeight = n.Field("minHeight").Float();
    const float maxHeight = n.Field("maxHeight").Float();
    CatArea area;
    area.cellWidth = n.Field("cellWidth").Float();
    area.cellHeight = n.Field("cellHeight").Float();
    area.baseLayerOrder = n.Field("baseLayerOrder").Int();
    const float width = maxWidth - minWidth;
    const float height = maxHeight - minHeight;
    // Collects the outcome of a group of checks, so all problems of the group are reported before
    // the function returns.
    bool sound = true;
    auto check = [&](bool ok, const std::string& message) {
        if (!ok) n.Report(message);
        sound = sound && ok;
    };
    check(width > 0, "is empty: minWidth must be below maxWidth");
    check(height > 0, "is empty: minHeight must be below maxHeight");
    check(area.cellWidth > 0, "cellWidth must be above 0");
    check(area.cellHeight > 0, "cellHeight must be above 0");
    // The steps below divide by the cell size and need a real width and height. The region
    // returned here has its cell size and layer order, but no counts or start.
    if (!sound) return area;
    // A hair of slack: decimals like 0.2 are not exact, and a region of
    // exactly n cells must hold n.
    constexpr float kSlack = 1e-4f;
    check(area.cellWidth <= width + kSlack, "a cell " + Number(area.cellWidth) +
                                                " wide does not fit in the region, which is " + Number(width) + " wide");
    check(area.cellHeight <= height + kSlack, "a cell " + Number(area.cellHeight) +
                                                  " high does not fit in the region, which is " + Number(height) +
                                                  " high");
    // The floor's bounds are compared without slack, though a region may touch the floor's edge
    // exactly.
    check(minWidth >= floor.minWidth && maxWidth <= floor.maxWidth && minHeight >= floor.minHeight &&
              maxHeight <= floor.maxHeight,
          "lies off the floor (x " + Span(floor.minWidth, floor.maxWidth) + ", y " +
              Span(floor.minHeight, floor.maxHeight) + ")");
    if (!sound) return area;
    // The cast cuts off the fraction, so only whole cells count: a width of 1.0 with cells of 0.3
    // gives 3.
    area.maxWidthCount = static_cast<int>(width / area.cellWidth + kSlack);
    area.maxHeightCount = static_cast<int>(height / area.cellHeight + kSlack);
    // Stores the centre of the first cell, not the region's edge. For a region from 0 to 1.0 with
    // 3 cells of 0.3, 0.1 is left over, 0.05 on either side, so the first centre is (1.0 - 0.9 +
    // 0.3) / 2 = 0.2 and the others are 0.5 and 0.8.
    area.minWidth = minWidth + (width - area.maxWidthCount * area.cellWidth + area.cellWidth) / 2;
    area.minHeight = minHeight + (height - area.maxHeightCount * area.cellHeight + area.cellHeight) / 2;
    return area;
}

// Keeps the file's order, which matters because the front region comes first. A region that breaks
// off is left out, but one whose values were merely reported stays in the list.
std::vector<CatArea> ReadFloorRegions(const ContentNode& n, const PatternBounds& floor) {
    std::vector<CatArea> regions;
    const auto items = n.Items();
    if (items.empty()) n.Report("needs at least one region for the cats off the furniture");
    for (const auto& item : items) n.Reader().Guard([&] { regions.push_back(ReadFloorRegion(item, floor)); });
    return regions;
}

template <size_t N>
std::array<SpriteName, N> ReadSprites(const ContentNode& n) {
    std::array<SpriteName, N> sprites;
    const auto items = n.Items();
    // Uses Fail where other counts use Report: the loop below takes N items by index, and going on
    // with fewer would read past the end.
    if (items.size() != N) n.Fail("needs exactly " + std::to_string(N) + " sprites, found " + std::to_string(items.size()));
    for (size_t i = 0; i < N; ++i) sprites[i] = items[i].Sprite();
    return sprites;
}

// The map comes first: everything else checks its slot ids against it.
template <class Content, class Scene>
Content ReadFurnishedArea(const ContentReader& reader, std::initializer_list<std::string_view> sceneKeys,
                          Scene readScene) {
    Content content;
    if (!reader.Parsed()) return content;
    const auto root = reader.Root();
    // Stays false when the key check breaks off, and then the sections are not tried, as each
    // would only complain about the same unusable root.
    bool isObject = false;
    reader.Guard([&] {
        root.ExpectKeys({"map", "data", "tabs", "scene"});
        isObject = true;
    });
    if (!isObject) return content;
    // If the map cannot be read, content.map stays as constructed and the slot checks of the data
    // run against that.
    reader.Guard([&] { content.map = ReadMap(root.Field("map")); });
    reader.Guard([&] {
        content.visualData = ReadData<typename decltype(content.visualData)::Entry>(root, content.map);
    });
    reader.Guard([&] {
        using ItemType = typename decltype(content.visualData)::Entry::Type;
        content.shopData = ReadTabs<ItemType>(root);
    });
    // The scene comes last because its reader may look at what was loaded before it, as the
    // rooftop's does with the name boards.
    reader.Guard([&] {
        const auto scene = root.Field("scene");
        scene.ExpectKeys(sceneKeys);
        readScene(scene, content);
    });
    return content;
}

}  // namespace

LoungeContent ReadLoungeContent(const ContentReader& reader) {
    return ReadFurnishedArea<LoungeContent>(reader, {"televisions", "floor", "wall", "floorRegions"},
                                            [](const ContentNode& scene, LoungeContent& c) {
        c.televisions = ReadSprites<3>(scene.Field("televisions"));
        c.floor = ReadPatternBounds(scene.Field("floor"));
        c.wall = ReadPatternBounds(scene.Field("wall"));
        // The floor must be read before this line: the regions are checked against c.floor, which
        // would otherwise still hold its defaults.
        c.floorRegions = ReadFloorRegions(scene.Field("floorRegions"), c.floor);
    });
}

GardenContent ReadGardenContent(const ContentReader& reader) {
    return ReadFurnishedArea<GardenContent>(reader, {"bgIcons", "frontIcons"},
                                            [](const ContentNode& scene, GardenContent& c) {
        c.bgIcons = ReadSprites<2>(scene.Field("bgIcons"));
        c.frontIcons = ReadSprites<2>(scene.Field("frontIcons"));
    });
}

BedroomContent ReadBedroomContent(const ContentReader& reader) {
    return ReadFurnishedArea<BedroomContent>(reader, {"floor", "wall"},
                                             [](const ContentNode& scene, BedroomContent& c) {
        c.floor = ReadPatternBounds(scene.Field("floor"));
        c.wall = ReadPatternBounds(scene.Field("wall"));
    });
}

RooftopContent ReadRooftopContent(const ContentReader& reader) {
    return ReadFurnishedArea<RooftopContent>(reader, {"floor", "drawMaskItems"},
                                             [](const ContentNode& scene, RooftopContent& c) {
        c.floor = ReadPatternBounds(scene.Field("floor"));
        const auto masks = scene.Field("drawMaskItems");
        for (const auto& m : masks.Items()) {
            m.ExpectKeys({"maskIcon", "pos"});
            c.drawMaskItems.push_back({m.Field("maskIcon").Sprite(), m.Field("pos").Vector()});
        }
        // Ten's entry was filled when the data was read, so its variants can be counted here: 4
        // name boards need 4 masks, in the same order.
        const auto boards = c.visualData[RooftopItemType::Ten].VariantCount();
        if (static_cast<int>(c.drawMaskItems.size()) != boards)
            masks.Report("needs one entry per name board (Ten) variant (" + std::to_string(boards) + "), found " +
                         std::to_string(c.drawMaskItems.size()));
    });
}

FoodFloorContent ReadFoodFloorContent(const ContentReader& reader) {
    FoodFloorContent content;
    if (!reader.Parsed()) return content;
    const auto root = reader.Root();
    reader.Guard([&] {
        root.ExpectKeys({"map"});
        const auto map = root.Field("map");
        // Stored before the count is checked, so a map with the wrong number of slots is reported
        // but still returned.
        content.map = ReadMap(map);
        if (content.map.Count() != FoodFloorContent::kSlotCount)
            map.Field("mapPos").Report("the food floor has exactly " + std::to_string(FoodFloorContent::kSlotCount) +
                                       " slots, found " + std::to_string(content.map.Count()));
    });
    return content;
}

}  // namespace catnook
