#include "game/drawing/DrawController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "engine/render/PngFile.h"
#include "engine/scene/World.h"
#include "game/common/Config.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

using Pixel = std::array<uint8_t, 4>;
constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kRed{255, 0, 0, 255};

// An 80x40 canvas at 20 pixels a world unit, board origin at the world's
// centre (pixel 40, 20). A dab is one white pixel at size 5; the stamp is
// 10 pixels square at scale 1.
class DrawControllerTest : public ::testing::Test {
protected:
    DrawControllerTest() {
        sprites.RegisterImage("dab", engine::Image{1, 1, {255, 255, 255, 255}});
        sprites.RegisterImage("block", engine::Image{2, 2, std::vector<uint8_t>(16, 255)});
        sprites.RegisterImage("stamp", engine::Image{50, 50, std::vector<uint8_t>(50 * 50 * 4, 255)});
        draw = Make();
        draw->SetUpIm();
    }

    DrawController* Make() {
        DrawController* d = world.CreateObject("draw")->AddComponent<DrawController>(input, storage, sprites);
        d->drawCam.SetViewport(80, 40);
        d->drawCam.SetHalfHeight(1.0f);
        d->brushData = {BrushData{"dab", 0.25f, 0.05f, 1000.0f}, BrushData{"block", 0.5f, 0.1f, 1000.0f}};
        d->stampSprites = {"stamp"};
        d->size = 5.0f;
        d->ChangeColor(engine::Color::Hex(0xFF0000));
        return d;
    }

    // One frame of the pointer at a board position (world = board: offset 0).
    void Frame(engine::Vec2 at, bool pressed, bool held, bool released, float dt = 1.0f / 60.0f) {
        DrawInput in;
        in.pointer = at + draw->offset;
        in.pressed = pressed;
        in.held = held;
        in.released = released;
        in.pressedOnDrawingArea = pressed;
        in.deltaTime = dt;
        draw->Step(in);
    }
    void Stroke(std::initializer_list<engine::Vec2> points) {
        bool first = true;
        for (engine::Vec2 p : points) {
            Frame(p, first, true, false);
            first = false;
        }
        Frame(*(points.end() - 1), false, false, true);
    }

    Pixel At(int x, int y) const {
        const engine::Image& image = draw->Canvas().Pixels();
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    std::set<std::pair<int, int>> Painted() const {
        std::set<std::pair<int, int>> painted;
        const engine::Image& image = draw->Canvas().Pixels();
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (At(x, y)[3] != 0) painted.insert({x, y});
        return painted;
    }
    std::filesystem::path SavedPicture() const { return folder.path() / Config::SignBoardName; }

    testing_support::TempFolder folder;
    engine::Storage storage{folder.path(), testing_support::FastStorage()};
    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    engine::Input input;
    DrawController* draw = nullptr;
    testing_support::LogLines log;
};

TEST_F(DrawControllerTest, TheCanvasCoversTheDrawingCameraAndStartsBlankWithoutAPicture) {
    EXPECT_EQ(draw->Canvas().Width(), 80);
    EXPECT_EQ(draw->Canvas().Height(), 40);
    EXPECT_TRUE(Painted().empty());
    EXPECT_TRUE(log.HasInfo("SignBoardName.png is missing"));
    EXPECT_NE(draw->im, engine::kNoSprite);
    EXPECT_EQ(sprites.Info(draw->im).pixels.get(), &draw->Canvas().Pixels());
}

TEST_F(DrawControllerTest, APicturePaintedOnAnotherWindowKeepsItsProportionsAndItsPlaceOnTheBoard) {
    // Painted on the 80x40 screen: a red 10x10 square from world (0.5, 0.5) to (1, 0).
    engine::Image painted{80, 40, std::vector<uint8_t>(80 * 40 * 4, 0)};
    for (int y = 10; y < 20; ++y)
        for (int x = 50; x < 60; ++x) std::copy(kRed.begin(), kRed.end(), painted.rgba.begin() + (y * 80 + x) * 4);
    storage.WriteFile(Config::SignBoardName, engine::EncodePng(painted));

    // The drawing camera keeps a box of 2 x 1 half units in view, as the game's keeps the 16:9 house.
    const struct Case {
        const char* name;
        int width, height;
        int left, top, side;  // where the square lands now
    } cases[] = {
        {"the same window", 80, 40, 50, 10, 10},
        {"a bigger window of the same shape", 160, 80, 100, 20, 20},
        {"a wider window: more at the sides, the same scale", 120, 40, 70, 10, 10},
        {"a narrower window: more above and below, smaller", 40, 40, 25, 15, 5},
    };
    for (const Case& c : cases) {
        draw = Make();
        draw->drawCam.SetView({2.0f, 1.0f});
        draw->drawCam.SetViewport(c.width, c.height);
        draw->SetUpIm();
        std::set<std::pair<int, int>> square;
        for (int y = c.top; y < c.top + c.side; ++y)
            for (int x = c.left; x < c.left + c.side; ++x) square.insert({x, y});
        EXPECT_EQ(Painted(), square) << c.name;
        EXPECT_EQ(At(c.left, c.top), kRed) << c.name;
    }
    EXPECT_TRUE(log.HasInfo("is 80x40, placed on the canvas's 160x80 at scale 2"));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(std::filesystem::exists(SavedPicture())) << "a good picture stays where it is";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ".unreadable"));
}

