/*
 * Drives coroutine routines through a RoutineRunner frame by frame and checks when they resume,
 * how waits follow or ignore the time scale, and how they end. Start runs a routine up to its
 * first wait; after that each Frame call advances the shared Time and then ticks the runner.
 * Routines report through pointers to the test's variables, so those must outlive the run. Every
 * Start names an owner by address, which StopAll and Count use to pick routines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/RoutineRunner.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RoutineTest : public ::testing::Test {
protected:
    void Frame(float dt = kFrame) {
        // Time moves first, so that waits are checked against the new frame's time.
        time.Advance(dt);
        runner.Tick();
    }
    // Frames until `flag` is set, up to a bound.
    int FramesUntil(const bool& flag, int bound = 10000) {
        int frames = 0;
        while (!flag && frames < bound) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Declared before runner, which is built from it and destroyed before it.
    Time time;
    RoutineRunner runner{time};
};

Routine SetAfterSeconds(float seconds, bool unscaled, bool* done) {
    if (unscaled) {
        co_await WaitSecondsUnscaled(seconds);
    } else {
        co_await WaitSeconds(seconds);
    }
    *done = true;
}

Routine CountFrames(int* frames) {
    // Counts before it waits, so Start alone already makes the count 1.
    for (;;) {
        ++*frames;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToFirstWaitThenOncePerFrame) {
    int frames = 0;
    const RoutineHandle h = runner.Start(this, CountFrames(&frames));
    EXPECT_EQ(frames, 1);
    Frame();
    Frame();
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(runner.IsRunning(h));
    runner.Stop(h);
    Frame();
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(runner.IsRunning(h));
}

struct WaitCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int expectedFrames;  // frames of 1/60 s until a 1 s wait ends
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, OneSecondWaitTakesTheRightNumberOfFrames) {
    const WaitCase& c = GetParam();
    time.SetTimeScale(c.timeScale);
    bool done = false;
    runner.Start(this, SetAfterSeconds(1.0f, c.unscaled, &done));
    // Each frame adds timeScale / 60 s to scaled time, so a scale of 2 ends the wait after 30
    // frames. The bound of 200 is what scaled_0 expects, as its wait never ends.
    EXPECT_EQ(FramesUntil(done, 200), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineWaitTest,
                         ::testing::Values(WaitCase{"scaled_1", 1, false, 60}, WaitCase{"scaled_2", 2, false, 30},
                                           WaitCase{"scaled_0", 0, false, 200},  // never ends while time stands still
                                           WaitCase{"unscaled_0", 0, true, 60}, WaitCase{"unscaled_2", 2, true, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ScaledWaitResumesWhenTimeRunsAgain) {
    time.SetTimeScale(0);
    bool done = false;
    runner.Start(this, SetAfterSeconds(0.5f, false, &done));
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FALSE(done);
    time.SetTimeScale(1);
    // The 120 frames at scale 0 added nothing, so the whole 0.5 s is still to wait: 30 frames.
    EXPECT_EQ(FramesUntil(done), 30);
}

Routine Ticker(int* ticks) {
    for (;;) {
        co_await WaitSeconds(1.0f);
        ++*ticks;
    }
}

TEST_F(RoutineTest, RepeatedWholeSecondWaitsDoNotDrift) {
    int ticks = 0;
    runner.Start(this, Ticker(&ticks));
    // 600 s of frames. If each wait ran one frame over, a tick would take 61 frames and only 590
    // would fit.
    for (int i = 0; i < 60 * 600; ++i) Frame();
    EXPECT_EQ(ticks, 600);
}

TEST_F(RoutineTest, WaitZeroAndNextFrameResumeInTheNextFrameNotThisOne) {
    std::vector<int> order;
    // Captures nothing and takes its data as a parameter: parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object.
    auto r = [](std::vector<int>* out) -> Routine {
        out->push_back(1);
        co_await WaitSeconds(0);
        out->push_back(2);
        co_await NextFrame();
        out->push_back(3);
    };
    runner.Start(this, r(&order));
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    bool open = false, done = false;
    auto r = [](bool* gate, bool* out) -> Routine {
        co_await WaitUntil([gate] { return *gate; });
        *out = true;
    };
    runner.Start(this, r(&open, &done));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(done);
    open = true;
    Frame();
    EXPECT_TRUE(done);
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame();
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent after child");
    co_await NextFrame();
    log->push_back("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInline) {
    std::vector<std::string> log;
    runner.Start(this, Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frame();
    // The parent goes on in the same frame in which the child ends, with no frame lost between
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
    Frame();
    EXPECT_EQ(log.back(), "parent end");
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, StopAllStopsOnlyThatOwnersRoutines) {
    int a = 0, b = 0;
    int ownerA = 0, ownerB = 0;
    runner.Start(&ownerA, CountFrames(&a));
    runner.Start(&ownerA, CountFrames(&a));
    runner.Start(&ownerB, CountFrames(&b));
    EXPECT_EQ(runner.Count(&ownerA), 2u);
    runner.StopAll(&ownerA);
    Frame();
    // Both routines of ownerA share a: one count each at start and none after the stop. b has its
    // start and one frame.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(runner.Count(), 1u);
}

// Stops routines from inside a routine: itself, then another owner's.
Routine Stopper(RoutineRunner* runner, const void* victims, bool* reachedAfterStop) {
    // Waits first, so that the stops happen inside a Tick and not inside Start.
    co_await NextFrame();
    runner->StopAll(victims);
    runner->StopAll(runner);  // this routine's own owner
    co_await NextFrame();
    *reachedAfterStop = true;
}

TEST_F(RoutineTest, StoppingFromInsideARoutineIsSafe) {
    int victimFrames = 0;
    int victims = 0;
    bool reached = false;
    // One victim starts before the stopper and one after it, so the stop hits a routine that has
    // run in this frame and one still due.
    runner.Start(&victims, CountFrames(&victimFrames));
    runner.Start(&runner, Stopper(&runner, &victims, &reached));
    runner.Start(&victims, CountFrames(&victimFrames));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(reached);
    EXPECT_EQ(runner.Count(), 0u);
    // Each victim ran at start; the first also ran in frame 1 before the stop.
    EXPECT_EQ(victimFrames, 3);
}

TEST_F(RoutineTest, ErrorInRoutineStopsItAndNothingElse) {
    int frames = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    runner.Start(this, failing());
    runner.Start(this, CountFrames(&frames));
    Frame();
    Frame();
    EXPECT_EQ(runner.Count(), 1u);
    // One count at start and one in each of the two frames: the error reached neither the test nor
    // this routine.
    EXPECT_EQ(frames, 3);
}

TEST_F(RoutineTest, EmptyRoutineGivesEmptyHandle) {
    EXPECT_FALSE(runner.Start(this, Routine{}).Valid());
}

}  // namespace
}  // namespace engine::test
