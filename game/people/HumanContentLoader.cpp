/*
 * Turns content nodes into the people's seats, looks, heads and placement chances, and reports
 * entries that break the rules the figures rely on. Small readers each check a node's allowed keys
 * and fill one struct; ReadPeopleLooks and ReadHumanPositionConfigs build on them inside Guard
 * calls. Looks have to be read before heads, since each head group is measured against the number
 * of looks, and the porch seats are checked against the head groups last.
 */
#include "game/people/HumanContentLoader.h"

#include <cmath>
#include <string>

namespace catnook {
namespace {

// How far a period's chances may add up away from 1.
constexpr float kSumTolerance = 0.01f;

// Any of the keys may be left out: flags then fall back to false, the scale to 1 and the head
// group to 0.
HumanInfo ReadHumanInfo(const ContentNode& n) {
    n.ExpectKeys({"isHeadOverBody", "isChangeScale", "scaleSize", "isShowItem", "mainSp", "skinSp",
                  "skinPosition", "mainPosition", "isHasWinterDress", "winterDress",
                  "skinPositionWinter", "mainPositionWinter", "headPosition", "headGroupIndex"});
    HumanInfo info;
    info.isHeadOverBody = n.BoolOr("isHeadOverBody", false);
    info.isChangeScale = n.BoolOr("isChangeScale", false);
    info.scaleSize = n.FloatOr("scaleSize", 1.0f);
    info.isShowItem = n.BoolOr("isShowItem", false);
    info.mainSp = n.SpriteOr("mainSp");
    info.skinSp = n.SpriteOr("skinSp");
    info.skinPosition = n.VectorOr("skinPosition", {});
    info.mainPosition = n.VectorOr("mainPosition", {});
    info.isHasWinterDress = n.BoolOr("isHasWinterDress", false);
    info.winterDress = n.SpriteOr("winterDress");
    info.skinPositionWinter = n.VectorOr("skinPositionWinter", {});
    info.mainPositionWinter = n.VectorOr("mainPositionWinter", {});
    info.headPosition = n.VectorOr("headPosition", {});
    info.headGroupIndex = n.IntOr("headGroupIndex", 0, 0);
    // HumanItem::Dress takes winterDress whenever it is winter and the flag is set, so a flag
    // without a sprite would leave the person without clothes on a snowy day.
    if (info.isHasWinterDress && info.winterDress.empty())
        n.Report("isHasWinterDress is set but no winterDress is given");
    return info;
}

std::vector<Avatar> ReadAvatars(const ContentNode& list) {
    std::vector<Avatar> looks;
    for (const auto& n : list.Items()) {
        n.ExpectKeys({"icon", "skin"});
        looks.push_back({n.Field("icon").Sprite(), n.Field("skin").Sprite()});
    }
    if (looks.empty()) list.Report("needs at least one look");
    return looks;
}

// Every head group draws each look of its gender.
HeadData ReadHeadData(const ContentNode& node, size_t looks) {
    node.ExpectKeys({"heads"});
    HeadData data;
    const auto groups = node.Field("heads");
    for (const auto& g : groups.Items()) {
        g.ExpectKeys({"skinSp", "skinLocalPosition", "heads"});
        HeadGroup group;
        group.skinSp = g.Field("skinSp").Sprite();
        group.skinLocalPosition = g.VectorOr("skinLocalPosition", {});
        const auto heads = g.Field("heads");
        for (const auto& h : heads.Items()) group.heads.push_back(h.Sprite());
        // HumanItem::OnShow picks the head by the index of the look, so with 5 looks a group of 4
        // heads would draw look 4 without one.
        if (group.heads.size() != looks)
            heads.Report("needs one head per look (" + std::to_string(looks) + "), found " +
                         std::to_string(group.heads.size()));
        data.heads.push_back(std::move(group));
    }
    if (data.heads.empty()) groups.Report("needs at least one head group");
    return data;
}

// Serves the bedroom, garden and rooftop alike: the entry's own type member decides which enum the
// type is read as. A list left out gives no entries, which is not a problem.
template <class Entry>
std::vector<Entry> ReadAreaPositions(const std::optional<ContentNode>& list) {
    std::vector<Entry> entries;
    if (!list) return entries;
    for (const auto& n : list->Items()) {
        n.ExpectKeys({"probability", "type"});
        Entry e;
        e.probability = n.Field("probability").Float();
        e.type = n.Field("type").Enum<decltype(e.type)>();
        // Tested entry by entry because a negative chance can hide in a correct sum, for example
        // 1.2 and -0.2.
        if (e.probability < 0) n.Field("probability").Report("must not be negative");
        entries.push_back(e);
    }
    return entries;
}

HumanPositionConfig ReadConfig(const ContentNode& n) {
    n.ExpectKeys({"lounge", "bedroom", "garden", "rooftop", "valueForRooftop"});
    HumanPositionConfig config;
    const auto lounge = n.Field("lounge");
    const auto entries = lounge.Items();
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto& e = entries[k];
        e.ExpectKeys({"probability", "type", "isPorch"});
        HumanLoungePosition position;
        position.probability = e.Field("probability").Float();
        position.type = e.Field("type").Enum<LoungeItemType>();
        // A missing isPorch means false, so entry 0 has to state it and the others can leave it
        // out.
        position.isPorch = e.BoolOr("isPorch", false);
        if (position.probability < 0) e.Field("probability").Report("must not be negative");
        // The porch is where a person goes when nothing else is drawn: always entry 0.
        if (position.isPorch != (k == 0))
            e.Report(k == 0 ? "entry 0 must be the porch (isPorch true)" : "only entry 0 is the porch");
        config.lounge.push_back(position);
    }
    if (entries.empty()) lounge.Report("needs the porch as entry 0");
    config.bedroom = ReadAreaPositions<HumanAreaPosition<BedroomItemType>>(n.OptionalField("bedroom"));
    config.garden = ReadAreaPositions<HumanAreaPosition<GardenItemType>>(n.OptionalField("garden"));
    config.rooftop = ReadAreaPositions<HumanAreaPosition<RooftopItemType>>(n.OptionalField("rooftop"));
    config.valueForRooftop = n.FloatOr("valueForRooftop", HumanPositionConfig::kDefaultValueForRooftop);
    // A sum of 0.995 is within the tolerance and passes, while 0.95 is 0.05 away from 1 and is
    // reported. Exact equality would be too strict for added floats.
    const float sum = config.Sum();
    if (std::abs(sum - 1.0f) > kSumTolerance) n.Report("the chances add up to " + std::to_string(sum) + ", not 1");
    return config;
}

}  // namespace

