/*
 * Drives a rooftop controller through opening, editing, drawing and renovating, and checks where
 * pieces stand and which part of the saved picture the name board shows. The fixture wires a floor
 * tiler and a hidden drawing mask to the controller, then each test calls Build with {type,
 * variant, slot} entries to open the rooftop. Pictures travel as PNG bytes through the shared
 * storage: tests save one before Build, or call OnShowDrawBoard afterwards to have it shown.
 */
#include "game/areas/RooftopController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/RooftopDrawMaskGo.h"
#include "game/common/Config.h"
#include "FurnishedAreaFixture.h"
#include "SmallRooftop.h"

namespace catnook {
namespace {

using engine::test::VecNear;
using test::kBoard;
using test::kPlant;
using test::kTable;

std::vector<std::string> RooftopSprites() {
    std::vector<std::string> names = {"floor/0", "floor/1"};
    for (int t = 0; t < kRooftopItemTypeCount; ++t)
        for (int v = 0; v < 2; ++v) names.push_back(test::RooftopSprite(t, v));
    return names;
}

constexpr engine::Color kInk{0.0f, 1.0f, 0.0f, 1.0f};

// A drawing-screen picture: transparent, with a dot of ink at each given
// screen point (world units from the screen's centre).
engine::Image Picture(int width, int height, float perUnit, const std::vector<engine::Vec2>& dots) {
    engine::Image picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    for (engine::Vec2 dot : dots) {
        // Screen y grows upwards while image rows grow downwards, hence the minus in cy. At 20
        // pixels per unit a dot at {2, 1} in a 400 by 240 picture is centred on column 240, row
        // 100. Each dot fills a 5 by 5 square, so its centre must lie at least two pixels inside
        // the picture.
        const int cx = static_cast<int>(width / 2.0f + dot.x * perUnit);
        const int cy = static_cast<int>(height / 2.0f - dot.y * perUnit);
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                uint8_t* px = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
                px[1] = px[3] = 255;
            }
    }
    return picture;
}

class RooftopControllerTest : public test::FurnishedAreaFixture<RooftopController> {
protected:
    RooftopControllerTest() : FurnishedAreaFixture(test::SmallRooftop(), test::SmallRooftopMap(), RooftopSprites()) {
        for (int v = 0; v < 2; ++v) {
            engine::SpriteInfo mask;
            mask.name = test::RooftopMask(v);
            mask.size = {100, 50};
            sprites.Register(mask);
        }
        area->mainContent = world.CreateObject("MainContent", root);
        floors.data = {"floor/0", "floor/1"};
        auto* tiler = world.CreateObject("Floor", root)->AddComponent<FloorPatternGenerate>();
        tiler->pattern = &area->floorPattern;
        tiler->parent = &tiler->Object();
        tiler->bounds = {-2, 2, 1, -1};
        tiler->renoType = 0;
        tiler->areaType = AreaType::Rooftop;
        tiler->floorData = &floors;
        tiler->wallData = &walls;
        area->floor = tiler;
        game.PlayerUnlockFloors({0});

        engine::GameObject* drawMask = world.CreateObject("DrawMask", area->mainContent);
        // Hidden at first, so an active mask later proves that the controller turned it on.
        drawMask->SetActive(false);
        drawGo = drawMask->AddComponent<RooftopDrawMaskGo>();
        drawGo->icon = drawMask->AddComponent<engine::SpriteRenderer>();
        drawGo->items = test::SmallRooftopMasks();
        // Indexed by variant: on the drawing screen board 0 sits at the centre and board 1 at {2,
        // 1}, where the cutting test puts its dots.
        drawGo->posConfigs = {{0.0f, 0.0f}, {2.0f, 1.0f}};
        drawGo->storage = &t.storage();
        drawGo->sprites = &sprites;
        area->drawGo = drawGo;

        game.controller = area;
    }

    void SavePicture(const engine::Image& picture) {
        t.storage().WriteFile(Config::SignBoardName, engine::EncodePng(picture));
    }
    float PerUnit(int width, int height) const { return world.Camera().PixelsPerUnit(width, height); }
    const engine::Image& Shown() const { return *world.Sprites().Info(drawGo->icon->Sprite()).pixels; }
    static bool Inked(const engine::Image& image, int x, int y) {
        return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 1] == 255;
    }
    // Compares local positions, which works because the board and the mask share mainContent as
    // parent. The mask name is checked as well, since it tells the variants apart.
    bool BoardShownOver(int slot, int variant) {
        return drawGo->Object().ActiveSelf() && drawGo->mask == test::RooftopMask(variant) &&
               VecNear(drawGo->Object().LocalPosition(), At(slot).Object().LocalPosition() + test::RooftopMaskPos(variant));
    }