TEST_F(DrawControllerTest, AStrokeLaysEvenlySpacedDabsOfTheBrushColour) {
    struct Case {
        const char* name;
        engine::Vec2 from, to;
        std::set<std::pair<int, int>> dabs;
    };
    const Case cases[] = {
        // d = 1 unit, lineSpace 0.25: floor(4) + 1 = 5 dabs from the start, 5 pixels apart.
        {"fast stroke", {-1, 0}, {0, 0}, {{20, 20}, {25, 20}, {30, 20}, {35, 20}, {40, 20}}},
        {"between the two spaces: one dab where it went", {0, 0}, {0.15f, 0}, {{43, 20}}},
        {"shorter than dontDrawSpace: none", {0, 0}, {0.04f, 0}, {}},
        {"up the board is up the picture", {0, 0}, {0, 0.5f}, {{40, 20}, {40, 15}, {40, 10}}},
    };
    for (const Case& c : cases) {
        draw->SetUpIm();
        Stroke({c.from, c.to});
        EXPECT_EQ(Painted(), c.dabs) << c.name;
        for (auto [x, y] : c.dabs) EXPECT_EQ(At(x, y), kRed) << c.name;
    }
}

TEST_F(DrawControllerTest, TheStrokeTrailsTheFingerBySpeedAndFrameTime) {
    draw->brushData[0].lerpSpeed = 30.0f;  // half way in a frame of 1/60 s
    Frame({-1, 0}, true, true, false);
    Frame({1, 0}, false, true, false);   // to x = 0: dabs -1 .. 0
    EXPECT_EQ(Painted().size(), 5u);
    EXPECT_EQ(draw->_lastPos, (engine::Vec2{0, 0}));
    Frame({0.9f, 0}, false, true, false, 1.0f);  // a long frame catches up, never passes
    EXPECT_EQ(draw->_lastPos, (engine::Vec2{0.9f, 0}));
    EXPECT_EQ(At(55, 20), kRed);    // dabs every 0.25 from the last position ...
    EXPECT_EQ(At(58, 20), kClear);  // ... so none on the finger itself
}

TEST_F(DrawControllerTest, SizeBrushAndColourShapeTheDab) {
    draw->size = 15.0f;  // a 3x3 dab
    draw->ChangeColor(engine::Color::Hex(0x3366CC));
    Stroke({{0, 0}, {0.1f, 0}});
    const std::set<std::pair<int, int>> expected = {{41, 19}, {42, 19}, {43, 19}, {41, 20}, {42, 20},
                                                    {43, 20}, {41, 21}, {42, 21}, {43, 21}};
    EXPECT_EQ(Painted(), expected);
    EXPECT_EQ(At(42, 20), (Pixel{0x33, 0x66, 0xCC, 255}));

    draw->SetUpIm();
    draw->brushId = 1;  // the 2x2 block brush, scaled by size 25 to 10 pixels
    draw->size = 25.0f;
    Stroke({{0, 0}, {0.2f, 0}});
    EXPECT_EQ(Painted().size(), 100u);
}

