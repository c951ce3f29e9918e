/*
 * Checks the conversion between RGB and HSV and a colour picker worked by simulated drags. The
 * fixture builds a saturation and value square and a hue strip at known places, hands them to the
 * picker and records each change it reports. Press, Move and Release take canvas points and each
 * plays one frame. Expected colours follow from where a point lies in its part: across the square
 * is saturation, up it is value, and up the strip is hue.
 */
#include "engine/ui/ColorPicker.h"

#include <vector>

#include "engine/support/SceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

constexpr float kEps = 1e-3f;

void ExpectColor(const Color& got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, kEps) << what;
    EXPECT_NEAR(got.g, want.g, kEps) << what;
    EXPECT_NEAR(got.b, want.b, kEps) << what;
    EXPECT_NEAR(got.a, want.a, kEps) << what;
}

TEST(HsvTest, ColoursGoRoundTheWheelAndBack) {
    // Hue counts from 0 to 1 round the wheel. For the orange the largest channel is 0.5, so v =
    // 0.5; s = (0.5 - 0.25) / 0.5 = 0.5; h = (0.375 - 0.25) / 0.25 / 6 = 1/12. Grey and black have
    // no hue, and 0 is expected for it.
    const struct {
        const char* name;
        Color rgb;
        Hsv hsv;
    } cases[] = {
        {"red", {1, 0, 0, 1}, {0, 1, 1}},
        {"yellow", {1, 1, 0, 1}, {1.0f / 6, 1, 1}},
        {"green", {0, 1, 0, 1}, {2.0f / 6, 1, 1}},
        {"cyan", {0, 1, 1, 1}, {3.0f / 6, 1, 1}},
        {"blue", {0, 0, 1, 1}, {4.0f / 6, 1, 1}},
        {"magenta", {1, 0, 1, 1}, {5.0f / 6, 1, 1}},
        {"dark pastel orange", {0.5f, 0.375f, 0.25f, 1}, {1.0f / 12, 0.5f, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
        {"black", {0, 0, 0, 1}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Hsv hsv = ToHsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, kEps) << c.name;
        EXPECT_NEAR(hsv.s, c.hsv.s, kEps) << c.name;
        EXPECT_NEAR(hsv.v, c.hsv.v, kEps) << c.name;
        ExpectColor(FromHsv(c.hsv), c.rgb, c.name);
    }
    // Checked in this direction only, as ToHsv gives red a hue of 0.
    ExpectColor(FromHsv({1, 1, 1}), {1, 0, 0, 1}, "the top of the strip is red again");
}

// A 200x200 square spanning 100..300 on both axes and a 40x200 hue strip at
// x 340..380, y 100..300, both below the picker's object, as a layout builds them.
class ColorPickerTest : public SceneFixture {
protected:
    ColorPickerTest() {
        GameObject* root = world.CreateUiObject("control");
        root->Rect()->SetAnchors(ui::Anchor::BottomLeft);
        // With the pivot at the lower left corner, positions add up plainly: 90 + 10 puts the
        // square at 100, and 90 + 250 the strip at 340.
        root->Rect()->SetPivot({0, 0});
        root->Rect()->SetSize({300, 220});
        root->SetLocalPosition({90, 90});
        square = Part("square", root, {10, 10}, {200, 200});
        squareBase = square->Object().GetComponent<ui::Image>();
        squareHandle = world.CreateUiObject("squareHandle", &square->Object())->Rect();
        hue = Part("hue", root, {250, 10}, {40, 200});
        hueHandle = world.CreateUiObject("hueHandle", &hue->Object())->Rect();
        // Stretches the handle across the strip, so the picker moves it in height only.
        hueHandle->SetAnchors({0, 0.5f}, {1, 0.5f});
        picker = root->AddComponent<ui::ColorPicker>();
        picker->SetParts({square, squareBase, squareHandle, hue, hueHandle});
        picker->OnValueChanged().AddListener([this](Color c) { changes.push_back(c); });
    }

    ui::RectTransform* Part(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
        GameObject* o = world.CreateUiObject(name, parent);
        o->Rect()->SetAnchors(ui::Anchor::BottomLeft);
        o->Rect()->SetPivot({0, 0});
        o->Rect()->SetSize(size);
        o->SetLocalPosition(at);
        // Gives the part something a tap can hit; for the square it is also the image that gets
        // tinted.
        o->AddComponent<ui::Image>();
        return o->Rect();
    }
    // Canvas y runs up and pointer y runs down; at 1280x720 the scale is 1, so flipping is all it
    // takes.
    static Vec2 Screen(Vec2 canvas) { return {canvas.x, 720 - canvas.y}; }
    void Press(Vec2 canvas) {
        input.PointerDown(Screen(canvas));
        Step();
    }
    void Move(Vec2 canvas) {
        input.PointerMove(Screen(canvas));
        Step();
    }
    void Release(Vec2 canvas) {
        input.PointerUp(Screen(canvas));
        Step();
    }

    ui::RectTransform* square = nullptr;
    ui::Image* squareBase = nullptr;
    ui::RectTransform* squareHandle = nullptr;
    ui::RectTransform* hue = nullptr;
    ui::RectTransform* hueHandle = nullptr;
    ui::ColorPicker* picker = nullptr;
    std::vector<Color> changes;
};

TEST_F(ColorPickerTest, SettingAColourPlacesTheHandlesAndTintsTheSquareQuietly) {
    picker->SetColor({0.5f, 0.375f, 0.25f, 1});
    // The colour is h 1/12, s 0.5, v 0.5, so the square's handle sits in the middle and the
    // strip's a twelfth up.
    EXPECT_TRUE(VecNear(squareHandle->AnchorMin(), {0.5f, 0.5f}));
    EXPECT_TRUE(VecNear(squareHandle->AnchorMax(), {0.5f, 0.5f}));
    EXPECT_TRUE(VecNear(hueHandle->AnchorMin(), {0, 1.0f / 12}));
    EXPECT_TRUE(VecNear(hueHandle->AnchorMax(), {1, 1.0f / 12}));
    ExpectColor(squareBase->GetColor(), {1, 0.5f, 0, 1}, "the pure hue");
    ExpectColor(picker->GetColor(), {0.5f, 0.375f, 0.25f, 1}, "the colour");
    // Setting a colour from code does not call the listeners.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ColorPickerTest, DraggingInTheSquareChangesSaturationAndValueAtOnce) {
    picker->SetColor({0, 0, 1, 1});  // blue
    Press({300, 300});               // top right: full saturation and value
    ASSERT_EQ(changes.size(), 0u);   // the same colour: nothing changed
    Move({200, 250});                // half saturation, three quarters value
    ASSERT_EQ(changes.size(), 1u);
    ExpectColor(changes.back(), FromHsv({4.0f / 6, 0.5f, 0.75f}), "while held");
    Move({500, 50});  // far outside: the drag stays with the square, clamped to its corner
    ExpectColor(changes.back(), FromHsv({4.0f / 6, 1, 0}), "clamped");
    Release({500, 50});
    EXPECT_TRUE(VecNear(squareHandle->AnchorMin(), {1, 0}));
    ExpectColor(picker->GetColor(), {0, 0, 0, 1}, "black");
    // Black has no hue of its own: the strip keeps blue for the next drag.
    Press({150, 300});
    // (150 - 100) / 200 = 0.25 saturation at full value, with the hue 4/6 kept from before.
    ExpectColor(picker->GetColor(), FromHsv({4.0f / 6, 0.25f, 1}), "a light blue");
    Release({150, 300});
}

TEST_F(ColorPickerTest, TheHueStripTurnsTheColourAndADragStaysWithItsPart) {
    picker->SetColor({1, 0, 0, 1});
    Press({360, 100 + 200.0f / 3});  // a third up the strip: green
    ExpectColor(picker->GetColor(), {0, 1, 0, 1}, "green");
    ExpectColor(squareBase->GetColor(), {0, 1, 0, 1}, "the square shows the hue");
    // (190 - 100) / 200 = 0.45; x is ignored while the strip holds the drag.
    Move({200, 190});  // into the square: still the hue, from the height only
    ExpectColor(picker->GetColor(), FromHsv({0.45f, 1, 1}), "hue by height");
    Release({200, 190});

    const size_t before = changes.size();
    Press({95, 95});  // on the control but on neither part
    // A drag belongs to the part it began on, so one begun outside both does not pick up the
    // square on its way.
    Move({200, 200});
    Release({200, 200});
    EXPECT_EQ(changes.size(), before);

    picker->SetInteractable(false);
    Press({200, 200});
    Move({120, 120});
    Release({120, 120});
    EXPECT_EQ(changes.size(), before);
}

}  // namespace
}  // namespace engine::test
