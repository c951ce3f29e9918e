/*
 * Drives the drawing screen in a complete game scene, with taps and drags on its real controls,
 * and reads the results from the DrawController, the canvas pixels and the saved file. The fixture
 * opens the window on a furnished house; tests that need a certain name board swap in a fake one
 * that also counts reloads. Closing fades out over time, so a test advances the scene before it
 * opens the window again. The last test builds and destroys a game scene first, to check that
 * nothing of the window outlives it.
 */
#include "game/drawing/UIDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PngFile.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Config.h"
#include "game/drawing/DrawController.h"
#include "game/drawing/IDrawBoard.h"
#include "game/drawing/UIPickColor.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "support/LogLines.h"
#include "game/scene/GameSceneTestSupport.h"
#include "game/ui/InterfaceFixture.h"

namespace {

using catnook::DrawController;
using catnook::EditType;
using catnook::UIDraw;
using testing_support::GameSceneHarness;
using testing_support::TapOn;

// Tolerance for alpha and colour channels, which run from 0 to 1.
constexpr float kEps = 1e-3f;

// A name board standing on the rooftop, of variant `index`.
class PlacedBoard : public catnook::IDrawBoard {
public:
    // With no board placed it returns before touching the two pictures, yet still reports 0. So
    // the window falls back to the first place while the pictures keep what they showed before.
    void OnShowDrawImage(engine::ui::Image& board, engine::ui::Image& mask, int& shown) override {
        shown = 0;
        if (index < 0) return;
        board.SetSprite("rooftop/name_board/name_board_" + std::to_string(index));
        mask.SetSprite("rooftop/name_board/name_board_" + std::to_string(index) + "_mask");
        board.SetNativeSize();
        mask.SetNativeSize();
        shown = index;
    }
    // Adds 1 for true and 0 for false, so closing without a save is not counted.
    void OnShowDrawBoard(bool isHasChange) override { reloads += isHasChange; }

    int index = -1;  // none placed
    int reloads = 0;
};

// The whole game on a furnished house, the drawing screen opened the way
// the name board's tap opens it, and driven by its real controls.
class UIDrawTest : public ::testing::Test {
protected:
    // The house has to be started first, because the window cannot be made without the interface
    // and its resources. UIDraw::ins is read after Open, since Ins() is what makes the window.
    void SetUp() override {
        testing_support::StartFurnished(scene);
        Open();
        draw = UIDraw::ins;
        ASSERT_NE(draw, nullptr);
    }

    // Also used to reopen: Ins() then hands back the same window. The half second outlasts the 0.4
    // s fade, so the controls are ready for taps afterwards.
    void Open() {
        UIDraw* window = UIDraw::Ins();
        ASSERT_NE(window, nullptr);
        window->OnShow();
        scene.harness().Advance(0.5);
    }
    DrawController& Controller() { return *draw->controller; }
    engine::World& World() { return scene.harness().GetWorld(); }
    engine::SpriteId Sprite(const std::string& name) { return World().Sprites().Find(name); }
    static engine::SpriteId Shown(const engine::ui::Button* button) {
        return button->Object().GetComponent<engine::ui::Image>()->Sprite();
    }
    // A world point on the board: `at` from the writing area's centre.
    engine::Vec2 OnBoard(engine::Vec2 at) { return Controller().offset + at; }
    // The world point under a control's centre.
    engine::Vec2 Under(const engine::GameObject& control) {
        // The rectangle is optional. If the control has none, the expectation fails and a zero
        // point stands in, so the helper does not read an empty optional.
        const auto rect = engine::SceneInspector(World()).ScreenRect(control);
        EXPECT_TRUE(rect) << control.Name();
        return World().Camera().ScreenToWorld(rect ? rect->Center() : engine::Vec2{});
    }
    // Both ends are measured from the writing area's centre, so the same stroke fits wherever the
    // board's variant puts that area.
    void Stroke(engine::Vec2 from, engine::Vec2 to) { scene.harness().Do().Drag(OnBoard(from), OnBoard(to), 0.3); }
    // Looks at the alpha byte, the fourth of every pixel, so a faint edge pixel counts as much as
    // a solid one. The sum is good for comparing with zero or with an earlier count, not for
    // measuring ink.
    size_t PaintedPixels() {
        const auto& rgba = Controller().Canvas().Pixels().rgba;
        size_t n = 0;
        for (size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] != 0;
        return n;
    }
    std::filesystem::path SavedPicture() const { return scene.folder() / catnook::Config::SignBoardName; }

