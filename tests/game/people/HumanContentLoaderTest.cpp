/*
 * Feeds JSON for the people's looks and daily periods to their readers and checks both the values
 * read and the problems reported. Looks and Periods build documents that read without a problem,
 * so a failing case needs to break one spot and can expect the problem at that entry. ReadLooks
 * and ReadPeriods wrap a document in a ContentReader with the fixture references and return what
 * it collected. The last test turns from these small documents to the content the game scene
 * harness loads.
 */
#include "game/people/HumanContentLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/content/ContentTestSupport.h"
#include "support/GameSceneHarness.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// The counts here depend on each other. There are two male looks, so both male head groups list
// two heads; the one female look needs one head. The men have head groups 0 and 1, the women just
// group 0, so the second porch pose may ask for group 1 for a man but not for a woman.
ContentJson Looks() {
    return ContentJson::parse(R"({
        "skinColors": ["#FFE6D2", "#70482F"],
        "hien": {"mainIndex": 0, "pos": [{"orderOverBaseLayer": 60, "male": {"mainSp": "s/a"}, "female": {"mainSp": "s/b"}},
                                         {"orderOverBaseLayer": 60, "male": {"headGroupIndex": 1}, "female": {}}]},
        "males": [{"icon": "s/a", "skin": "s/b"}, {"icon": "s/c", "skin": "s/b"}],
        "females": [{"icon": "s/a", "skin": "s/b"}],
        "maleHead": {"heads": [{"skinSp": "s/b", "heads": ["s/a", "s/c"]}, {"skinSp": "s/b", "heads": ["s/a", "s/a"]}]},
        "femaleHead": {"heads": [{"skinSp": "s/b", "skinLocalPosition": [0, 0.1], "heads": ["s/c"]}]}})");
}

// The chances add up to one over all areas together: 0.2 + 0.3 in the lounge, 0.3 in the bedroom,
// 0.1 in the garden and 0.1 on the rooftop. The porch has to stay the lounge's first entry.
ContentJson Period() {
    return ContentJson::parse(R"({
        "lounge": [{"probability": 0.2, "type": "BanChinh", "isPorch": true}, {"probability": 0.3, "type": "Sofa"}],
        "bedroom": [{"probability": 0.3, "type": "Bed"}],
        "garden": [{"probability": 0.1, "type": "Big"}],
        "rooftop": [{"probability": 0.1, "type": "Bida"}],
        "valueForRooftop": 0.1})");
}

// Repeats the same period `count` times; a count other than kPeriodCount makes a document the
// reader reports.
ContentJson Periods(int count = kPeriodCount) {
    ContentJson doc;
    doc["positionConfigs"] = ContentJson::array();
    for (int i = 0; i < count; ++i) doc["positionConfigs"].push_back(Period());
    return doc;
}

std::vector<ContentProblem> ReadLooks(const ContentJson& json, PeopleContent& people) {
    const auto refs = FixtureReferences();
    ContentReader reader(PeopleContent::kLooksFile, json, refs);
    ReadPeopleLooks(reader, people);
    return reader.Problems();
}

// Hands back the problems alone; the configurations read are dropped.
std::vector<ContentProblem> ReadPeriods(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader(PeopleContent::kPeriodsFile, json, refs);
    ReadHumanPositionConfigs(reader);
    return reader.Problems();
}

TEST(HumanContentLoader, ReadsTheLooksHeadsAndPorch) {
    PeopleContent people;
    const auto problems = ReadLooks(Looks(), people);
    // Stops at a problem, because the checks below index into the lists and follow a pointer that
    // a failed read might not have filled.
    ASSERT_TRUE(problems.empty()) << testing::Describe(problems);
    EXPECT_EQ(people.humanData.skinColors.size(), 2u);
    EXPECT_EQ(people.humanData.SkinColor(1), engine::Color::Hex(0x70482F));
    EXPECT_EQ(people.humanData.males.size(), 2u);
    EXPECT_EQ(people.humanData.Look(HumanType::Male, 1)->icon, "s/c");
    // There is one female look, so index 1 is past the end and gives null.
    EXPECT_EQ(people.humanData.Look(HumanType::Female, 1), nullptr);
    EXPECT_EQ(people.Heads(HumanType::Male).heads.size(), 2u);
    EXPECT_EQ(people.Heads(HumanType::Female).heads[0].skinLocalPosition, engine::Vec2(0, 0.1f));
    // False asks for the partner's pose, the second in the list, whose male part names head group
    // 1.
    EXPECT_EQ(people.humanData.hien.GetHuman(false).male.headGroupIndex, 1);
}