HumanGroup ReadHumanGroup(const ContentNode& node) {
    node.ExpectKeys({"mainIndex", "pos"});
    HumanGroup group;
    group.mainIndex = node.Field("mainIndex").Int(0);
    for (const auto& h : node.Field("pos").Items()) {
        h.ExpectKeys({"orderOverBaseLayer", "male", "female"});
        Human human;
        human.orderOverBaseLayer = h.Field("orderOverBaseLayer").Int();
        human.male = ReadHumanInfo(h.Field("male"));
        human.female = ReadHumanInfo(h.Field("female"));
        group.pos.push_back(human);
    }
    // An empty list gets one report and not a second one about mainIndex. With 2 seats, mainIndex
    // 0 and 1 pass and 2 is reported.
    if (group.pos.empty()) node.Field("pos").Report("needs at least one seat");
    else if (group.mainIndex >= static_cast<int>(group.pos.size()))
        node.Field("mainIndex").Report("seat " + std::to_string(group.mainIndex) + " does not exist (" +
                                       std::to_string(group.pos.size()) + " seats)");
    return group;
}

// Fills people in place, and leaves it untouched when the file could not be parsed.
void ReadPeopleLooks(const ContentReader& reader, PeopleContent& people) {
    if (!reader.Parsed()) return;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"skinColors", "hien", "males", "females", "maleHead", "femaleHead"});
        HumanData& data = people.humanData;
        const auto colours = root.Field("skinColors");
        for (const auto& c : colours.Items()) data.skinColors.push_back(c.Color());
        if (data.skinColors.empty()) colours.Report("needs at least one colour");
        // The order of these steps matters: males and females give the counts that the head groups
        // are measured against, and people must hold the poses and both sets of heads before
        // CheckHeadGroups compares them.
        reader.Guard([&] { data.hien = ReadHumanGroup(root.Field("hien")); });
        reader.Guard([&] { data.males = ReadAvatars(root.Field("males")); });
        reader.Guard([&] { data.females = ReadAvatars(root.Field("females")); });
        reader.Guard([&] { people.maleHead = ReadHeadData(root.Field("maleHead"), data.males.size()); });
        reader.Guard([&] { people.femaleHead = ReadHeadData(root.Field("femaleHead"), data.females.size()); });
        // CheckHeadGroups collects into a list because CheckHumanSeats uses it too; here the
        // problems are handed on to the reader, which takes only entry and message.
        std::vector<ContentProblem> problems;
        for (size_t s = 0; s < data.hien.pos.size(); ++s)
            CheckHeadGroups(reader.File(), "hien.pos[" + std::to_string(s) + "]", data.hien.pos[s], people, problems);
        for (const auto& p : problems) reader.Report(p.entry, p.message);
    });
}

HumanPositionConfigs ReadHumanPositionConfigs(const ContentReader& reader) {
    HumanPositionConfigs configs;
    if (!reader.Parsed()) return configs;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"positionConfigs"});
        const auto list = root.Field("positionConfigs");
        const auto entries = list.Items();
        if (entries.size() != configs.size())
            list.Report("needs one configuration per period of the day (" + std::to_string(configs.size()) +
                        "), found " + std::to_string(entries.size()));
        // Both limits are needed, as the list may be shorter or longer than the fixed set of
        // periods. With 8 periods, a list of 9 would otherwise write configs[8], past the end.
        for (size_t k = 0; k < entries.size() && k < configs.size(); ++k)
            reader.Guard([&] { configs[k] = ReadConfig(entries[k]); });
    });
    return configs;
}

// Which version of a seat is used depends on the chosen character, so the man's and the woman's
// are both checked, each against the heads of its own gender. With 2 head groups, index 1 passes
// and index 2 adds a problem saying that group 2 does not exist.
void CheckHeadGroups(const std::string& file, const std::string& entry, const Human& seat,
                     const PeopleContent& people, std::vector<ContentProblem>& problems) {
    auto check = [&](const HumanInfo& info, const HeadData& heads, const char* who) {
        if (info.headGroupIndex < static_cast<int>(heads.heads.size())) return;
        problems.push_back({file, entry + "." + who + ".headGroupIndex",
                            "head group " + std::to_string(info.headGroupIndex) + " does not exist (" +
                                std::to_string(heads.heads.size()) + " groups)"});
    };
    check(seat.male, people.maleHead, "male");
    check(seat.female, people.femaleHead, "female");
}

}  // namespace catnook