    PatternData floors, walls;
    RooftopDrawMaskGo* drawGo = nullptr;
    // Initialised after the base class, so world already exists here. It refers to the live
    // counter, which lets a test read how often the drawing screen has opened so far.
    int& drawingOpened = testing_support::CountingDraw::Create(world).opened;
};

TEST_F(RooftopControllerTest, PlantsAndBoardsStandInFrontTheRestAmongTheFurniture) {
    Build({{kPlant, 1, 0}, {kBoard, 0, 1}, {kTable, 1, 3}});
    const struct {
        int slot;
        bool front;
    } cases[] = {{0, true}, {1, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(At(c.slot).Object().Parent(), c.front ? area->mainContent : area->parent);
        // The x expected is the piece's first slot: the table put at slot 3 also fills slot 4, and
        // At(4) still reports indexOfMap 3.
        EXPECT_TRUE(VecNear(At(c.slot).Object().LocalPosition(), {static_cast<float>(At(c.slot).indexOfMap), 1.0f}));
    }

    editMode->isOnEditMode = true;
    area->OnSelectItem(1);
    area->SetVisualItem(2);
    // Each entry reads slot=type@first slot, so 4=3@3 is the table's second slot and 2=1@2 the
    // board after its move from slot 1.
    EXPECT_EQ(Layout(), "0=0@0 2=1@2 3=3@3 4=3@3");
    EXPECT_EQ(At(2).Object().Parent(), area->mainContent);
}

TEST_F(RooftopControllerTest, WithoutANameBoardTheRooftopTakesNoTapsAndHidesThePicture) {
    // Set to true beforehand, so finding it false after Build shows that opening without a board
    // clears it.
    game.isCanEdit = true;
    Build({{kPlant, 0, 0}, {kTable, 0, 3}});
    EXPECT_FALSE(drawGo->Object().ActiveSelf());
    EXPECT_FALSE(game.isCanEdit);
    EXPECT_FALSE(At(0).isDrawable);
}

TEST_F(RooftopControllerTest, ThePictureFollowsTheBoardThroughEveryChange) {
    Build({{kBoard, 0, 1}, {kPlant, 0, 0}});
    EXPECT_TRUE(BoardShownOver(1, 0)) << "shown when the rooftop opens";
    EXPECT_TRUE(At(1).isDrawable);

    editMode->isOnEditMode = true;
    area->OnSelectItem(1);
    area->SetVisualItem(2);
    EXPECT_TRUE(BoardShownOver(2, 0)) << "moved";
    EXPECT_TRUE(At(2).isDrawable);

    editMode->isEditFromShop = true;
    // Variant 1 is placed on the slot here, yet the mask stays with variant 0 until the
    // onPutComplete callbacks run. They are cleared after that so a later run cannot repeat them.
    area->OnSelectItemFromShop(kBoard, 1);
    area->SetVisualItemFromShop(2);
    EXPECT_TRUE(BoardShownOver(2, 0)) << "not before the player confirms";
    Run(editMode->onPutComplete);
    editMode->onPutComplete.clear();
    EXPECT_TRUE(BoardShownOver(2, 1)) << "another variant: its own writing area";
    EXPECT_EQ(Owned(kBoard, 0), ItemState::Unlock);

    game.isCanEdit = true;
    area->OnMoveMineObject(2);
    EXPECT_FALSE(drawGo->Object().ActiveSelf()) << "taken back";
    EXPECT_FALSE(game.isCanEdit);
    EXPECT_EQ(Layout(), "0=0@0");
}

TEST_F(RooftopControllerTest, TheBoardOpensTheDrawingScreenOnlyOutsideEditMode) {
    Build({{kBoard, 1, 2}});
    At(2).OnClick();
    EXPECT_EQ(drawingOpened, 1);
    EXPECT_FALSE(HintShown(1));

    editMode->isOnEditMode = true;
    At(2).OnClick();
    EXPECT_EQ(drawingOpened, 1) << "in edit mode the board is picked up instead";
    EXPECT_TRUE(HintShown(1));
    EXPECT_TRUE(HintShown(2));

    // Leaving edit mode every piece's tap goes, but the board's comes back.
    editMode->isOnEditMode = false;
    area->OnExitCollider2D();
    EXPECT_TRUE(At(2).col->Enabled());
    At(2).OnClick();
    EXPECT_EQ(drawingOpened, 2);
}

TEST_F(RooftopControllerTest, TheSavedPictureIsCutToTheBoardsWritingArea) {
    const int width = 400, height = 240;
    const float perUnit = PerUnit(width, height);
    // Ink at the centre of each variant's board on the drawing screen, and a
    // dot of variant 0 just beyond its writing area's right edge (the mask is
    // 1 unit wide, shown 2.2 times larger).
    SavePicture(Picture(width, height, perUnit, {{0.0f, 0.0f}, {2.0f, 1.0f}, {1.3f, 0.0f}}));
    Build({{kBoard, 0, 1}});

    ASSERT_TRUE(drawGo->icon->Enabled());
    EXPECT_TRUE(VecNear(drawGo->icon->SizeOverride(), {1.0f, 0.5f})) << "the size of the writing area";
    const engine::Image& cut = Shown();
    // The cut covers the writing area as it looks on the drawing screen: 1 by 0.5 units times 2.2
    // gives 2.2 by 1.1. Its right edge is 1.1 units from the centre, so the dot at 1.3 falls
    // outside. One pixel of tolerance allows for rounding.
    EXPECT_NEAR(cut.width, 2.2f * perUnit, 1.0f);
    EXPECT_NEAR(cut.height, 1.1f * perUnit, 1.0f);
    EXPECT_TRUE(Inked(cut, cut.width / 2, cut.height / 2));
    for (int x = 0; x < cut.width; ++x) EXPECT_FALSE(Inked(cut, x, 2)) << "above the ink, column " << x;
    EXPECT_FALSE(Inked(cut, cut.width - 1, cut.height / 2)) << "the dot beyond the edge is cut off";

    // Another variant keeps the picture and cuts its own part.
    editMode->isOnEditMode = editMode->isEditFromShop = true;
    area->OnSelectItemFromShop(kBoard, 1);
    area->SetVisualItemFromShop(1);
    Run(editMode->onPutComplete);
    // Variant 1 is cut around {2, 1}, so ink in the middle now comes from the second dot; the test
    // has not saved the picture again.
    EXPECT_TRUE(Inked(Shown(), Shown().width / 2, Shown().height / 2));
}

TEST_F(RooftopControllerTest, ANewDrawingShowsOnSaveAndABrokenFileKeepsTheOldOne) {
    const int width = 400, height = 240;
    Build({{kBoard, 0, 1}});
    EXPECT_FALSE(drawGo->icon->Enabled()) << "nothing drawn yet";

    SavePicture(Picture(width, height, PerUnit(width, height), {{0.0f, 0.0f}}));
    area->OnShowDrawBoard(true);
    ASSERT_TRUE(drawGo->icon->Enabled());
    // Kept to tell the old sprite from a new one: after the unreadable file the id must be the
    // same and its pixels still inked.
    const engine::SpriteId shown = drawGo->icon->Sprite();
    EXPECT_TRUE(Inked(Shown(), Shown().width / 2, Shown().height / 2));

    t.storage().WriteFile(Config::SignBoardName, "not a picture");
    area->OnShowDrawBoard(true);
    EXPECT_TRUE(drawGo->icon->Enabled());
    EXPECT_EQ(drawGo->icon->Sprite(), shown);
    EXPECT_TRUE(Inked(Shown(), Shown().width / 2, Shown().height / 2));
}

TEST_F(RooftopControllerTest, OnlyTheFloorCanBeRenovated) {
    Build({});
    game.PlayerUnlockWalls({0});
    // The first argument picks what is renovated, 1 for a wall and 0 for the floor. The wall calls
    // must leave the owned walls and the rooftop floor index alone, while the floor call unlocks
    // floor 1 and lays it at once.
    area->OnUnlockNewWallOrFloor(1, 1);
    area->OnPutMineFloorOrWall(1, 1);
    area->OnPutFromMine(1, 1);
    EXPECT_EQ(game.PlayerUnlockWalls(), (std::vector<int>{0}));
    EXPECT_EQ(game.PlayerRooftopFloorIndex(), 0);

    area->OnUnlockNewWallOrFloor(0, 1);
    EXPECT_EQ(game.PlayerRooftopFloorIndex(), 1);
    EXPECT_EQ(game.PlayerUnlockFloors(), (std::vector<int>{0, 1}));
}

TEST_F(RooftopControllerTest, LockedTheRooftopOffersNothing) {
    Build({{kTable, 0, 3}});
    // Checked while unlocked first, so the later false can be put down to the lock.
    EXPECT_TRUE(area->CheckHasItem(kTable));
    auto areas = game.Areas();
    areas[static_cast<size_t>(AreaType::Rooftop)].state = AreaState::Lock;
    game.Areas(areas);
    EXPECT_FALSE(area->CheckHasItem(kTable));
    EXPECT_FALSE(area->PutCat().has_value());
}

}  // namespace
}  // namespace catnook
