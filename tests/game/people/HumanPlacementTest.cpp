/*
 * Checks where ChooseHumanPlace puts the people, given the chances in a HumanPositionConfig and a
 * predicate that says which furniture the house has. Config builds the chances, Furnished turns a
 * set of area and kind pairs into the predicate, and Shares repeats the draw to measure how often
 * a place comes out. The draws use the shared engine::Random instance, so the tests seed it before
 * drawing to get the same result on each run.
 */
#include "game/people/HumanPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace catnook {
namespace {

using Kinds = std::set<std::pair<AreaType, int>>;

// The item enums differ per area while HasItem takes a plain int, so a kind is identified only
// together with its area.
template <class E>
std::pair<AreaType, int> In(AreaType area, E type) {
    return {area, static_cast<int>(type)};
}

HasItem Furnished(Kinds kinds) {
    // The set is moved into the closure, so the predicate owns it and outlives the argument it was
    // made from.
    return [kinds = std::move(kinds)](AreaType area, int type) { return kinds.count({area, type}) > 0; };
}

// porch, Sofa, BanAn in the lounge; Bed in the bedroom; Big in the garden; Bida on the rooftop.
HumanPositionConfig Config(float porch, float sofa, float table, float bed, float swing, float billiards) {
    HumanPositionConfig c;
    // The entry marked true stands for the porch. It takes part whatever the house holds: an empty
    // house still draws it, although BanChinh is not among the furnished kinds.
    c.lounge = {{porch, LoungeItemType::BanChinh, true}, {sofa, LoungeItemType::Sofa, false},
                {table, LoungeItemType::BanAn, false}};
    c.bedroom = {{bed, BedroomItemType::Bed}};
    c.garden = {{swing, GardenItemType::Big}};
    c.rooftop = {{billiards, RooftopItemType::Bida}};
    return c;
}

const HumanPlace kPorch = HumanPlace::Porch();
const HumanPlace kSofa = HumanPlace::On(AreaType::Main, static_cast<int>(LoungeItemType::Sofa));
const HumanPlace kTable = HumanPlace::On(AreaType::Main, static_cast<int>(LoungeItemType::BanAn));
const HumanPlace kBed = HumanPlace::On(AreaType::Bedroom, static_cast<int>(BedroomItemType::Bed));
const HumanPlace kSwing = HumanPlace::On(AreaType::Garden, static_cast<int>(GardenItemType::Big));
const HumanPlace kBilliards = HumanPlace::On(AreaType::Rooftop, static_cast<int>(RooftopItemType::Bida));

// How often each place comes out of `draws` draws from seed 7.
std::map<std::string, double> Shares(const HumanPositionConfig& config, const HasItem& has, int draws) {
    engine::Random::Instance().Seed(7);
    const std::map<std::string, HumanPlace> names = {{"porch", kPorch}, {"sofa", kSofa},   {"table", kTable},
                                                     {"bed", kBed},     {"swing", kSwing}, {"billiards", kBilliards}};
    // A place that never comes out gets no key here, and a draw that matches none of the six names
    // adds nothing, which leaves the total below 1.
    std::map<std::string, double> shares;
    for (int i = 0; i < draws; ++i) {
        const HumanPlace place = ChooseHumanPlace(config, has, engine::Random::Instance());
        for (const auto& [name, p] : names)
            if (p == place) shares[name] += 1.0 / draws;
    }
    return shares;
}

TEST(HumanPlacement, OnlyThePorchAndTheKindsTheHouseHasTakePart) {
    struct Case {
        const char* house;
        HumanPositionConfig config;
        Kinds furnished;
        HumanPlace always;
    };
    // With a bed only, the porch has chance 0 and the sofa, table, swing and billiards are absent,
    // so the bed's 0.1 is the whole 0.1 left to draw from and it must win each time.
    const Case cases[] = {
        {"an empty house: the porch", Config(0.1f, 0.4f, 0.2f, 0.1f, 0.1f, 0.1f), {}, kPorch},
        {"a sofa only, and the porch never drawn", Config(0, 0.5f, 0, 0.5f, 0, 0),
         {In(AreaType::Main, LoungeItemType::Sofa)}, kSofa},
        {"a bed only: the other chances do not dilute it", Config(0, 0.3f, 0.3f, 0.1f, 0.2f, 0.1f),
         {In(AreaType::Bedroom, BedroomItemType::Bed)}, kBed},
        {"the rooftop's share alone", Config(0, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f),
         {In(AreaType::Rooftop, RooftopItemType::Bida)}, kBilliards},
        {"a kind counts only in its own area", Config(0, 0, 0, 0.5f, 0.5f, 0),
         {In(AreaType::Main, BedroomItemType::Bed), In(AreaType::Garden, GardenItemType::Big)}, kSwing},
        {"a present kind with no chance never wins", Config(0.3f, 0, 0.7f, 0, 0, 0),
         {In(AreaType::Main, LoungeItemType::Sofa)}, kPorch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        // One draw from each of 200 seeds: a place with even a small share would very likely turn
        // up and fail the case.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random::Instance().Seed(seed);
            ASSERT_EQ(ChooseHumanPlace(c.config, Furnished(c.furnished), engine::Random::Instance()), c.always)
                << "seed " << seed;
        }
    }
}

TEST(HumanPlacement, TheChancesOfTheCandidatesAreSharedOutOverWhatTheHouseHas) {
    struct Case {
        const char* house;
        Kinds furnished;
        std::map<std::string, double> expected;
    };
    // porch 0.1, sofa 0.3, table 0.2, bed 0.2, swing 0.1, billiards 0.1
    const HumanPositionConfig config = Config(0.1f, 0.3f, 0.2f, 0.2f, 0.1f, 0.1f);
    // With a sofa only, the porch's 0.1 and the sofa's 0.3 leave 0.4 to draw from, which gives 0.1
    // / 0.4 = 0.25 and 0.3 / 0.4 = 0.75.
    const Case cases[] = {
        {"everything", {In(AreaType::Main, LoungeItemType::Sofa), In(AreaType::Main, LoungeItemType::BanAn),
                        In(AreaType::Bedroom, BedroomItemType::Bed), In(AreaType::Garden, GardenItemType::Big),
                        In(AreaType::Rooftop, RooftopItemType::Bida)},
         {{"porch", 0.1}, {"sofa", 0.3}, {"table", 0.2}, {"bed", 0.2}, {"swing", 0.1}, {"billiards", 0.1}}},
        // Without the table and the swing (0.3 missing) the rest is drawn from 0.7.
        {"no table, no swing", {In(AreaType::Main, LoungeItemType::Sofa), In(AreaType::Bedroom, BedroomItemType::Bed),
                                In(AreaType::Rooftop, RooftopItemType::Bida)},
         {{"porch", 0.1 / 0.7}, {"sofa", 0.3 / 0.7}, {"bed", 0.2 / 0.7}, {"billiards", 0.1 / 0.7}}},
        {"a sofa only", {In(AreaType::Main, LoungeItemType::Sofa)}, {{"porch", 0.25}, {"sofa", 0.75}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        const auto shares = Shares(config, Furnished(c.furnished), 20000);
        double total = 0;
        for (const auto& [name, share] : shares) {
            total += share;
            ASSERT_TRUE(c.expected.count(name)) << name << " came out but the house has no " << name;
            // Over 20000 draws a share has a standard deviation of at most about 0.0035, so 0.015
            // allows more than four of them.
            EXPECT_NEAR(share, c.expected.at(name), 0.015) << name;
        }
        EXPECT_NEAR(total, 1.0, 1e-9);
    }
}

TEST(HumanPlacement, ChancesAddingUpToLessThanOneLeaveTheRestToThePorch) {
    HumanPositionConfig config;
    // The chances in this config add up to 0.2, not to 1 as in the cases above, so the sofa's 0.2
    // is not scaled up. The missing 0.8 goes to the porch although its own chance is 0.
    config.lounge = {{0, LoungeItemType::BanChinh, true}, {0.2f, LoungeItemType::Sofa, false}};
    const auto shares = Shares(config, Furnished({In(AreaType::Main, LoungeItemType::Sofa)}), 20000);
    EXPECT_NEAR(shares.at("sofa"), 0.2, 0.015);
    EXPECT_NEAR(shares.at("porch"), 0.8, 0.015);
}

}  // namespace
}  // namespace catnook
