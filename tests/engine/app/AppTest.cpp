/*
 * Runs a whole App without a display and checks scene loading, time keeping, the run loop, pausing
 * and frame pacing. Each test registers scenes under names, loads one and drives frames by
 * StepFrame with a given length, by Frame or by Run. Frame counts from a small behaviour and from
 * the null renderer then show what was updated and what was drawn.
 */
#include "engine/app/App.h"

#include <gtest/gtest.h>

#include "FakeFrameTiming.h"

#include "engine/render/NullRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Counts its frames, so a test sees which scene is running.
class FrameCounter : public Behaviour {
public:
    explicit FrameCounter(int& frames) : frames_(frames) {}

protected:
    void Update() override { ++frames_; }

private:
    // A reference into the test, so the count can still be read after its scene has been replaced.
    int& frames_;
};

class AppTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, and a time pinned by one test would otherwise
    // carry over into the next.
    ~AppTest() override { Clock::Instance().Reset(); }

    // Declared before app, which is constructed with it and must be destroyed first.
    SpriteLibrary sprites;
    App app{DisplayMode::None, sprites};
};

TEST_F(AppTest, TheFirstSceneIsBuiltAtOnceAndLaterOnesLoadInStepsWithProgress) {
    int roomFrames = 0, houseFrames = 0;
    std::vector<int> stepsRun;
    app.RegisterScene("Room", [&](SceneLoad& load) {
        load.GetWorld().CreateObject("counter")->AddComponent<FrameCounter>(roomFrames);
    });
    app.RegisterScene("House", [&](SceneLoad& load) {
        for (int i = 0; i < 3; ++i) load.AddStep([&stepsRun, i] { stepsRun.push_back(i); });
        load.GetWorld().CreateObject("counter")->AddComponent<FrameCounter>(houseFrames);
    });
    EXPECT_EQ(app.CurrentWorld(), nullptr);
    // An unknown name throws at the call and loads nothing.
    EXPECT_THROW(app.LoadScene("Garden"), std::invalid_argument);

    app.LoadScene("Room");
    ASSERT_NE(app.CurrentWorld(), nullptr);
    EXPECT_EQ(app.SceneName(), "Room");
    EXPECT_FALSE(app.Loading());
    EXPECT_EQ(app.LoadProgress(), 1.0f);

    app.StepFrame(0.1f);
    // With a scene already running, LoadScene only begins the load: progress is still 0 when it
    // returns.
    app.LoadScene("House");
    EXPECT_TRUE(app.Loading());
    std::vector<float> progress{app.LoadProgress()};
    // Three steps and a final frame that switches scenes make four frames, hence quarters. The
    // room ran once before the load and four times during it, five in all, and the house gets its
    // first update in the frame after the switch.
    while (app.Loading()) {
        app.StepFrame(0.1f);
        progress.push_back(app.LoadProgress());
    }
    // The room kept running while the house loaded, one step a frame.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(stepsRun, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(roomFrames, 5);
    EXPECT_EQ(app.SceneName(), "House");
    EXPECT_EQ(houseFrames, 0);
    app.StepFrame(0.1f);
    EXPECT_EQ(houseFrames, 1);
    EXPECT_EQ(roomFrames, 5);
}

TEST_F(AppTest, FramesHandTheWorldTheirTimeAndMoveAPinnedClock) {
    app.RegisterScene("Room", [](SceneLoad&) {});
    app.LoadScene("Room");
    app.CurrentWorld()->Time().SetTimeScale(0.5f);
    const auto start = std::chrono::system_clock::from_time_t(1'800'000'000);
    Clock::Instance().Set(start);
    // Ten frames of 0.1 seconds are one unscaled second, and half a second at scale 0.5.
    for (int i = 0; i < 10; ++i) app.StepFrame(0.1f);
    EXPECT_NEAR(app.CurrentWorld()->Time().UnscaledSeconds(), 1.0, 1e-5);
    EXPECT_NEAR(app.CurrentWorld()->Time().Seconds(), 0.5, 1e-5);
    // "now" is wall-clock time: it follows the unscaled frames.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::Instance().Now() - start).count(), 1.0, 1e-5);
}

TEST_F(AppTest, RunStopsAtTheFrameLimitOrAtQuitAndSendsQuitOnce) {
    int quits = 0;
    // Adds 1 only for Quit events, as the comparison counts as 0 or 1.
    app.GetLifecycle().Subscribe([&](AppEvent e) { quits += e == AppEvent::Quit; });
    app.RegisterScene("Room", [](SceneLoad&) {});
    app.LoadScene("Room");
    app.Run(3);
    EXPECT_EQ(app.FrameCount(), 3);
    // The cast relies on DisplayMode::None giving the app a NullRenderer.
    EXPECT_EQ(static_cast<NullRenderer&>(app.GetRenderer()).FramesRendered(), 3);
    EXPECT_EQ(quits, 1);
    app.Run();  // already quitting: returns at once
    EXPECT_EQ(app.FrameCount(), 3);
    EXPECT_EQ(quits, 1);
}

TEST_F(AppTest, APausedAppStepsAndDrawsNothingAndSleepsEachTurnOfTheLoop) {
    testing_support::FakeFrameTiming time;
    // The fake timing records each sleep and moves its own time on, so the test needs no real
    // waiting and can check exact durations.
    app.GetFrameLimiter().SetTiming(time.Timing());
    int frames = 0;
    app.RegisterScene("Room", [&](SceneLoad& load) {
        load.GetWorld().CreateObject("counter")->AddComponent<FrameCounter>(frames);
    });
    app.LoadScene("Room");
    const auto& renderer = static_cast<NullRenderer&>(app.GetRenderer());

    app.Frame();
    app.Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(renderer.FramesRendered(), 2);

    app.GetLifecycle().Pause();
    // Forgets the sleeps of the two normal frames, so that only those made while paused are
    // compared.
    time.sleeps.clear();
    const auto pausedAt = time.now;
    for (int i = 0; i < 20; ++i) app.Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(renderer.FramesRendered(), 2);
    // Every turn of the loop slept, each time the whole doze: no spinning.
    EXPECT_EQ(time.sleeps, std::vector<FrameLimiter::Clock::duration>(20, App::kDozeTimeout));
    // Time moved by exactly the 20 dozes, so nothing else in the paused loop waited.
    EXPECT_EQ(time.now - pausedAt, 20 * App::kDozeTimeout);

    app.GetLifecycle().Resume();
    const double before = app.CurrentWorld()->Time().UnscaledSeconds();
    for (int i = 0; i < 3; ++i) app.Frame();
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(renderer.FramesRendered(), 5);
    // The five seconds away were not handed to the world as a frame: the first
    // frame back starts the clock, the schedule starts with it, so only the
    // third frame has slept a frame.
    EXPECT_NEAR(app.CurrentWorld()->Time().UnscaledSeconds() - before, 1.0 / 60.0, 1e-5);
}

// Switching to Saver halves the limiter's rate from 60 to 30 at once, without a frame having to
// run in between.
TEST_F(AppTest, PacingDefaultsToNormalAndThereIsNoVsyncWithoutAScreen) {
    EXPECT_EQ(app.Pacing(), FramePacing::Normal);
    EXPECT_EQ(app.GetFrameLimiter().FrameRate(), 60);
    app.SetFramePacing(FramePacing::Saver);
    EXPECT_EQ(app.GetFrameLimiter().FrameRate(), 30);
    EXPECT_FALSE(app.GetFrameLimiter().Vsync());
}

}  // namespace
}  // namespace engine