TEST_F(DrawControllerTest, StrokesOverTheEdgesAreCutOff) {
    draw->size = 15.0f;
    Stroke({{-2.5f, -0.95f}, {-1.5f, -0.95f}});  // starts outside the left edge, half over the bottom one
    Stroke({{1.95f, 0.95f}, {3.0f, 2.0f}});       // leaves by the top-right corner
    for (auto [x, y] : Painted()) {
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 80);
        EXPECT_GE(y, 0);
        EXPECT_LT(y, 40);
    }
    EXPECT_EQ(At(79, 0), kRed);
    EXPECT_EQ(At(0, 39), kRed);
    const engine::PixelRect changed = draw->Canvas().Changed();
    EXPECT_GE(changed.x, 0);
    EXPECT_LE(changed.x + changed.w, 80);
    EXPECT_LE(changed.y + changed.h, 40);
}

TEST_F(DrawControllerTest, PressesOffTheDrawingAreaOrWithThePickerOpenDrawNothing) {
    DrawInput off;
    off.pointer = {-1, 0};
    off.pressed = off.held = true;
    off.pressedOnDrawingArea = false;
    off.deltaTime = 1.0f / 60.0f;
    draw->Step(off);
    off.pressed = false;
    off.pointer = {1, 0};
    draw->Step(off);
    EXPECT_TRUE(Painted().empty());

    bool pickerOpen = true;
    draw->isPickColorOpen = [&] { return pickerOpen; };
    Stroke({{-1, 0}, {1, 0}});
    EXPECT_TRUE(Painted().empty());
    EXPECT_FALSE(draw->GetUndoManager()->HasUndo());
    pickerOpen = false;
    Stroke({{-1, 0}, {1, 0}});
    EXPECT_FALSE(Painted().empty());
}

TEST_F(DrawControllerTest, EachFrameReadsThePointerOnTheDrawingAreaAndShowsWhatChanged) {
    // The real frame: the world's camera and the drawing camera see the same 80x40 screen.
    world.SetScreenSize(80, 40);
    world.Camera().SetHalfHeight(1.0f);
    draw->colSizes = {engine::Rect{0, 0, 2, 2}, engine::Rect{-1, 0, 0.5f, 0.5f}};
    draw->SetUpCollider2D(0);  // the middle of the board, two units square
    EXPECT_THROW(draw->SetUpCollider2D(2), std::out_of_range);
    const uint32_t shown = sprites.Info(draw->im).version;
    auto frame = [&](void (engine::Input::*what)(engine::Vec2), engine::Vec2 screen) {
        input.BeginFrame();
        (input.*what)(screen);
        world.Step(1.0f / 60.0f, input);
    };

    frame(&engine::Input::PointerDown, {2, 2});  // the top-left corner: off the area
    frame(&engine::Input::PointerMove, {20, 20});
    frame(&engine::Input::PointerUp, {20, 20});
    EXPECT_TRUE(Painted().empty());
    EXPECT_EQ(sprites.Info(draw->im).version, shown);

    frame(&engine::Input::PointerDown, {30, 20});
    frame(&engine::Input::PointerMove, {48, 20});  // 0.9 units to the right: dabs 5 pixels apart
    EXPECT_EQ(Painted().size(), 4u);
    EXPECT_EQ(sprites.Info(draw->im).version, shown + 1);  // once for the frame, not per dab
    EXPECT_EQ(sprites.Info(draw->im).changed, (engine::PixelRect{30, 20, 16, 1}));
    frame(&engine::Input::PointerUp, {48, 20});
    EXPECT_TRUE(draw->GetUndoManager()->HasUndo());

    draw->SetUpCollider2D(1);  // half a unit square around (-1, 0): the old middle takes no taps
    frame(&engine::Input::PointerDown, {50, 10});
    frame(&engine::Input::PointerMove, {70, 10});
    frame(&engine::Input::PointerUp, {70, 10});
    EXPECT_EQ(Painted().size(), 4u);
    frame(&engine::Input::PointerDown, {20, 24});  // inside it; the stroke may leave it
    frame(&engine::Input::PointerMove, {38, 24});
    frame(&engine::Input::PointerUp, {38, 24});
    EXPECT_EQ(Painted().size(), 8u);
}

