/*
 * Plays poses on a small figure and checks what comes out: the sprites drawn, the places and
 * angles of the bones, and the callbacks told. The fixture registers sprites, fills a RigData,
 * hands its address to the component, and leaves skin and pose unset. A test then picks them,
 * steps the world and reads the result. Bones move without a skin but nothing is drawn until one
 * is set, so the tests that look only at bones or callbacks skip it. Times reached by stepping are
 * compared with a tolerance, while a pose just played can be read at once.
 */
#include "engine/rig/RigAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SpriteRenderer.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// A small figure: body (root) with a tail behind it and a head in front, the
// head carrying the eyes. Two skins, "1" and "2". Poses:
//   wag   4 s, loops: tail swings 0 -> 40 degrees by 2 s (the loop brings it
//         back by 4 s), eyes blink at 1 s
//   hop   1 s, once: body rises 1 unit, then the tail hides at its end
//   lie   2 s, loops, nothing moves: the head rests lower and turned
//   shake 0.4 s, once, an overlay: the tail swings 20 degrees and back, the
//         head slides right and the eyes shut; its own rest turns the head,
//         which an overlay does not use
// Events: wag "start" at 0 and "swish" at 2; hop "jump" at 0.25 and "land" at
// its end; shake "shook" at 0.2.
class RigAnimationTest : public SceneFixture {
protected:
    static constexpr float kUnit = 0.01f;  // one pixel of a 100 px unit

    RigAnimationTest() {
        // The sprite prefixes "one" and "two" differ from the skin names "1" and "2", so only
        // rig.skins ties a skin to its sprites.
        for (const char* skin : {"one", "two"}) {
            for (const char* part : {"body", "tail", "head", "eyes_open", "eyes_shut"}) {
                SpriteInfo info;
                info.name = std::string(skin) + "/" + part;
                // At 100 pixels to the unit each part is a 1 x 1 square, reaching half a unit from
                // its bone. The bounds test counts on that.
                info.size = {100, 100};
                sprites.Register(info);
            }
        }
        rig.parts = {"body", "tail", "head", "eyes_open", "eyes_shut"};
        // Sprites() walks rig.parts, so the parts must be filled in first. Both skins list their
        // sprites in part order, which lets one part index pick the matching sprite from either.
        rig.skins = {{"1", Sprites("one")}, {"2", Sprites("two")}};
        // Draw order: tail, body, head, eyes.
        rig.bones = {{"tail", 1}, {"body", -1}, {"head", 1}, {"eyes", 2}};
        // One entry per bone, in the order of rig.bones: position, rotation, scale, part index,
        // visible. Positions are relative to the parent, whose index is the second value in
        // rig.bones (-1 for the root). The eyes at 0.2 on the head at 1 therefore stand at 1.2
        // above the body. The tail comes before its parent in the list.
        rig.setup = {{{0.5f, 0}, 0, {1, 1}, 1, true},
                     {{0, 0}, 0, {1, 1}, 0, true},
                     {{0, 1}, 0, {1, 1}, 2, true},
                     {{0, 0.2f}, 0, {1, 1}, 3, true}};

        // The fourth value is the pose's own copy of the rest values, so changing one pose's rest
        // leaves the rig and the other poses alone.
        RigPose wag{"wag", 4, true, rig.setup, {}, {}};
        // A timeline names its bone by index: 0 tail, 1 body, 2 head, 3 eyes. A rotation key
        // carries its degrees in the first number of the pair.
        wag.timelines.push_back({0, RigProperty::Rotation, RigCurve::Linear, {{0, {0, 0}}, {2, {40, 0}}}});
        // The last number of a part key is an index into rig.parts: 3 is eyes_open, 4 is
        // eyes_shut. The eyes are shut from 1 s to 1.2 s.
        wag.timelines.push_back({3, RigProperty::Part, RigCurve::Linear, {{0, {}, 3}, {1, {}, 4}, {1.2f, {}, 3}}});
        RigPose hop{"hop", 1, false, rig.setup, {}, {}};
        hop.timelines.push_back({1, RigProperty::Position, RigCurve::Linear, {{0, {0, 0}}, {0.5f, {0, 1}}}});
        // The hiding key sits exactly on the pose's duration, so it takes effect only if the final
        // moment of the pose is applied too.
        hop.timelines.push_back({0, RigProperty::Visible, RigCurve::Linear, {{0, {}, -1, true}, {1, {}, -1, false}}});
        RigPose lie{"lie", 2, true, rig.setup, {}, {}};
        lie.rest[2].position = {-0.5f, 0.3f};
        lie.rest[2].rotation = 90;
        RigPose shake{"shake", 0.4f, false, rig.setup, {}, {}};
        shake.rest[2].rotation = 45;
        shake.timelines.push_back({0, RigProperty::Rotation, RigCurve::Linear, {{0, {0, 0}}, {0.2f, {20, 0}}, {0.4f, {0, 0}}}});
        // A single key holds for the whole pose, so the head is 0.1 to the right from start to
        // end.
        shake.timelines.push_back({2, RigProperty::Position, RigCurve::Linear, {{0, {0.1f, 0}}}});
        shake.timelines.push_back({3, RigProperty::Part, RigCurve::Linear, {{0, {}, 4}}});
        wag.events = {{0, "start"}, {2, "swish"}};
        hop.events = {{0.25f, "jump"}, {1, "land"}};
        shake.events = {{0.2f, "shook"}};
        // The vector takes copies, so timelines and events have to be complete by now; a later
        // change to a local pose would not reach the rig.
        rig.poses = {wag, hop, lie, shake};

        figure = world.CreateObject("cat");
        anim = figure->AddComponent<RigAnimation>();
        anim->SetRig(&rig);
    }

