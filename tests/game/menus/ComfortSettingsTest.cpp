/*
 * Works the volume sliders, the mute switches and the reduced motion button as a player would, by
 * taps and drags at computed screen points, and compares the controls with the audio manager, the
 * game and the device's storage. Each test then restarts the game on the same data to see which
 * choices come back. The parameterized test makes its choice first and judges the flash, the
 * menu's pop and the panel's slide only after the restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/common/AudioManager.h"
#include "game/menus/DeviceSettingsFixture.h"

namespace catnook {
namespace {

// The volumes and reduced motion of the settings window: each is a choice
// of the device, kept across starts.
class ComfortSettingsTest : public testing_support::DeviceSettingsFixture {
protected:
    engine::Rect ScreenRect(const engine::ui::Slider& slider) {
        // The result is dereferenced without a check, so the slider must have a place on screen:
        // open the settings before calling this or the helpers built on it.
        return *engine::SceneInspector(scene.harness().GetWorld()).ScreenRect(slider.Object());
    }
    // A point `t` of the way along the slider, at its middle height.
    engine::Vec2 Along(const engine::ui::Slider& slider, float t) {
        // For a slider at x = 100 that is 200 wide, t = 0.25 gives x = 150.
        const engine::Rect r = ScreenRect(slider);
        return {r.x + t * r.w, r.y + r.h / 2};
    }
    void TapAlong(const engine::ui::Slider& slider, float t) { scene.harness().Do().TapScreen(Along(slider, t)); }
    void DragAlong(const engine::ui::Slider& slider, float from, float to) {
        // TapScreen takes a screen point but Drag takes world points, so both ends go through the
        // camera.
        const engine::Camera& camera = scene.harness().GetWorld().Camera();
        scene.harness().Do().Drag(camera.ScreenToWorld(Along(slider, from)), camera.ScreenToWorld(Along(slider, to)), 0.25);
    }
    AudioManager& audio() { return *AudioManager::ins; }
};

TEST_F(ComfortSettingsTest, ATapOrADragSetsAVolumeAtOnceAndTheDeviceKeepsItAcrossStarts) {
    Start();
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 1) << "never chosen: full";
    OpenSettings();
    EXPECT_FLOAT_EQ(setting().musicSlider->Value(), 100);
    EXPECT_FLOAT_EQ(setting().soundSlider->Value(), 100);

    TapAlong(*setting().musicSlider, 0.25f);
    EXPECT_NEAR(setting().musicSlider->Value(), 25, 1);
    EXPECT_NEAR(audio().MusicVolume(), 0.25f, 0.01f);
    // The slider runs up to 100, the audio up to 1, and the device keeps a whole number: a slider
    // at 25 is stored as 25 and played at 0.25.
    const int music = static_cast<int>(setting().musicSlider->Value());
    EXPECT_EQ(scene.storage().GetInt("MusicVolume"), music);

    DragAlong(*setting().soundSlider, 0.9f, 0.4f);
    EXPECT_NEAR(setting().soundSlider->Value(), 40, 1);
    EXPECT_NEAR(audio().EffectsVolume(), 0.4f, 0.01f);
    const int effects = static_cast<int>(setting().soundSlider->Value());
    EXPECT_EQ(scene.storage().GetInt("EffectsVolume"), effects);
    EXPECT_FALSE(scene.storage().HasKey("MusicVolumealice"));
    EXPECT_FALSE(scene.storage().HasKey("EffectsVolumealice"));

    // A save of the house neither carries nor drops the device's choice; a
    // start that never opens the settings plays at the kept levels.
    ASSERT_TRUE(scene.game().SaveLocalData());
    Restart();
    EXPECT_NEAR(audio().MusicVolume(), music / 100.0f, 0.001f);
    EXPECT_NEAR(audio().EffectsVolume(), effects / 100.0f, 0.001f);
    OpenSettings();
    EXPECT_FLOAT_EQ(setting().musicSlider->Value(), static_cast<float>(music));
    EXPECT_FLOAT_EQ(setting().soundSlider->Value(), static_cast<float>(effects));
}

TEST_F(ComfortSettingsTest, ASwitchMutesWithoutLosingItsVolume) {
    Start();
    OpenSettings();
    TapAlong(*setting().musicSlider, 0.3f);
    TapAlong(*setting().soundSlider, 0.6f);
    const float music = setting().musicSlider->Value();
    const float effects = setting().soundSlider->Value();

    scene.harness().Tap("musicBtn");
    scene.harness().Tap("soundBtn");
    EXPECT_FALSE(scene.game().IsMusicOn());
    EXPECT_FALSE(scene.game().IsSoundOn());
    EXPECT_FALSE(audio().musicAudio.IsPlaying());
    EXPECT_FLOAT_EQ(setting().musicSlider->Value(), music);
    EXPECT_FLOAT_EQ(setting().soundSlider->Value(), effects);

    Restart();
    OpenSettings();
    // The level comes back from a stored whole number, so this equality also needs the slider to
    // have settled on a whole value before the restart.
    EXPECT_FLOAT_EQ(setting().musicSlider->Value(), music) << "muted, the level is still kept";
    // One tap is enough to turn each back on, which shows that the mute outlasted the restart
    // along with the level.
    scene.harness().Tap("musicBtn");
    scene.harness().Tap("soundBtn");
    EXPECT_TRUE(scene.game().IsMusicOn());
    EXPECT_NEAR(audio().MusicVolume(), music / 100, 0.001f);
    EXPECT_NEAR(audio().EffectsVolume(), effects / 100, 0.001f);
    // Being switched on does not promise that a track is playing at this moment, so the source's
    // own volume is compared only while it plays.
    if (audio().musicAudio.IsPlaying()) {
        EXPECT_NEAR(audio().musicAudio.Volume(), music / 100, 0.01f);
    }
}

struct MotionCase {
    const char* name;
    bool reduced;
    // Judged 0.12 + 0.2 = 0.32 seconds after the flash begins.
    bool whiteGoneAfterAThirdOfASecond;
    bool menuPops;
};

class ReducedMotionTest : public ComfortSettingsTest, public ::testing::WithParamInterface<MotionCase> {};

// The choice is made in the settings, then the game starts again with it.
TEST_P(ReducedMotionTest, TheKeptChoiceCalmsTheFlashesAndThePopsAtTheNextStart) {
    Start();
    OpenSettings();
    const engine::SpriteId off = scene.harness().Sprites().Find("ui/icons/reduced_motion_off");
    EXPECT_EQ(setting().reducedMotionIm->Sprite(), off);
    if (GetParam().reduced) scene.harness().Tap("reducedMotionBtn");
    // In the ordinary case nothing was tapped, so the key may be absent, and that counts as 0.
    EXPECT_EQ(scene.storage().GetInt("ReducedMotion").value_or(0), GetParam().reduced ? 1 : 0);
    EXPECT_FALSE(scene.storage().HasKey("ReducedMotionalice"));
    Restart();

    bool atWhite = false;
    UI::ins->PlayFlash([&] { atWhite = true; });
    // The callback has to run within this first stretch in both cases: calming shortens the white
    // but must not skip what happens behind it.
    scene.harness().Advance(0.12);
    EXPECT_TRUE(atWhite);
    scene.harness().Advance(0.2);
    EXPECT_EQ(!UI::ins->flashIm->Object().ActiveSelf(), GetParam().whiteGoneAfterAThirdOfASecond);
    // The ordinary flash is still up here, so it gets another second before the menu is tapped.
    scene.harness().Advance(1);

    scene.harness().Tap("menuBtn");
    const engine::GameObject& anim = *UIPopup::As<UIMenu>(UI::ins->popup->menu)->anim;
    // Read right after the tap with no further advance: a popping menu is still below full size,
    // while a calmed one is already there.
    EXPECT_EQ(anim.LocalScale().x < 0.99f, GetParam().menuPops);
    scene.harness().Tap("settingBtn");
    scene.harness().Advance(0.5);
    // The menu opens again with the panel out: it slides in again, unless calmed.
    scene.harness().PressKey(engine::Key::Escape);
    scene.harness().Advance(0.5);
    scene.harness().Tap("menuBtn");
    scene.harness().Frames(1);
    // The exact comparison is meant: one frame after the menu opens, a sliding panel is not yet at
    // showX, while a calmed one already stands there.
    EXPECT_EQ(setting().t->LocalPosition().x == setting().showX, GetParam().reduced);
    EXPECT_EQ(setting().reducedMotionIm->Sprite() != off, GetParam().reduced);
}

// The last argument makes `name` the end of the test's name, so the names must differ and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(Choices, ReducedMotionTest,
                         ::testing::Values(MotionCase{"Ordinary", false, false, true},
                                           MotionCase{"Reduced", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catnook