TEST_F(DrawControllerTest, EachStrokeIsOneStepAndANewOneClearsTheRedoList) {
    std::vector<std::pair<bool, bool>> buttons;
    draw->GetUndoManager()->OnChangeHistoryAction.AddListener(
        [&](bool undo, bool redo) { buttons.emplace_back(undo, redo); });
    Stroke({{-1, 0.5f}, {0, 0.5f}});
    const auto afterFirst = Painted();
    Stroke({{-1, -0.5f}, {0, -0.5f}});
    draw->Undo();
    EXPECT_EQ(Painted(), afterFirst);
    EXPECT_EQ(buttons.back(), std::make_pair(true, true));
    draw->Redo();
    EXPECT_EQ(Painted().size(), 2 * afterFirst.size());
    draw->Undo();
    Stroke({{0, 0}, {0.5f, 0}});  // a new stroke after an undo
    EXPECT_EQ(buttons.back(), std::make_pair(true, false));
    draw->Redo();
    EXPECT_TRUE(log.HasInfo("don't have redo"));
    EXPECT_EQ(At(40, 30), kClear);  // the undone stroke stays gone
}

TEST_F(DrawControllerTest, ClearingIsAStepOfItsOwn) {
    Stroke({{-1, 0}, {0, 0}});
    const auto painted = Painted();
    draw->IClear();
    EXPECT_TRUE(Painted().empty());
    draw->Undo();
    EXPECT_EQ(Painted(), painted);
    draw->Redo();
    EXPECT_TRUE(Painted().empty());
}

TEST_F(DrawControllerTest, AConfirmedStampIsPaintedOnceAndACancelledOneLeavesNoStep) {
    draw->ChangeStamp(0);
    EXPECT_EQ(draw->editType, EditType::Stamp);
    EXPECT_THROW(draw->ChangeStamp(1), std::out_of_range);

    // Dropped, then cancelled: nothing painted, nothing recorded, the area takes taps again.
    Frame({0, 0}, true, true, false);
    Frame({0.5f, 0}, false, false, true);
    EXPECT_TRUE(draw->stampBrush.visible);
    EXPECT_TRUE(draw->stampBrush.handlesShown);
    EXPECT_FALSE(draw->itemListenerOn);
    draw->stampBrush.OnNoItem();
    EXPECT_FALSE(draw->stampBrush.visible);
    EXPECT_TRUE(draw->itemListenerOn);
    EXPECT_TRUE(Painted().empty());
    EXPECT_FALSE(draw->GetUndoManager()->HasUndo());

    // Dropped at (0.5, 0) and confirmed: a 10-pixel block centred on pixel 50, 20, in the brush colour.
    Frame({0, 0}, true, true, false);
    Frame({0.5f, 0}, false, false, true);
    draw->stampBrush.OnOkItem();
    EXPECT_FALSE(draw->stampBrush.visible);
    EXPECT_EQ(Painted().size(), 100u);
    EXPECT_EQ(At(45, 15), kRed);
    EXPECT_EQ(At(54, 24), kRed);
    EXPECT_EQ(At(55, 20), kClear);
    draw->Undo();
    EXPECT_TRUE(Painted().empty());
    EXPECT_FALSE(draw->GetUndoManager()->HasUndo());  // exactly one step
}

TEST_F(DrawControllerTest, DraggingTheResizeHandleAlongTheRisingDiagonalScalesTheStamp) {
    draw->ChangeStamp(0);
    Frame({0, 0}, true, true, false);
    Frame({0, 0}, false, false, true);
    draw->stampBrush.OnResizeItem();
    EXPECT_TRUE(draw->stampBrush.isOnEditStamp);

    Frame({0, 0}, true, true, false, 0.05f);
    Frame({0.3f, 0.4f}, false, true, false, 0.05f);  // m = 0.5: target 1.5, half way at 0.05 s x 10
    EXPECT_NEAR(draw->stampBrush.scale, 1.25f, 1e-5f);
    Frame({0.3f, -0.4f}, false, true, false, 0.05f);  // across the diagonal: no change
    EXPECT_NEAR(draw->stampBrush.scale, 1.25f, 1e-5f);
    Frame({-3, -4}, false, true, false, 1.0f);  // far down-left: shrinks, never below the floor
    EXPECT_FLOAT_EQ(draw->stampBrush.scale, StampBrush::kMinScale);
    Frame({-3, -4}, false, false, true, 0.05f);
    EXPECT_FALSE(draw->stampBrush.isOnEditStamp);
    EXPECT_TRUE(Painted().empty());  // resizing paints nothing while the stamp waits for OK

    // The handle's press told after the stamp read that frame: the first frame held starts the drag there.
    draw->stampBrush.scale = 1;
    draw->stampBrush.OnResizeItem();
    Frame({1, 1}, false, true, false, 0.05f);
    EXPECT_FLOAT_EQ(draw->stampBrush.scale, 1);  // no jump from where the finger went down
    Frame({1.3f, 1.4f}, false, true, false, 0.05f);
    EXPECT_NEAR(draw->stampBrush.scale, 1.25f, 1e-5f);
    Frame({1.3f, 1.4f}, false, false, true, 0.05f);
    EXPECT_FALSE(draw->stampBrush.isOnEditStamp);
}