    // Gives one skin's sprite names in part order, for example "one/body", "one/tail", "one/head"
    // for the prefix "one".
    std::vector<std::string> Sprites(const std::string& skin) const {
        std::vector<std::string> out;
        for (const auto& p : rig.parts) out.push_back(skin + "/" + p);
        return out;
    }

    // The sprites drawn this frame, back to front.
    std::vector<std::string> Drawn() {
        // A new list is built on each call, so a change shows without stepping the world first.
        // Sprite ids are turned back into names for readable comparisons.
        DrawList list;
        world.BuildDrawList(list, 1280, 720);
        std::vector<std::string> names;
        for (const DrawItem& item : list.items) names.push_back(sprites.Info(item.sprite).name);
        return names;
    }

    // Local rotation leaves out any turn of the body or the figure. The bone is used unchecked, so
    // the rig in place must have a "tail".
    float TailRotation() const { return anim->Bone("tail")->LocalRotation(); }

    RigData rig;
    GameObject* figure = nullptr;
    RigAnimation* anim = nullptr;
};

TEST_F(RigAnimationTest, SkinSwitchSwapsEverySlotAndKeepsThePose) {
    ASSERT_TRUE(anim->SetSkin("1"));
    // Five parts but four sprites: a bone shows one part at a time, and the eyes bone is on
    // eyes_open.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"one/tail", "one/body", "one/head", "one/eyes_open"}));
    ASSERT_TRUE(anim->Play("wag"));
    StepSeconds(1.1f);  // eyes shut now
    ASSERT_TRUE(anim->SetSkin("2"));
    EXPECT_EQ(anim->SkinName(), "2");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"two/tail", "two/body", "two/head", "two/eyes_shut"}));
    // Now at 1.3 s, past the key at 1.2 s that opens the eyes again. The part index it sets must
    // be looked up in skin "2".
    StepSeconds(0.2f);
    EXPECT_EQ(Drawn().back(), "two/eyes_open") << "later swaps take the new skin too";

    EXPECT_FALSE(anim->SetSkin("3"));
    EXPECT_EQ(anim->SkinName(), "2") << "an unknown skin changes nothing";
}

TEST_F(RigAnimationTest, PartsShareTheFigureOrderAndHideWithIt) {
    anim->SetSkin("1");
    GameObject* sofa = world.CreateObject("sofa");
    sofa->AddComponent<SpriteRenderer>(boxSprite);
    sofa->SetSortingOrder(5);
    EXPECT_EQ(Drawn().back(), "box");
    // The figure's order moves its parts as a block: at 6 they come after the box at 5 and keep
    // their own order among themselves.
    anim->SetSortingOrder(6);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"box", "one/tail", "one/body", "one/head", "one/eyes_open"}));
    figure->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"box"}));
}

