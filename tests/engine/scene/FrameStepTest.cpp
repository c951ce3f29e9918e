/*
 * Checks what one world frame does and in which order: input, updates, routines, tweens, late
 * updates and end-of-frame actions, along with the clock. A behaviour appends a word to the shared
 * log from its phases, and the test compares the sequence after a frame. Smaller tests cover
 * refused time values, routines on inactive objects and actions queued while others run.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

// Logs each phase of the frame it takes part in.
class PhaseLogger : public Behaviour {
public:
    explicit PhaseLogger(std::vector<std::string>& log) : log_(log) {}

protected:
    void Start() override {
        StartRoutine(Loop());
        GetWorld().Tweens().Number(0, 1, 10, [this](float) { log_.push_back("tween"); });
    }
    void Update() override {
        log_.push_back("update");
        // Queued again in every Update, as an end-of-frame action runs once.
        GetWorld().RunAtEndOfFrame([this] { log_.push_back("endOfFrame"); });
    }
    void LateUpdate() override { log_.push_back("lateUpdate"); }

private:
    Routine Loop() {
        for (;;) {
            // Waits before logging, so starting the routine writes nothing by itself.
            co_await NextFrame();
            log_.push_back("routine");
        }
    }
    std::vector<std::string>& log_;
};

using FrameStepTest = SceneFixture;

TEST_F(FrameStepTest, PhasesRunInFixedOrder) {
    world.CreateObject("o")->AddComponent<PhaseLogger>(log);
    GameObject* buttonObject = world.CreateUiObject("btn");
    buttonObject->AddComponent<ui::Image>();
    buttonObject->AddComponent<ui::Button>()->AddListener([this] { log.push_back("click"); });
    // The first frame runs Start, which sets up the routine and the tween. Clearing the log after
    // it leaves one settled frame to compare.
    Step();
    log.clear();
    TapScreen({640, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"click", "update", "routine", "tween", "lateUpdate", "endOfFrame"}));
}

TEST_F(FrameStepTest, TimeAdvancesByScaledAndUnscaledFrames) {
    world.Time().SetTimeScale(2);
    // At scale 2 a 0.1 s frame adds 0.2 to Seconds() and 0.1 to UnscaledSeconds(). The -5 frame
    // adds nothing to either but still raises FrameCount() to 2.
    Step(0.1f);
    world.Time().SetTimeScale(-1);  // refused
    Step(-5);                       // counts as an empty frame
    const Time& t = world.Time();
    EXPECT_EQ(t.FrameCount(), 2);
    EXPECT_FLOAT_EQ(t.TimeScale(), 2);
    EXPECT_NEAR(t.Seconds(), 0.2, 1e-6);
    EXPECT_NEAR(t.UnscaledSeconds(), 0.1, 1e-6);
    EXPECT_FLOAT_EQ(t.DeltaTime(), 0);
}

TEST_F(FrameStepTest, DeactivationStopsTheObjectsRoutines) {
    class Counter : public Behaviour {
    public:
        int ticks = 0;
        RoutineHandle handle;

    protected:
        void Awake() override { handle = StartRoutine(Count()); }

    private:
        Routine Count() {
            for (;;) {
                co_await NextFrame();
                ++ticks;
            }
        }
    };
    GameObject* o = world.CreateObject("o");
    Counter* c = o->AddComponent<Counter>();
    Step();
    Step();
    EXPECT_EQ(c->ticks, 2);
    o->SetActive(false);
    EXPECT_FALSE(world.Routines().IsRunning(c->handle));
    // An inactive object cannot start a routine either: the handle comes back invalid.
    EXPECT_FALSE(c->StartRoutine(Routine{}).Valid());
    o->SetActive(true);
    Step();
    // Reactivating does not resume the old routine, and Awake does not run again to start another,
    // so the count stays at 2.
    EXPECT_EQ(c->ticks, 2);
}

TEST_F(FrameStepTest, EndOfFrameActionsQueuedByActionsRunNextFrame) {
    int first = 0, second = 0;
    world.RunAtEndOfFrame([&] {
        ++first;
        // Held over to the next frame, so an action that queues itself again cannot keep a frame
        // from ending.
        world.RunAtEndOfFrame([&] { ++second; });
    });
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Step();
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine::test
