/*
 * Plays the mice game with real taps, and in a few tests drives its catch counter directly to
 * reach high speeds quickly. Await advances the clock until a mouse falls and picks the lowest,
 * which Catch then taps; LetEscape only lets time pass. Hearts earned and escape marks are read
 * from the game's display, speeds and spawn waits from the controller. The last test records two
 * whole runs with one seed and compares them. As mice() casts the current game, Start has to come
 * before the other helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/mice/MiniGame4Controller.h"
#include "game/minigames/mice/MouseGo.h"
#include "game/minigames/mice/UIMiniGame4Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::MiniGame4Controller;
using catnook::MouseGo;
using catnook::MouseType;

// The first cat offers the mice game in its first slot.
class MiceGameTest : public testing_support::CatGameFixture {
public:
    MiceGameTest() { cat().game = {{3, 4, 5}, {0, 0, 0}}; }

    void Start() { Play(0); }
    MiniGame4Controller& mice() { return *dynamic_cast<MiniGame4Controller*>(current()); }
    catnook::UIMiniGame4Controller& hud() { return *mice().ui; }
    int Earned() { return hud().reward.value; }
    int Escapes() { return hud().hearts.count; }

    // The lowest falling mouse of this type (any type when none is given),
    // waited for up to `seconds`; null when none came.
    MouseGo* Await(std::optional<MouseType> type = std::nullopt, double seconds = 20) {
        // The mice are looked at before time moves, so one already falling is returned at once, at
        // its present position.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            MouseGo* lowest = nullptr;
            for (MouseGo* m : mice().FallingMice())
                if ((!type || m->type == *type) && (!lowest || m->Object().Position().y < lowest->Object().Position().y))
                    lowest = m;
            if (lowest) return lowest;
            Advance(1.0 / 60);
        }
        return nullptr;
    }
    // Taps a mouse where it is; false when there was none to tap.
    bool Catch(std::optional<MouseType> type = std::nullopt) {
        MouseGo* mouse = Await(type);
        if (!mouse) return false;
        // No frame passes between finding the mouse and aiming, so the position is still the right
        // one.
        TapAt(mouse->Object().Position());
        return true;
    }
    // Lets mice fall past the line untouched until `count` have got away.
    void LetEscape(int count) {
        // The target counts from the marks already there. The loop gives up silently after 60 s,
        // so a caller has to check Escapes() itself.
        const int target = Escapes() + count;
        for (int frame = 0; frame < 60 * 60 && Escapes() < target; ++frame) Advance(1.0 / 60);
    }
};

struct MiceCase {
    const char* name;
    // An ASSERT that fails inside this function leaves just the function; the checks after it in
    // the test still run.
    std::function<void(MiceGameTest&)> play;
    std::optional<int> hearts;  // earned at the end; the case checks it itself without
    int escapes;                // marks filled
};

class MiceCasesTest : public MiceGameTest, public ::testing::WithParamInterface<MiceCase> {};

TEST_P(MiceCasesTest, TapsOnTheFallingMice) {
    Start();
    GetParam().play(*this);
    // A short pause so that the last tap has taken effect before the totals are read.
    Advance(0.05);
    if (GetParam().hearts) {
        EXPECT_EQ(Earned(), *GetParam().hearts);
    }
    EXPECT_EQ(Escapes(), GetParam().escapes);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MiceCasesTest,
    ::testing::Values(
        MiceCase{"CatchANormalMouse", [](MiceGameTest& t) { ASSERT_TRUE(t.Catch(MouseType::Normal)); }, 1, 0},
        MiceCase{"CatchASpecialMouse", [](MiceGameTest& t) { ASSERT_TRUE(t.Catch(MouseType::Special)); }, 3, 0},
        MiceCase{"TapBesideTheMice",
                 [](MiceGameTest& t) {
                     // Waits for a mouse first, so that the tap falls while there is something to
                     // miss.
                     ASSERT_NE(t.Await(), nullptr);
                     t.TapAt({3.45f, 0.0f});  // right of the last lane
                 },
                 0, 0},
        MiceCase{"ACaughtMouseCountsOnce",
                 [](MiceGameTest& t) {
                     MouseGo* mouse = t.Await(MouseType::Normal);
                     ASSERT_NE(mouse, nullptr);
                     const engine::Vec2 at = mouse->Object().Position();
                     t.TapAt(at);
                     t.TapAt(at);  // it is still shrinking there
                 },
                 1, 0},
        MiceCase{"AMouseGetsAway", [](MiceGameTest& t) { t.LetEscape(1); }, 0, 1},
        MiceCase{"BonusAtTheFifteenthCatch",
                 [](MiceGameTest& t) {
                     // The sum follows the types that really came. With 12 normal and 3 special
                     // mice it is 12 + 9 = 21, and the bonus makes 26.
                     int expected = 0;
                     for (int k = 0; k < 15; ++k) {
                         // Taking the lowest mouse of either type keeps any from reaching the
                         // line, which the case's zero escapes depend on.
                         MouseGo* mouse = t.Await();
                         ASSERT_NE(mouse, nullptr);
                         expected += mouse->type == MouseType::Special ? 3 : 1;
                         t.TapAt(mouse->Object().Position());
                     }
                     EXPECT_EQ(t.Earned(), expected + 5) << "the fifteenth brings five more";
                     EXPECT_EQ(t.mice().mouseClickCount, 0);
                     EXPECT_FLOAT_EQ(t.mice().curSpeed, 1.15f * t.mice().baseSpeed);
                     EXPECT_FLOAT_EQ(t.mice().curSpawnSpeed, 0.8f * t.mice().baseSpawnSpeed);
                 },
                 std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiceGameTest, FiveEscapesEndTheGameAndPayWhatWasCaught) {
    Start();
    ASSERT_TRUE(Catch(MouseType::Normal));
    ASSERT_TRUE(Catch(MouseType::Special));
    Advance(0.05);
    LetEscape(5);
    ASSERT_EQ(Escapes(), 5);
    EXPECT_FALSE(mice().IsOnGame());
    EXPECT_FALSE(mice().isCanSpawn);
    // The mice still falling go on: a tap on one earns nothing, and the
    // others passing the line make no sixth mark.
    const std::vector<MouseGo*> left = mice().FallingMice();
    // Two at least: one to tap, and another to pass the line after the end.
    ASSERT_GE(left.size(), 2u);
    TapAt(left.front()->Object().Position());
    for (int frame = 0; frame < 6 * 60 && !mice().FallingMice().empty(); ++frame) Advance(1.0 / 60);
    EXPECT_TRUE(mice().FallingMice().empty()) << "no new mice after the end";
    EXPECT_EQ(Escapes(), 5);
    // One for the normal mouse and three for the special one; the tap after the end added nothing.
    EXPECT_EQ(Earned(), 4);
    AwaitResult();
    ASSERT_TRUE(WinShown()) << "the mice game always ends with the win window";
    EXPECT_FALSE(LoseShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 4);
}

TEST_F(MiceGameTest, SpecialMiceFallFasterAndMostMiceAreNormal) {
    Start();
    int normal = 0, special = 0;
    for (int k = 0; k < 40; ++k) {
        MouseGo* mouse = Await();
        ASSERT_NE(mouse, nullptr);
        // Measured against curSpeed as it is now, not as it was at the spawn. The fifteenth and
        // thirtieth catches speed the game up, and a mouse already falling then has to match the
        // new speed too.
        const float expected = mice().curSpeed * (mouse->type == MouseType::Special ? mice().speedSpecial : 1.0f);
        EXPECT_FLOAT_EQ(mouse->Speed(), expected);
        ++(mouse->type == MouseType::Special ? special : normal);
        TapAt(mouse->Object().Position());
    }
    // With forty mice this asks for at least 21 normal ones.
    EXPECT_GT(normal, special);
    EXPECT_GT(special, 0);
}

// Without a bound the wait would reach nothing after five speed-ups and a
// mouse would fall every frame.
TEST_F(MiceGameTest, TheWaitBetweenMiceStopsShrinkingAfterTheFourthSpeedUp) {
    Start();
    const float base = mice().baseSpawnSpeed;
    // Shares of the base wait, one for each speed-up. The steps subtract 0.2 of the base and do
    // not multiply: the second gives 0.6, not 0.8 x 0.8 = 0.64.
    const float waits[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f};
    for (float wait : waits) {
        // Calling the click handler directly counts catches without needing mice on the screen.
        for (int k = 0; k < MiniGame4Controller::kCatchesPerSpeedUp; ++k) mice().OnMouseClick(MouseType::Normal);
        EXPECT_NEAR(mice().curSpawnSpeed, wait * base, 1e-5f);
    }
    // The fall speed has no such early stop: seven rises of even a flat 0.15 of the base come to
    // 2.05 times it.
    EXPECT_GT(mice().curSpeed, 2 * mice().baseSpeed) << "the mice still fall faster";
    // In play: new mice come no closer together than that.
    std::vector<double> spawns;
    size_t seen = mice().FallingMice().size();
    for (int frame = 0; frame < 300; ++frame) {
        Advance(1.0 / 60);
        const size_t now = mice().FallingMice().size();
        // A spawn shows as a rise in the count. One that coincides with a mouse leaving is
        // overlooked, which can only make a gap look longer, so the lower bound below still holds.
        if (now > seen) spawns.push_back(frame / 60.0);
        seen = now;
    }
    ASSERT_GE(spawns.size(), 5u);
    for (size_t k = 1; k < spawns.size(); ++k) EXPECT_GE(spawns[k] - spawns[k - 1], 0.2 * base - 1e-6);
}

TEST_F(MiceGameTest, NoMoreThanThirtyMiceFallAtOnce) {
    Start();
    // Four speed-ups bring the wait down to its shortest, so the mice pile up soon.
    for (int k = 0; k < 4 * MiniGame4Controller::kCatchesPerSpeedUp; ++k) mice().OnMouseClick(MouseType::Normal);
    // Mice that hardly move pile up.
    mice().curSpeed = 0.01f;
    size_t most = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Advance(1.0 / 60);
        // The peak is kept, so going over the limit for a single frame would also be caught.
        most = std::max(most, mice().FallingMice().size());
    }
    EXPECT_EQ(most, static_cast<size_t>(MiniGame4Controller::kMaxMice));
    // One caught makes room for the next.
    ASSERT_TRUE(Catch());
    Advance(0.5);
    EXPECT_EQ(mice().FallingMice().size(), static_cast<size_t>(MiniGame4Controller::kMaxMice));
}

TEST_F(MiceGameTest, ReopenedTheGameStartsWithoutTheLastRunsMice) {
    Start();
    ASSERT_NE(Await(), nullptr);
    Tap("closeBtn", 1.0);
    EXPECT_TRUE(InTheHouse());
    OpenChoice();
    Pick(0);
    ToPlay();
    EXPECT_LE(mice().FallingMice().size(), 4u) << "only the mice of the new run";
    // New mice come in from above, so one left over from the first run and already below the
    // middle would fail here.
    for (MouseGo* mouse : mice().FallingMice()) EXPECT_GT(mouse->Object().Position().y, 0.0f);
    EXPECT_EQ(Escapes(), 0);
    EXPECT_EQ(Earned(), 0);
}

// A run records where each mouse started, its type, and the result.
struct MiceTrace {
    // Runs parallel to types: the same index in both is the same mouse.
    std::vector<float> starts;
    std::vector<int> types;
    int earned = 0;
    int escapes = 0;
    // Compares member by member, the floats exactly, so two runs must agree to the last bit.
    bool operator==(const MiceTrace&) const = default;
};

// Makes the fixture something a test can construct by itself: the empty TestBody fills in the pure
// virtual one of gtest. No runner calls SetUp on such an object, so its constructor has to leave
// it ready for Start.
class MiceRun : public MiceGameTest {
public:
    void TestBody() override {}
    // The same taps every run: the lowest normal mouse once it is below the
    // middle; the special ones get away.
    MiceTrace Record(uint64_t seed) {
        Start();
        // Seeded once play has begun, so random draws made while opening the game do not shift the
        // sequence.
        engine::Random::Instance().Seed(seed);
        MiceTrace trace;
        std::vector<MouseGo*> known;
        for (int frame = 0; frame < 60 * 25; ++frame) {
            for (MouseGo* m : mice().FallingMice()) {
                if (std::find(known.begin(), known.end(), m) != known.end()) continue;
                known.push_back(m);
                trace.starts.push_back(m->Object().Position().x);
                trace.types.push_back(static_cast<int>(m->type));
            }
            MouseGo* lowest = nullptr;
            for (MouseGo* m : mice().FallingMice())
                if (m->type == MouseType::Normal && (!lowest || m->Object().Position().y < lowest->Object().Position().y))
                    lowest = m;
            if (lowest && lowest->Object().Position().y < 0)
                TapAt(lowest->Object().Position());
            else
                Advance(1.0 / 60);
            // Mice that stopped falling are forgotten, so if the same object falls again it is
            // recorded as a new mouse.
            known.erase(std::remove_if(known.begin(), known.end(), [](MouseGo* m) { return !m->IsFalling(); }), known.end());
        }
        trace.earned = Earned();
        trace.escapes = Escapes();
        return trace;
    }
};

TEST(MiceGameSeeded, TheSameSeedPlaysTheSameGameTwice) {
    // The temporary is destroyed at the end of this statement, so the first game is gone before
    // the second is built.
    const MiceTrace first = MiceRun().Record(1234);
    const MiceTrace second = MiceRun().Record(1234);
    // Two empty traces would be equal as well, so the run must first prove that mice came, were
    // caught and got away.
    ASSERT_GE(first.starts.size(), 5u);
    EXPECT_GT(first.earned, 0);
    EXPECT_GT(first.escapes, 0);
    EXPECT_EQ(first, second);
}

}  // namespace