TEST_F(RigAnimationTest, DrawnBoundsHoldEveryPartShownNow) {
    EXPECT_EQ(anim->DrawnBounds().w, 0) << "no skin: nothing drawn";
    anim->SetSkin("1");
    // Unit squares around the tail (0.5, 0), body (0, 0), head (0, 1) and eyes (0, 1.2).
    const Rect all = anim->DrawnBounds();
    // The lower left corner comes from the body, the right edge from the tail (0.5 + 0.5) and the
    // top from the eyes (1.2 + 0.5).
    EXPECT_TRUE(VecNear(all.Min(), {-0.5f, -0.5f}));
    EXPECT_TRUE(VecNear(all.Max(), {1.0f, 1.7f}));

    figure->SetPosition({2, -1});
    EXPECT_TRUE(VecNear(anim->DrawnBounds().Min(), {1.5f, -1.5f})) << "in world space";
    anim->Play("hop");
    StepSeconds(1.1f);  // over: the body a unit up, the tail hidden
    // The body now stands at (2, 0), so the eyes reach 0 + 1.2 + 0.5 = 1.7 and the right edge is 2
    // + 0.5 = 2.5. The tail at 2.5 would have pushed that edge to 3.
    EXPECT_TRUE(VecNear(anim->DrawnBounds().Max(), {2.5f, 1.7f})) << "a hidden part does not count";
}

TEST_F(RigAnimationTest, LoopingPoseWrapsWithoutAJump) {
    anim->Play("wag");
    int completions = 0;
    anim->SetOnComplete([&] { ++completions; });
    // Read before the first step, so the first frame's change is measured too.
    float previous = TailRotation();
    float largestStep = 0;
    for (int frame = 0; frame < 60 * 9; ++frame) {  // two and a quarter passes
        Step();
        largestStep = std::max(largestStep, std::abs(TailRotation() - previous));
        previous = TailRotation();
    }
    // 40 degrees in 2 s is 1/3 degree a frame; a jump back to the start would be far more.
    EXPECT_LT(largestStep, 0.34f);
    EXPECT_EQ(completions, 2) << "one completion per pass";
    EXPECT_TRUE(anim->IsPlaying());
    // 9 s less two passes of 4 s leaves 1 s.
    EXPECT_NEAR(anim->PoseTime(), 1.0f, 0.02f);
}

TEST_F(RigAnimationTest, PoseTakenOnceCompletesOnceAndHoldsItsLastFrame) {
    anim->SetSkin("1");
    anim->Play("hop");
    int completions = 0;
    anim->SetOnComplete([&] { ++completions; });
    StepSeconds(0.5f);
    // The body climbs 2 units a second, about 0.033 a frame, so the tolerance allows for being one
    // frame off.
    EXPECT_NEAR(anim->Bone("body")->LocalPosition().y, 1.0f, 0.04f);
    EXPECT_EQ(completions, 0);
    // 1.1 s in total, just past the end of the 1 s pose.
    StepSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(anim->IsPlaying());
    StepSeconds(2);
    EXPECT_EQ(completions, 1) << "a finished pose does not complete again";
    // The time is held at the duration and does not run on with the 3.1 s that were stepped.
    EXPECT_FLOAT_EQ(anim->PoseTime(), 1.0f);
    EXPECT_FLOAT_EQ(anim->Bone("body")->LocalPosition().y, 1.0f) << "stays on its last frame";
    EXPECT_EQ(Drawn().front(), "one/body") << "the last key hid the tail";
}