    GameSceneHarness scene;
    UIDraw* draw = nullptr;
};

TEST_F(UIDrawTest, OpensOverTheHouseWithoutTheNavigationAndClosingBringsItBack) {
    catnook::UIGeneral& hud = *catnook::UI::ins->general;
    EXPECT_TRUE(draw->isOnShow);
    EXPECT_TRUE(UIDraw::ins && UIDraw::ins->isOnShow) << "as the house reads it";
    EXPECT_TRUE(catnook::UI::ins->isOnShowUI);
    EXPECT_NEAR(draw->g->Alpha(), 1, kEps);  // faded in within 0.4 s
    EXPECT_FALSE(hud.menuBtn->Object().ActiveSelf());
    EXPECT_FALSE(hud.catFoodFloorBtn->Object().ActiveSelf());
    EXPECT_FALSE(hud.moreLoveBtn->Object().ActiveSelf());
    EXPECT_TRUE(Controller().Object().ActiveSelf());

    TapOn(scene, draw->cancelBtn->Object());
    EXPECT_FALSE(draw->isOnShow);
    EXPECT_FALSE(Controller().Object().ActiveSelf());  // no strokes while it fades
    // The two waits fall on either side of the fade's end. isOnShow and the controller go off with
    // the tap, but the window object and UI's isOnShowUI last until the fade is over, and only
    // then does the navigation return.
    scene.harness().Advance(0.2);
    EXPECT_TRUE(draw->Object().ActiveSelf());  // still fading out
    scene.harness().Advance(0.3);
    EXPECT_FALSE(draw->Object().ActiveSelf());
    EXPECT_FALSE(catnook::UI::ins->isOnShowUI);
    EXPECT_TRUE(hud.menuBtn->Object().ActiveSelf());
    EXPECT_TRUE(hud.catFoodFloorBtn->Object().ActiveSelf());
    EXPECT_TRUE(hud.moreLoveBtn->Object().ActiveSelf());

    Open();  // the same window again
    EXPECT_EQ(UIDraw::Ins(), draw);
    EXPECT_TRUE(draw->Object().ActiveSelf());
}

TEST_F(UIDrawTest, TheBoardKeepsItsShapeAndItsSizeInTheHouseOnEveryScreen) {
    const struct {
        int width, height;
    } cases[] = {{1280, 720}, {1920, 1080}, {1440, 720}, {2340, 1080}, {960, 720}};
    // The board's size in world units at 1280x720: the rooftop's board is cut out of the picture by it.
    std::optional<engine::Vec2> reference;
    // The first size, 1280x720, sets the reference, so it has to stay first in the list. The
    // others cover a bigger screen of the same shape, two wider ones and a narrower one.
    for (const auto& c : cases) {
        World().SetScreenSize(c.width, c.height);
        // Shown again after each resize, without closing, because the canvas and the layout are
        // expected to follow the new screen size.
        draw->OnShow();
        const engine::SceneInspector inspector(World());
        const auto board = inspector.ScreenRect(draw->boardIm->Object());
        ASSERT_TRUE(board);
        // Dividing screen pixels by pixels per world unit takes the resolution out: a board 400
        // pixels wide at 100 pixels a unit and one 600 wide at 150 are both 4 units.
        const float perUnit = World().Camera().PixelsPerUnit(c.width, c.height);
        const engine::Vec2 size{board->w / perUnit, board->h / perUnit};
        if (!reference) reference = size;
        EXPECT_NEAR(size.x, reference->x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, reference->y, 0.01f) << c.width << "x" << c.height;
        // The canvas covers the screen pixel for pixel.
        EXPECT_EQ(Controller().Canvas().Width(), c.width);
        const auto rect = inspector.ScreenRect(draw->canvasIm->Object());
        ASSERT_TRUE(rect);
        EXPECT_NEAR(rect->w, c.width, 0.5f);
        EXPECT_NEAR(rect->h, c.height, 0.5f);
    }
}

TEST_F(UIDrawTest, TheToolButtonsShowWhichBrushIsChosen) {
    const auto round = Sprite("ui/draw/brush_round"), roundChosen = Sprite("ui/draw/brush_round_chosen");
    const auto soft = Sprite("ui/draw/brush_soft"), softChosen = Sprite("ui/draw/brush_soft_chosen");
    EXPECT_EQ(Controller().editType, EditType::Draw);
    EXPECT_EQ(Shown(draw->brush1Btn), roundChosen);
    EXPECT_EQ(Shown(draw->brush2Btn), soft);

    TapOn(scene, draw->brush2Btn->Object());
    EXPECT_EQ(Controller().brushId, 1);
    EXPECT_EQ(Shown(draw->brush1Btn), round);
    EXPECT_EQ(Shown(draw->brush2Btn), softChosen);

    // A stamp is neither brush, so both brush buttons must go back to their plain pictures.
    // Tapping a brush afterwards has to leave stamp mode as well as choose the brush.
    TapOn(scene, draw->stampBtn[2]->Object());
    EXPECT_EQ(Controller().editType, EditType::Stamp);
    EXPECT_EQ(Controller().selectStampId, 2);
    EXPECT_EQ(Shown(draw->brush1Btn), round);
    EXPECT_EQ(Shown(draw->brush2Btn), soft);

    TapOn(scene, draw->brush1Btn->Object());
    EXPECT_EQ(Controller().editType, EditType::Draw);
    EXPECT_EQ(Controller().brushId, 0);
    EXPECT_EQ(Shown(draw->brush1Btn), roundChosen);

    // The slider's value becomes the brush size as it is, with no scaling in between.
    draw->sizeScroll->SetValue(0.8f);
    EXPECT_FLOAT_EQ(Controller().size, 0.8f);
}

TEST_F(UIDrawTest, UndoAndRedoButtonsFollowTheHistory) {
    // The pair is undo first, then redo, read from the buttons themselves and not from the history
    // behind them.
    auto states = [&] { return std::make_pair(draw->undoBtn->Interactable(), draw->redoBtn->Interactable()); };
    EXPECT_EQ(states(), std::make_pair(false, false));
    Stroke({-1, 0}, {1, 0});
    const size_t painted = PaintedPixels();
    EXPECT_GT(painted, 0u);
    EXPECT_EQ(states(), std::make_pair(true, false));
    TapOn(scene, draw->undoBtn->Object());
    EXPECT_EQ(PaintedPixels(), 0u);
    EXPECT_EQ(states(), std::make_pair(false, true));
    TapOn(scene, draw->redoBtn->Object());
    EXPECT_EQ(PaintedPixels(), painted);
    EXPECT_EQ(states(), std::make_pair(true, false));
    // Clearing is a step like a stroke: it can be undone, and there is nothing to redo after it.
    TapOn(scene, draw->delBtn->Object());
    EXPECT_EQ(PaintedPixels(), 0u);
    EXPECT_EQ(states(), std::make_pair(true, false));

    // A press on a button over the drawing area draws nothing there.
    scene.harness().Do().Drag(Under(draw->undoBtn->Object()), OnBoard({0, 0}), 0.3);
    // The canvas is blank from the clear just before. A dab on the way to the board's centre would
    // show here, and so would an undo set off by the drag, since it would bring the stroke back.
    EXPECT_EQ(PaintedPixels(), 0u);

    // Reopening starts a fresh history.
    TapOn(scene, draw->cancelBtn->Object());
    scene.harness().Advance(0.5);
    Open();
    EXPECT_EQ(states(), std::make_pair(false, false));
}

TEST_F(UIDrawTest, ThePickerPreviewsAtOnceAndOnlyOkChangesTheSwatch) {
    // Copied before the picker opens, because the swatch's entry in colors is replaced further
    // down.
    const engine::Color second = draw->colors[1];
    EXPECT_EQ(Controller().brushColor, draw->colors[0]);
    TapOn(scene, draw->pickColor2->Object());
    EXPECT_TRUE(draw->pickColor->isOnShow);
    EXPECT_EQ(draw->_selectColorId, 1);
    // btnSprites[0] is the look of the chosen swatch and btnSprites[1] that of the other one.
    EXPECT_EQ(Shown(draw->pickColor2), draw->btnSprites[0]);
    EXPECT_EQ(Shown(draw->pickColor1), draw->btnSprites[1]);
    EXPECT_EQ(Controller().brushColor, second);
    engine::ui::ColorPicker& control = *draw->pickColor->control;
    EXPECT_NEAR(control.GetColor().r, second.r, kEps);
    EXPECT_EQ(draw->pickColor->preview->GetColor(), second);

    // Strokes wait while the picker is open.
    Stroke({-1, 0}, {1, 0});
    EXPECT_EQ(PaintedPixels(), 0u);

    // Dragging in the square: the brush takes every colour on the way.
    const engine::GameObject& square = *draw->pickColor->control->Object().Child(0);
    // The square is the picker control's first child. Its centre is kept and used again for the
    // second drag, after the picker has been closed and reopened.
    const engine::Vec2 centre = Under(square);
    scene.harness().Do().Drag(centre, centre + engine::Vec2{0.9f, -0.9f}, 0.2);
    const engine::Color preview = control.GetColor();
    EXPECT_NE(preview, second);
    EXPECT_EQ(Controller().brushColor, preview);
    EXPECT_EQ(draw->pickColor->preview->GetColor(), preview);

    // Closing without OK leaves the brush and the swatch with different colours: the brush keeps
    // the preview, the swatch its old one. Tapping the swatch again brings them back together.
    TapOn(scene, draw->pickColor->closeBtn->Object());
    EXPECT_FALSE(draw->pickColor->isOnShow);
    EXPECT_EQ(Controller().brushColor, preview);  // the previewed colour still draws ...
    EXPECT_EQ(draw->colors[1], second);          // ... but the swatch keeps its own
    EXPECT_EQ(draw->colorIms[1]->GetColor(), second);
    // Also shows that closing the picker lifts the block on strokes, since the same stroke painted
    // nothing while it was open.
    Stroke({-1, 0}, {1, 0});
    EXPECT_GT(PaintedPixels(), 0u);

    TapOn(scene, draw->pickColor2->Object());
    EXPECT_EQ(Controller().brushColor, second);  // choosing the swatch draws in its colour again
    scene.harness().Do().Drag(centre, centre + engine::Vec2{-0.5f, 0.4f}, 0.2);
    const engine::Color chosen = control.GetColor();
    TapOn(scene, draw->pickColor->okBtn->Object());
    EXPECT_FALSE(draw->pickColor->isOnShow);
    EXPECT_EQ(draw->colors[1], chosen);
    EXPECT_EQ(draw->colorIms[1]->GetColor(), chosen);
    EXPECT_EQ(Controller().brushColor, chosen);
    EXPECT_EQ(draw->colors[0], draw->colorIms[0]->GetColor());  // the other swatch is untouched
}

TEST_F(UIDrawTest, OkSavesThePictureAndCancelDoesNot) {
    PlacedBoard board;
    // Replaces the window's lookup of the placed board, so the test can count the reloads.
    draw->board = [&board] { return &board; };
    Stroke({-1, 0}, {1, 0.3f});
    TapOn(scene, draw->cancelBtn->Object());
    scene.harness().Advance(0.5);
    EXPECT_FALSE(std::filesystem::exists(SavedPicture()));
    EXPECT_EQ(board.reloads, 0);

    Open();
    EXPECT_EQ(PaintedPixels(), 0u);  // the unsaved strokes are gone
    Stroke({-1, 0}, {1, 0.3f});
    // A copy, because the canvas is set up anew when the window is reopened, and the comparison at
    // the end needs the pixels as they were at the moment of saving.
    const engine::Image painted = Controller().Canvas().Pixels();
    TapOn(scene, draw->okBtn->Object());
    ASSERT_TRUE(std::filesystem::exists(SavedPicture()));
    EXPECT_EQ(engine::LoadPng(SavedPicture()).rgba, painted.rgba);
    EXPECT_EQ(board.reloads, 1);  // the board shows the new picture
    // The window is already closing, so this tap must neither save nor reload the board a second
    // time.
    TapOn(scene, draw->okBtn->Object());  // tapped again while it fades: saved once
    EXPECT_EQ(board.reloads, 1);

    scene.harness().Advance(0.5);
    Open();
    EXPECT_EQ(Controller().Canvas().Pixels().rgba, painted.rgba);
}

TEST_F(UIDrawTest, OkKeepsAStampThatIsShownButNotConfirmed) {
    TapOn(scene, draw->stampBtn[0]->Object());
    scene.harness().Do().Drag(OnBoard({0, 0}), OnBoard({0.5f, 0.2f}), 0.2);
    ASSERT_TRUE(draw->stamp->ActiveSelf());
    // The dropped stamp is only shown so far. With the canvas still blank, whatever is painted
    // after OK must come from the stamp.
    ASSERT_EQ(PaintedPixels(), 0u);

    TapOn(scene, draw->okBtn->Object());
    EXPECT_GT(PaintedPixels(), 1000u) << "the stamp on show is painted in";
    ASSERT_TRUE(std::filesystem::exists(SavedPicture()));
    EXPECT_EQ(engine::LoadPng(SavedPicture()).rgba, Controller().Canvas().Pixels().rgba);

    // Cancel still drops a stamp on show, with everything else.
    scene.harness().Advance(0.5);
    Open();
    // A copy of the pixels loaded from the first save. The second stamp must not reach the file,
    // so the file has to match this after cancelling.
    const auto saved = Controller().Canvas().Pixels().rgba;
    TapOn(scene, draw->stampBtn[1]->Object());
    scene.harness().Do().Drag(OnBoard({0, 0}), OnBoard({-0.5f, -0.2f}), 0.2);
    TapOn(scene, draw->cancelBtn->Object());
    scene.harness().Advance(0.5);
    EXPECT_EQ(engine::LoadPng(SavedPicture()).rgba, saved);
}

TEST_F(UIDrawTest, TheBoardsVariantPlacesTheWritingAreaAndWithoutABoardTheFirstPlaceIsUsed) {
    PlacedBoard board;
    draw->board = [&board] { return &board; };
    const auto& positions = draw->posConfigs;
    const auto& areas = Controller().colSizes;
    // The test uses variant 2, so there must be at least three places before positions[2] is read.
    ASSERT_GE(positions.size(), 3u);

    board.index = 2;
    draw->OnShow();
    const engine::Vec2 camera = World().Camera().Position();
    // Layout positions are 100 to a world unit, so a place at (0.5, 0.4) puts the mask at (50,
    // 40). The controller's offset is in world units and starts from the camera, since the screen
    // is laid out around it.
    EXPECT_EQ(draw->maskRect->LocalPosition(), positions[2] * 100.0f);
    EXPECT_EQ(Controller().offset, camera + positions[2]);
    EXPECT_EQ(Controller().col->Size(), areas[2].Size());
    EXPECT_EQ(draw->boardIm->Sprite(), Sprite("rooftop/name_board/name_board_2"));
    EXPECT_EQ(draw->maskIm->Sprite(), Sprite("rooftop/name_board/name_board_2_mask"));

    board.index = -1;  // the board was taken back to storage
    draw->OnShow();
    EXPECT_EQ(draw->maskRect->LocalPosition(), positions[0] * 100.0f);
    EXPECT_EQ(Controller().offset, camera + positions[0]);
    EXPECT_EQ(Controller().col->Size(), areas[0].Size());
    EXPECT_EQ(draw->boardIm->Sprite(), Sprite("rooftop/name_board/name_board_2"));  // the pictures stay
    EXPECT_EQ(draw->maskIm->Sprite(), Sprite("rooftop/name_board/name_board_2_mask"));

    // Made only now, so that the lines it holds come from the unknown variant and not from the two
    // openings before.
    testing_support::LogLines log;
    board.index = 7;  // a variant the screen has no place for
    draw->OnShow();
    EXPECT_TRUE(log.HasError("no place for name board 7"));
    EXPECT_EQ(draw->maskRect->LocalPosition(), positions[0] * 100.0f);
}

TEST_F(UIDrawTest, TheStampIsShownFromTheBrushAndItsHandlesTakeTheTaps) {
    TapOn(scene, draw->stampBtn[0]->Object());
    EXPECT_FALSE(draw->stamp->ActiveSelf());
    const engine::Vec2 at = OnBoard({0.5f, 0.2f});
    scene.harness().Do().Drag(OnBoard({0, 0}), at, 0.2);
    // A reference, so the later checks read the brush as it is after each drag or tap.
    const catnook::StampBrush& brush = Controller().stampBrush;
    ASSERT_TRUE(brush.visible);
    EXPECT_TRUE(draw->stamp->ActiveSelf());
    EXPECT_TRUE(draw->stampFrame->ActiveSelf());  // dropped: the handles are out
    EXPECT_EQ(draw->stampIm->Sprite(), Sprite(Controller().stampSprites[0]));
    EXPECT_EQ(draw->stampIm->GetColor(), Controller().brushColor);
    // Allows 0.02 world units between the stamp's centre on screen and the point where the finger
    // let go.
    EXPECT_LT((Under(*draw->stamp) - at).Length(), 0.02f);  // under the finger
    const engine::Vec2 native = World().Sprites().Info(brush.sr).size;
    EXPECT_EQ(draw->stampIm->Object().Rect()->Size(), native);  // scale 1 at the reference screen

    // The resize handle: dragged up and right the stamp grows, on screen as in the brush.
    const engine::Vec2 handle = Under(draw->resizeItem->Object());
    // The drag is about 0.85 units long up the rising diagonal, which aims at a scale of about
    // 1.85. The scale eases towards its target over the frames, so the test asks only for more
    // than 1.2. Letting go has to end the resizing as well.
    scene.harness().Do().Drag(handle, handle + engine::Vec2{0.6f, 0.6f}, 0.5);
    EXPECT_GT(brush.scale, 1.2f);
    EXPECT_FALSE(brush.isOnEditStamp);
    EXPECT_NEAR(draw->stampIm->Object().Rect()->Size().x, native.x * brush.scale, 0.01f);
    EXPECT_EQ(PaintedPixels(), 0u);

    // Cancelling drops this stamp but keeps the stamp tool chosen, which is why the next drag
    // shows one again without another tap on its button.
    TapOn(scene, draw->noItem->Object());
    EXPECT_FALSE(draw->stamp->ActiveSelf());
    EXPECT_EQ(PaintedPixels(), 0u);
    EXPECT_FALSE(draw->undoBtn->Interactable());  // nothing recorded

    scene.harness().Do().Drag(OnBoard({0, 0}), at, 0.2);
    ASSERT_TRUE(draw->stamp->ActiveSelf());
    TapOn(scene, draw->okItem->Object());
    scene.harness().Advance(0.1);
    EXPECT_FALSE(draw->stamp->ActiveSelf());
    EXPECT_GT(PaintedPixels(), 1000u);
    EXPECT_TRUE(draw->undoBtn->Interactable());
    // Painted where it was shown: the canvas pixel under the stamp's centre.
    const engine::Vec2 px = World().Camera().WorldToScreen(at);
    // The canvas matches the screen pixel for pixel, so a screen point can index it directly. The
    // + 3 picks the alpha byte: at width 1280, pixel (640, 360) is byte (360 * 1280 + 640) * 4 + 3
    // = 1845763.
    const auto& image = Controller().Canvas().Pixels();
    EXPECT_NE(image.rgba[(static_cast<size_t>(px.y) * image.width + static_cast<size_t>(px.x)) * 4 + 3], 0);
}

// A game scene that made its drawing screen and is gone again.
struct AfterAGameScene {
    // The scene is a local, so it is destroyed when this constructor returns. The struct must stay
    // the first base of the test below: bases are built in the order they are listed, and the
    // scene has to be gone before the interface fixture is set up.
    AfterAGameScene() {
        GameSceneHarness scene;
        testing_support::StartFurnished(scene);
        EXPECT_NE(UIDraw::Ins(), nullptr);
    }
};

// The interface alone, in the scene that came next.
class UIDrawAfterASceneTest : public AfterAGameScene, public testing_support::InterfaceFixture {};

TEST_F(UIDrawAfterASceneTest, TheWindowAndWhatItIsMadeFromGoWithTheirScene) {
    testing_support::LogLines log;
    // The pointer must be cleared when the scene goes. Ins() then tries to make a new window,
    // finds nothing to make it from, logs the error and returns null.
    EXPECT_EQ(UIDraw::ins, nullptr);
    EXPECT_EQ(UIDraw::Ins(), nullptr) << "nothing of the last scene's storage or layouts is left to make it from";
    EXPECT_TRUE(log.HasError("UIDraw: the drawing screen cannot be made before the interface and its resources"));
}

}  // namespace