TEST(HumanContentLoader, NamesWhatIsWrongWithTheLooks) {
    struct Case {
        const char* what;
        std::function<void(ContentJson&)> breakIt;
        const char* entry;
        const char* message;
    };
    // Two cases rest on the counts in Looks: one head left in a group that must serve two male
    // looks, and head group 1 asked of the women, who have group 0 alone.
    const Case cases[] = {
        {"no colours", [](ContentJson& j) { j["skinColors"] = ContentJson::array(); }, "skinColors", "at least one"},
        {"a bad colour", [](ContentJson& j) { j["skinColors"][1] = "brown"; }, "skinColors[1]", "expected a colour"},
        {"no women", [](ContentJson& j) { j["females"] = ContentJson::array(); }, "females", "at least one look"},
        {"a head short", [](ContentJson& j) { j["maleHead"]["heads"][1]["heads"] = {"s/a"}; },
         "maleHead.heads[1].heads", "one head per look (2)"},
        {"a head not drawn", [](ContentJson& j) { j["femaleHead"]["heads"][0]["heads"][0] = "s/none"; },
         "femaleHead.heads[0].heads[0]", "not drawn"},
        {"a porch head group the women lack", [](ContentJson& j) { j["hien"]["pos"][1]["female"]["headGroupIndex"] = 1; },
         "hien.pos[1].female.headGroupIndex", "head group 1 does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case, so that one break does not carry over into the next.
        ContentJson json = Looks();
        c.breakIt(json);
        PeopleContent people;
        EXPECT_TRUE(HasProblem(ReadLooks(json, people), PeopleContent::kLooksFile, c.entry, c.message));
    }
}

TEST(HumanContentLoader, NamesWhatIsWrongWithThePeriods) {
    EXPECT_TRUE(ReadPeriods(Periods()).empty()) << testing::Describe(ReadPeriods(Periods()));
    EXPECT_TRUE(HasProblem(ReadPeriods(Periods(7)), PeopleContent::kPeriodsFile, "positionConfigs",
                           "one configuration per period of the day (8), found 7"));
    struct Case {
        const char* what;
        std::function<void(ContentJson&)> breakIt;
        const char* entry;
        const char* message;
    };
    // For the sum, the garden's chance goes from 0.1 to 0.3, which takes the period's total from
    // 1.0 to 1.2.
    const Case cases[] = {
        {"the porch not first", [](ContentJson& p) { std::swap(p["lounge"][0], p["lounge"][1]); },
         "positionConfigs[3].lounge[0]", "entry 0 must be the porch"},
        {"two porches", [](ContentJson& p) { p["lounge"][1]["isPorch"] = true; },
         "positionConfigs[3].lounge[1]", "only entry 0 is the porch"},
        {"a negative chance", [](ContentJson& p) { p["bedroom"][0]["probability"] = -0.1; },
         "positionConfigs[3].bedroom[0].probability", "must not be negative"},
        {"chances not adding up to 1", [](ContentJson& p) { p["garden"][0]["probability"] = 0.3; },
         "positionConfigs[3]", "add up to 1.2"},
        {"a kind of another area", [](ContentJson& p) { p["garden"][0]["type"] = "Bed"; },
         "positionConfigs[3].garden[0].type", "unknown GardenItemType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentJson json = Periods();
        // Breaks the fourth period and leaves the other seven good, so the entry reported has to
        // carry the index 3.
        c.breakIt(json["positionConfigs"][3]);
        EXPECT_TRUE(HasProblem(ReadPeriods(json), PeopleContent::kPeriodsFile, c.entry, c.message));
    }
}

TEST(HumanContentLoader, TheShippedPeriodsGiveTheRooftopItsShareAndAddUpToOne) {
    const PeopleContent& people = testing_support::GameSceneHarness::Content().content.people;
    for (int period = 0; period < kPeriodCount; ++period) {
        SCOPED_TRACE(period);
        const HumanPositionConfig& c = people.positionConfigs[static_cast<size_t>(period)];
        // The tolerance leaves room for chances written with few decimals.
        EXPECT_NEAR(c.Sum(), 1.0f, 0.002f);
        ASSERT_EQ(c.rooftop.size(), 7u);
        // The rooftop's share is split evenly over its seven kinds: a share of 0.07 would give
        // each of them 0.01.
        for (const auto& e : c.rooftop) EXPECT_NEAR(e.probability, c.valueForRooftop / 7, 0.0001f);
        ASSERT_FALSE(c.lounge.empty());
        EXPECT_TRUE(c.lounge[0].isPorch);
    }
    // At night the bed wins by far; nobody picnics.
    const HumanPositionConfig& night = people.positionConfigs[static_cast<size_t>(GetConfig(3))];
    // With the chances adding up to one, more than a half outweighs all the other places together.
    EXPECT_GT(night.bedroom[0].probability, 0.5f);
    EXPECT_EQ(night.bedroom[0].type, BedroomItemType::Bed);
}

}  // namespace
}  // namespace catnook