TEST_F(RigAnimationTest, CompletionHandlerMayPlayTheNextPose) {
    anim->Play("hop");
    // Play is called from inside the completion call. What the component does after the handler
    // returns must not mark the new pose as finished.
    anim->SetOnComplete([&] { anim->Play("wag"); });
    StepSeconds(1.05f);
    EXPECT_EQ(anim->CurrentPose()->name, "wag");
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(RigAnimationTest, PhaseSpeedAndWorldTimeScale) {
    // A quarter of 4 s is 1 s, halfway to the 40 degree key at 2 s, hence 20 degrees.
    anim->Play("wag", 0.25f);
    EXPECT_FLOAT_EQ(anim->PoseTime(), 1.0f) << "phase is a fraction of the duration";
    EXPECT_NEAR(TailRotation(), 20.0f, 1e-3f) << "shown at once, before any frame";
    anim->Play("wag", 1.25f);
    EXPECT_FLOAT_EQ(anim->PoseTime(), 1.0f) << "a looping phase wraps";

    anim->SetTimeScale(2);
    // Half a second at double speed adds 1 s to the 1 s already there.
    StepSeconds(0.5f);
    EXPECT_NEAR(anim->PoseTime(), 2.0f, 0.02f);
    world.Time().SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(anim->PoseTime(), 2.0f, 0.02f) << "frozen while the world's time stands";
}

TEST_F(RigAnimationTest, HeadFollowsTheFigureAndThePose) {
    EXPECT_EQ(anim->BoneLocalPosition("head"), Vec2(0, 1));
    figure->SetPosition({2, -1});
    figure->SetLocalScale(Vec2{-1, 1});  // facing the other way
    // The head has x = 0, so mirroring leaves it at x = 2, and its height is -1 + 1 = 0. The
    // mirror shows only once the head moves sideways in "lie".
    EXPECT_TRUE(VecNear(anim->Bone("head")->Position(), {2, 0}));
    EXPECT_TRUE(VecNear(anim->Bone("eyes")->Position(), {2, 0.2f}));

    anim->Play("hop");
    StepSeconds(0.5f);  // the body, and the head on it, one unit up
    // BoneLocalPosition is measured from the figure, not from the parent bone, so the body's rise
    // is included: 1 + 1 = 2.
    EXPECT_TRUE(VecNear(anim->BoneLocalPosition("head"), {0, 2}, 0.04f));
    EXPECT_TRUE(VecNear(anim->Bone("head")->Position(), {2, 1}, 0.04f));

    anim->Play("lie");  // head lower and to the side, eyes turned with it
    EXPECT_TRUE(VecNear(anim->BoneLocalPosition("head"), {-0.5f, 0.3f}));
    // The mirrored figure turns the head's -0.5 into +0.5, giving x = 2 + 0.5 and y = -1 + 0.3.
    EXPECT_TRUE(VecNear(anim->Bone("head")->Position(), {2.5f, -0.7f}));
    // The head's 90 degree turn swings the eyes' offset (0, 0.2) round to (-0.2, 0). Added to the
    // head's (-0.5, 0.3) this makes (-0.7, 0.3).
    EXPECT_TRUE(VecNear(anim->BoneLocalPosition("eyes"), {-0.7f, 0.3f}));
    // An unknown bone gives null, or a zero position. A zero from BoneLocalPosition can therefore
    // also mean a wrong name.
    EXPECT_EQ(anim->Bone("nose"), nullptr);
    EXPECT_EQ(anim->BoneLocalPosition("nose"), Vec2());
}

TEST_F(RigAnimationTest, SetupPoseIsTheCurrentPosesRestOrTheRigsOwn) {
    anim->Play("wag", 0.5f);
    EXPECT_NEAR(TailRotation(), 40.0f, 1e-3f);
    // Stopped first, since a pose still playing would move the tail again on the next step.
    anim->Stop();
    anim->SetToSetupPose();
    EXPECT_FLOAT_EQ(TailRotation(), 0.0f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(TailRotation(), 0.0f) << "a stopped figure stays put";

    anim->Play("lie");
    // Here the pose is still current, so its own rest counts; the rig's set-up would turn the head
    // back to 0.
    anim->SetToSetupPose();
    EXPECT_FLOAT_EQ(anim->Bone("head")->LocalRotation(), 90.0f) << "the lying pose's own rest";
}

TEST_F(RigAnimationTest, OverlayGoesOnTopOfTheBaseAndLeavesWhenCleared) {
    anim->SetSkin("1");
    anim->Play("wag", 0.25f);  // tail at 20 degrees, going up 20 a second
    int baseDone = 0, overlayDone = 0;
    anim->SetOnComplete([&] { ++baseDone; });
    anim->SetOnComplete([&] { ++overlayDone; }, RigAnimation::kOverlayTrack);
    ASSERT_TRUE(anim->PlayOnTrack(RigAnimation::kOverlayTrack, "shake"));
    EXPECT_EQ(anim->CurrentPose()->name, "wag") << "the base plays on";
    EXPECT_EQ(anim->TrackPose(RigAnimation::kOverlayTrack)->name, "shake");

    StepSeconds(0.2f);
    // The base has reached 1.2 s, which is 24 degrees, and the overlay is at its 20 degree key.
    EXPECT_NEAR(TailRotation(), 24 + 20, 0.5f) << "the base's swing plus the overlay's";
    EXPECT_TRUE(VecNear(anim->BoneLocalPosition("head"), {0.1f, 1}));
    EXPECT_FLOAT_EQ(anim->Bone("head")->LocalRotation(), 0) << "the overlay's rest values are not used";
    EXPECT_EQ(Drawn().back(), "one/eyes_shut");

    StepSeconds(0.25f);
    EXPECT_EQ(overlayDone, 1);
    EXPECT_EQ(baseDone, 0) << "each track completes on its own";
    EXPECT_FALSE(anim->IsTrackPlaying(RigAnimation::kOverlayTrack));
    EXPECT_TRUE(anim->IsPlaying());
    // The base is at 1.45 s, so 29 degrees, and the overlay's last key is 0.
    EXPECT_NEAR(TailRotation(), 29, 0.5f) << "the finished overlay holds its last frame, which adds nothing";
    // The base opened its eyes at 1.2 s, so the shut ones can only come from the overlay, which
    // keeps its effect after finishing until the track is cleared.
    EXPECT_EQ(Drawn().back(), "one/eyes_shut");

    anim->ClearTrack(RigAnimation::kOverlayTrack);
    EXPECT_EQ(anim->TrackPose(RigAnimation::kOverlayTrack), nullptr);
    EXPECT_TRUE(VecNear(anim->BoneLocalPosition("head"), {0, 1})) << "back to the base at once";
    EXPECT_EQ(Drawn().back(), "one/eyes_open");
    StepSeconds(0.5f);
    // The base ran on throughout: 1 + 0.2 + 0.25 + 0.5 = 1.95 s, or 39 degrees.
    EXPECT_NEAR(TailRotation(), 39, 0.5f);

    // An overlay over no base pose goes on the set-up pose.
    anim->ClearTracks();
    anim->SetToSetupPose();
    // Half of 0.4 s lands on the 20 degree key, and with no base pose nothing else is added to the
    // set-up angle of 0.
    anim->PlayOnTrack(RigAnimation::kOverlayTrack, "shake", 0.5f);
    EXPECT_NEAR(TailRotation(), 20, 1e-3f);
    EXPECT_FALSE(anim->PlayOnTrack(2, "shake")) << "only two tracks";
    EXPECT_FALSE(anim->PlayOnTrack(RigAnimation::kOverlayTrack, "nap"));
}

TEST_F(RigAnimationTest, SpeedBelongsToOnePlayOfOneTrack) {
    struct Case {
        const char* name;
        float trackSpeed, figureScale, worldScale;
        float poseTimeAfterOneSecond;
    };
    // Track speed, figure scale and world scale multiply: 1.2 x 2 x 1 gives 2.4 s of pose time in
    // one second, 1.2 x 1 x 0.5 gives 0.6 s.
    const std::vector<Case> cases = {
        {"1.2x", 1.2f, 1, 1, 1.2f},
        {"on a figure at 2x", 1.2f, 2, 1, 2.4f},
        {"in a world at half speed", 1.2f, 1, 0.5f, 0.6f},
        {"negative counts as stopped", -1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        anim->Play("wag");
        // Has to follow Play, which puts the track's speed back to 1.
        anim->SetSpeed(c.trackSpeed);
        anim->SetTimeScale(c.figureScale);
        world.Time().SetTimeScale(c.worldScale);
        StepSeconds(1);
        EXPECT_NEAR(anim->PoseTime(), c.poseTimeAfterOneSecond, 0.03f) << c.name;
    }
    world.Time().SetTimeScale(1);
    anim->SetTimeScale(1);

    anim->Play("wag");
    anim->SetSpeed(1.2f);
    anim->PlayOnTrack(RigAnimation::kOverlayTrack, "shake");
    anim->SetSpeed(0.5f, RigAnimation::kOverlayTrack);
    StepSeconds(0.5f);
    EXPECT_NEAR(anim->PoseTime(), 0.6f, 0.02f);
    // 0.5 s at half speed is 0.25 s, short of the overlay's 0.4 s, so its time is still running
    // when read.
    EXPECT_NEAR(anim->TrackTime(RigAnimation::kOverlayTrack), 0.25f, 0.02f) << "each track has its own speed";
    anim->Play("wag");
    EXPECT_FLOAT_EQ(anim->Speed(), 1) << "a new play starts at speed 1";
    // Playing on the base track resets that track's speed alone.
    EXPECT_FLOAT_EQ(anim->Speed(RigAnimation::kOverlayTrack), 0.5f);
}

TEST_F(RigAnimationTest, EventsAreToldAsTheirTimeIsPassed) {
    std::vector<std::string> told;
    anim->SetOnEvent([&](std::string_view name) { told.emplace_back(name); });
    // Completions go into the same log as events, so their order against each other is checked
    // too: "land" and the end of "hop" fall on the same moment, and the event comes first.
    anim->SetOnComplete([&] { told.emplace_back("completed"); });

    anim->Play("hop");
    StepSeconds(2);
    EXPECT_EQ(told, (std::vector<std::string>{"jump", "land", "completed"})) << "the last moment of a pose counts";

    told.clear();
    anim->Play("wag");
    anim->SetOnComplete(nullptr);
    StepSeconds(9);  // passes at 0, 4 and 8 s
    // Starts at 0, 4 and 8 s, swishes at 2 and 6 s; the next swish would come at 10 s.
    EXPECT_EQ(told, (std::vector<std::string>{"start", "swish", "start", "swish", "start"}));

    told.clear();
    anim->Play("wag", 0.5f);  // from 2 s: the event at the start is told
    anim->PlayOnTrack(RigAnimation::kOverlayTrack, "shake");
    StepSeconds(0.5f);
    EXPECT_EQ(told, (std::vector<std::string>{"swish", "shook"}));

    told.clear();
    anim->Play("wag");
    // Stopped before any step. Play itself tells no event, not even the one at 0, so nothing may
    // arrive.
    anim->Stop();
    StepSeconds(1);
    EXPECT_TRUE(told.empty()) << "a held pose tells nothing";
}

TEST_F(RigAnimationTest, AnEventHandlerThatPlaysAnotherPoseDropsTheRestOfThatPass) {
    std::vector<std::string> told;
    anim->SetOnEvent([&](std::string_view name) {
        told.emplace_back(name);
        if (name == "jump") anim->Play("lie");
    });
    anim->SetOnComplete([&] { told.emplace_back("completed"); });
    anim->Play("hop");
    Step(1.5f);  // one long frame passes both of hop's events and its end
    // Once the handler has replaced "hop", its "land" and its completion are dropped, though the
    // same frame had passed them both.
    EXPECT_EQ(told, (std::vector<std::string>{"jump"}));
    EXPECT_EQ(anim->CurrentPose()->name, "lie");
}

TEST_F(RigAnimationTest, AnotherRigReplacesThePartsAtOnce) {
    anim->SetSkin("1");
    RigData small;
    small.parts = {"body"};
    // Same skin name as before but another sprite, so a part left over from the old rig would show
    // up as "one/body".
    small.skins = {{"1", {"two/body"}}};
    small.bones = {{"body", -1}};
    small.setup = {RigBonePose{{0, 0}, 0, {1, 1}, 0, true}};
    anim->SetRig(&small);
    EXPECT_TRUE(Drawn().empty()) << "no skin chosen yet";
    // The skin has to be chosen again after SetRig, even though both rigs have one called "1".
    anim->SetSkin("1");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"two/body"}));
    // Destroyed objects leave at the end of a step, so the children are counted after one.
    Step();
    EXPECT_EQ(figure->ChildCount(), 1u) << "the old parts are gone";
    EXPECT_FALSE(anim->Play("wag")) << "poses are the new rig's";
}

}  // namespace
}  // namespace engine::test