TEST_F(DrawControllerTest, SavedPicturesComeBackAndUnsavedStrokesDoNot) {
    Stroke({{-1, 0}, {0, 0}});
    const auto saved = Painted();
    int boardReloads = 0;
    draw->onPictureSaved = [&] { ++boardReloads; };
    draw->OnSave(true);
    EXPECT_EQ(boardReloads, 1);
    ASSERT_TRUE(std::filesystem::exists(SavedPicture()));
    EXPECT_EQ(engine::LoadPng(SavedPicture()).rgba, draw->Canvas().Pixels().rgba);

    Stroke({{-1, 0.5f}, {0, 0.5f}});
    draw->OnSave(false);
    EXPECT_EQ(boardReloads, 1);
    draw->SetUpIm();  // reopening shows the last saved picture with an empty history
    EXPECT_EQ(Painted(), saved);
    EXPECT_FALSE(draw->GetUndoManager()->HasUndo());
    EXPECT_FALSE(draw->GetUndoManager()->HasRedo());

    DrawController* other = Make();  // a fresh start of the game
    other->SetUpIm();
    EXPECT_EQ(other->Canvas().Pixels().rgba, draw->Canvas().Pixels().rgba);
}

TEST_F(DrawControllerTest, EveryStepIsKeptInTheCacheFile) {
    const auto cache = folder.path() / Config::SignBoardCache;
    EXPECT_FALSE(std::filesystem::exists(cache));
    Stroke({{-1, 0}, {0, 0}});
    ASSERT_TRUE(std::filesystem::exists(cache));
    EXPECT_EQ(engine::LoadPng(cache).rgba, draw->Canvas().Pixels().rgba);
    draw->IClear();
    EXPECT_EQ(engine::LoadPng(cache).rgba, draw->Canvas().Pixels().rgba);
    EXPECT_FALSE(std::filesystem::exists(SavedPicture()));  // the cache is not the saved picture
}

TEST_F(DrawControllerTest, ABadSavedPictureStartsBlankAndIsKeptAside) {
    engine::Image rightSize{80, 40, std::vector<uint8_t>(80 * 40 * 4, 200)};
    const std::string whole = engine::EncodePng(rightSize);
    const struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"not a picture", "{\"hearts\": 5000}", "not a PNG file"},
        {"truncated", whole.substr(0, whole.size() / 2), "cannot read picture"},
        {"empty", "", "not a PNG file"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.path() / ".unreadable");
        storage.WriteFile(Config::SignBoardName, c.bytes);
        Stroke({{-1, 0}, {0, 0}});
        draw->SetUpIm();
        EXPECT_TRUE(Painted().empty()) << c.name;
        EXPECT_TRUE(log.HasError("SignBoardName.png is unreadable")) << c.name;
        EXPECT_TRUE(log.HasError(c.reason)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(SavedPicture())) << c.name;
        // Kept aside byte for byte, not overwritten.
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / ".unreadable"))
            kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u) << c.name;
        std::ifstream in(kept[0], std::ios::binary);
        const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(back, c.bytes) << c.name;
        log.errors.clear();
    }
    storage.WriteFile(Config::SignBoardName, whole);
    draw->SetUpIm();
    EXPECT_EQ(At(10, 10), (Pixel{200, 200, 200, 200}));
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace catnook
