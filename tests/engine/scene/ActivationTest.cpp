/*
 * Checks when a Behaviour's callbacks run as its object is activated, hidden, moved to another
 * parent or destroyed. A Recorder writes each call into a log, and the tests compare that log with
 * the calls expected. Awake, OnEnable and OnDisable come at once from the change that causes them,
 * while Start and the updates wait for a step. Destroy only marks an object: its last callbacks
 * and its removal come with the step. Tests that look at one change clear the log first to drop
 * the calls made during set-up.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// Records its calls into a shared log as "name:Call".
class Recorder : public Behaviour {
public:
    // The log is kept by reference and OnDestroy still writes to it, so it must outlive the object
    // the recorder is on.
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

protected:
    void Awake() override { log_.push_back(name_ + ":Awake"); }
    void OnEnable() override { log_.push_back(name_ + ":OnEnable"); }
    void Start() override { log_.push_back(name_ + ":Start"); }
    void Update() override { log_.push_back(name_ + ":Update"); }
    void LateUpdate() override { log_.push_back(name_ + ":LateUpdate"); }
    void OnDisable() override { log_.push_back(name_ + ":OnDisable"); }
    void OnDestroy() override { log_.push_back(name_ + ":OnDestroy"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

using ActivationTest = SceneFixture;

TEST_F(ActivationTest, LifecycleCallsComeInOrder) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Recorder>("o", log);
    Step();
    Step();
    // Switching off and on again brings OnDisable and OnEnable right away, but no second Awake or
    // Start.
    o->SetActive(false);
    o->SetActive(true);
    // Taken before Destroy, because the pointer must not be used once the step has removed the
    // object; the id can still be looked up.
    const int id = o->InstanceId();
    o->Destroy();
    EXPECT_EQ(log.size(), 9u);  // nothing else happens before the step
    Step();
    const std::vector<std::string> expected{"o:Awake",      "o:OnEnable",  "o:Start",     "o:Update",
                                            "o:LateUpdate", "o:Update",    "o:LateUpdate", "o:OnDisable",
                                            "o:OnEnable",   "o:OnDisable", "o:OnDestroy"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(world.FindById(id), nullptr);
}

TEST_F(ActivationTest, InactiveParentHidesSubtreeFromUpdateDrawAndHit) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    GameObject* grandchild = world.CreateObject("grandchild", child);
    // Recorder, sprite and collider all sit two levels below the object being switched off, so its
    // state has to carry through a child that is itself active.
    grandchild->AddComponent<Recorder>("g", log);
    grandchild->AddComponent<SpriteRenderer>(boxSprite);
    grandchild->AddComponent<BoxCollider>(Vec2{2, 1});

    parent->SetActive(false);
    log.clear();
    Step();
    DrawList list;
    world.BuildDrawList(list, 1280, 720);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(list.items.empty());
    EXPECT_TRUE(world.QueryPoint({0, 0}).empty());
    // The two flags differ here: the object's own is still on, while the one that takes its
    // parents into account is off.
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    EXPECT_TRUE(world.FindAllActive("grandchild").empty());

    parent->SetActive(true);
    Step();
    list.Clear();
    world.BuildDrawList(list, 1280, 720);
    EXPECT_EQ(list.items.size(), 1u);
    EXPECT_EQ(world.QueryPoint({0, 0}).size(), 1u);
    EXPECT_EQ(world.FindAllActive("grandchild").size(), 1u);
    // Searched for rather than compared as a whole, since switching on also logs OnEnable and the
    // first Start.
    EXPECT_NE(std::find(log.begin(), log.end(), "g:Update"), log.end());
}

TEST_F(ActivationTest, ReactivatingParentKeepsInactiveChildHidden) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>("c", log);
    child->SetActive(false);
    parent->SetActive(false);
    log.clear();
    // The child was switched off by itself, and its own flag outlasts the parent's change, so
    // neither OnEnable nor an update may be logged.
    parent->SetActive(true);
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(ActivationTest, BehaviourAddedToInactiveObjectAwakesOnFirstActivation) {
    GameObject* o = world.CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Recorder>("o", log);
    EXPECT_TRUE(log.empty());
    // Awake was held back while the object was inactive and now runs just before OnEnable, without
    // a step.
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"o:Awake", "o:OnEnable"}));
}

TEST_F(ActivationTest, ReparentingUnderInactiveParentDisables) {
    GameObject* hidden = world.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Recorder>("o", log);
    log.clear();
    ASSERT_TRUE(o->SetParent(hidden));
    EXPECT_EQ(log, (std::vector<std::string>{"o:OnDisable"}));
    // o already hangs under hidden, so this would make each the parent of the other.
    EXPECT_FALSE(hidden->SetParent(o)) << "a cycle must be refused";
}

TEST_F(ActivationTest, DestroyFromUpdateIsDeferredToEndOfFrame) {
    // A behaviour that destroys its own object and a sibling during Update.
    class SelfDestroyer : public Behaviour {
    public:
        explicit SelfDestroyer(GameObject* other) : other_(other) {}
        int updates = 0;

    protected:
        void Update() override {
            ++updates;
            other_->Destroy();
            Object().Destroy();
            // The second call checks that asking again in the same frame does no harm.
            Object().Destroy();
        }

    private:
        GameObject* other_;
    };
    // a is made before b and updates first, so b is already marked for destruction when its turn
    // comes.
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    b->AddComponent<Recorder>("b", log);
    a->AddComponent<SelfDestroyer>(b);
    const int idA = a->InstanceId(), idB = b->InstanceId();
    Step();
    EXPECT_EQ(world.FindById(idA), nullptr);
    EXPECT_EQ(world.FindById(idB), nullptr);
    // b was destroyed during this frame's updates: it got no Update of its own.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:Update"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:OnDestroy"), 1);
    // One more step with both objects gone, to show that nothing still reaches for them.
    Step();
}

TEST_F(ActivationTest, WorldsCanBeBuiltAndDroppedRepeatedly) {
    for (int round = 0; round < 20; ++round) {
        // Declared before the world so that it is destroyed after it: the recorders write their
        // last calls while the world is being torn down.
        std::vector<std::string> roundLog;
        World w(sprites);
        GameObject* root = w.CreateObject("root");
        for (int i = 0; i < 10; ++i) {
            GameObject* c = w.CreateObject("c", root);
            c->AddComponent<Recorder>("c", roundLog);
            // The tween lasts 1 s but the world lives for a single frame, so it is dropped with
            // ten tweens still running on its objects.
            w.Tweens().Move(c, {1, 1}, 1.0f);
        }
        w.Step(kFrame, input);
        ASSERT_EQ(std::count(roundLog.begin(), roundLog.end(), "c:Update"), 10);
        // ~World runs OnDisable/OnDestroy and kills the tweens.
    }
}

}  // namespace
}  // namespace engine::test
