// The lounge's floor regions, measured against the furniture and the cats the
// game ships: a cat on the floor is never hidden behind a piece of furniture,
// whatever the player has bought and wherever it stands, and the cats of one
// row never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShippedCatFigure.h"
#include "engine/scene/Camera.h"
#include "game/areas/LoungeController.h"
#include "game/common/EnumNames.h"

namespace catnook {
namespace {

using engine::Rect;
using engine::Vec2;

struct Placement {
    std::string what;  // "Sofa 2 at slot 17"
    Rect drawn;
    int order = 0;
};

// Every variant of every lounge item type at every position it may take.
std::vector<Placement> EveryPlacement(const test::ShippedCatFigure& shipped) {
    const LoungeContent& lounge = shipped.Content().lounge;
    std::vector<Placement> out;
    for (const auto& config : lounge.visualData.data) {
        for (size_t p = 0; p < config.posIds.size(); ++p) {
            const int slot = config.posIds[p];
            Vec2 at = config.posCanPuts[p];
            if (LoungeController::IsFrontItem(config.type)) at.y -= LoungeController::kFrontItemDrop;
            for (size_t v = 0; v < config.icons.size(); ++v)
                out.push_back({std::string(EnumName(config.type)) + " " + std::to_string(v) + " at slot " +
                                   std::to_string(slot),
                               shipped.SpriteRect(config.icons[v], at),
                               lounge.map.mapPos[static_cast<size_t>(slot)].layerOrder});
        }
    }
    return out;
}

struct FloorPose {
    std::string name;
    Rect figure;  // around the cat's feet, in every skin and through its whole loop
    Rect bubble;
};

std::vector<FloorPose> FloorPoses(test::ShippedCatFigure& shipped) {
    const auto& rig = shipped.Content().catRig;
    std::vector<FloorPose> out;
    for (int pose : CatFloorPoses()) {
        test::Box figure, bubble;
        for (const auto& skin : rig.skins) {
            for (float phase = 0; phase < 1; phase += 0.125f) {
                shipped.Show(pose, skin.name, phase);
                figure.Add(shipped.Drawn());
                bubble.Add(shipped.Bubble());
            }
        }
        out.push_back({rig.poses[static_cast<size_t>(pose)].name, figure.Get(), bubble.Get()});
    }
    return out;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

Rect At(const Rect& r, Vec2 feet) { return {r.x + feet.x, r.y + feet.y, r.w, r.h}; }

class LoungeFloorRegions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped = new test::ShippedCatFigure();
        poses = new std::vector<FloorPose>(FloorPoses(*shipped));
    }
    static void TearDownTestSuite() {
        delete poses;
        delete shipped;
    }
    static const std::vector<CatArea>& Regions() { return shipped->Content().lounge.floorRegions; }

    static test::ShippedCatFigure* shipped;
    static std::vector<FloorPose>* poses;
};

test::ShippedCatFigure* LoungeFloorRegions::shipped = nullptr;
std::vector<FloorPose>* LoungeFloorRegions::poses = nullptr;

TEST_F(LoungeFloorRegions, TheCatsGetThreeRegionsWithRoomForAFullHouse) {
    ASSERT_EQ(Regions().size(), 3u);
    size_t cells = 0;
    for (const CatArea& region : Regions()) cells += static_cast<size_t>(region.CellCount());
    // Most cats sit on furniture; the floor takes the rest, and a full region sends cats to the next.
    EXPECT_GE(cells, shipped->Content().catData.data.size() * 3 / 4);
    // The poses were measured, not left empty.
    for (const FloorPose& pose : *poses) {
        EXPECT_GT(pose.figure.w * pose.figure.h, 0.5f) << pose.name;
        EXPECT_GT(pose.bubble.w * pose.bubble.h, 0.3f) << pose.name;
    }
}

TEST_F(LoungeFloorRegions, EveryCellIsOnTheFloor) {
    const PatternBounds& floor = shipped->Content().lounge.floor;
    for (size_t r = 0; r < Regions().size(); ++r) {
        const CatArea& region = Regions()[r];
        const Rect cells{region.minWidth - region.cellWidth / 2, region.minHeight - region.cellHeight / 2,
                         region.cellWidth * region.maxWidthCount, region.cellHeight * region.maxHeightCount};
        EXPECT_TRUE(cells.x >= floor.minWidth && cells.Max().x <= floor.maxWidth && cells.y >= floor.minHeight &&
                    cells.Max().y <= floor.maxHeight)
            << "region " << r;
    }
}

// Furniture drawn in front of a row (its slot's order at least the row's)
// must not cover any part of a cat there, nor its bubble.
TEST_F(LoungeFloorRegions, NoFurnitureDrawnInFrontCoversAFloorCat) {
    const auto placements = EveryPlacement(*shipped);
    ASSERT_GT(placements.size(), 50u);
    for (size_t r = 0; r < Regions().size(); ++r) {
        const CatArea& region = Regions()[r];
        for (int y = 0; y < region.maxHeightCount; ++y) {
            const int order = region.baseLayerOrder - y;
            for (int x = 0; x < region.maxWidthCount; ++x) {
                const Vec2 feet{region.minWidth + region.cellWidth * x, region.minHeight + region.cellHeight * y};
                for (const FloorPose& pose : *poses) {
                    for (const Placement& item : placements) {
                        if (item.order < order) continue;
                        EXPECT_FALSE(Overlap(At(pose.figure, feet), item.drawn))
                            << item.what << " hides a " << pose.name << " cat in cell (" << x << ", " << y
                            << ") of region " << r;
                        EXPECT_FALSE(Overlap(At(pose.bubble, feet), item.drawn))
                            << item.what << " hides the bubble of a " << pose.name << " cat in cell (" << x << ", "
                            << y << ") of region " << r;
                    }
                }
            }
        }
    }
}

// The camera shows 3.6 units above and below the middle and, on the narrowest
// screen the game fits (16:9), 6.4 to either side: a floor cat and its bubble
// must be seen whole, not cut by the bottom edge.
TEST_F(LoungeFloorRegions, EveryFloorCatIsWhollyOnScreen) {
    const float halfHeight = engine::Camera::kDefaultHalfHeight;
    const Rect screen{-halfHeight * 16 / 9, -halfHeight, 2 * halfHeight * 16 / 9, 2 * halfHeight};
    for (size_t r = 0; r < Regions().size(); ++r) {
        const CatArea& region = Regions()[r];
        for (int y = 0; y < region.maxHeightCount; ++y) {
            for (int x = 0; x < region.maxWidthCount; ++x) {
                const Vec2 feet{region.minWidth + region.cellWidth * x, region.minHeight + region.cellHeight * y};
                for (const FloorPose& pose : *poses) {
                    for (const Rect& part : {At(pose.figure, feet), At(pose.bubble, feet)}) {
                        EXPECT_TRUE(part.x >= screen.x && part.Max().x <= screen.Max().x && part.y >= screen.y &&
                                    part.Max().y <= screen.Max().y)
                            << "a " << pose.name << " cat in cell (" << x << ", " << y << ") of region " << r
                            << " reaches " << part.x << ".." << part.Max().x << " x " << part.y << ".."
                            << part.Max().y;
                    }
                }
            }
        }
    }
}

// Strays come to the loveseat together: each sits in its own place on it,
// whatever its skin and wherever it is in its loop.
TEST_F(LoungeFloorRegions, CatsOnTheLoveseatDoNotOverlap) {
    const LoungeData& sofa = shipped->Content().lounge.visualData[LoungeItemType::Sofa];
    ASSERT_EQ(sofa.items.front().itemName, "Peach Loveseat");
    const auto& seats = sofa.positions.front().states;
    ASSERT_GE(seats.size(), 2u);
    const auto figure = [&](const CatStatePosition& seat) {
        const std::string& pose = shipped->Content().catRig.poses[static_cast<size_t>(seat.stateIndex)].name;
        const auto it = std::find_if(poses->begin(), poses->end(), [&](const FloorPose& p) { return p.name == pose; });
        EXPECT_NE(it, poses->end()) << pose << " is not measured";
        return it == poses->end() ? Rect{} : At(it->figure, seat.catPosition);
    };
    for (size_t a = 0; a < seats.size(); ++a)
        for (size_t b = a + 1; b < seats.size(); ++b)
            EXPECT_FALSE(Overlap(figure(seats[a]), figure(seats[b]))) << "seats " << a << " and " << b;
}

// Neighbours may take different poses: a sleeping cat's head beside a lying cat's tail.
TEST_F(LoungeFloorRegions, CatsSideBySideInARowDoNotOverlap) {
    test::Box any;
    for (const FloorPose& pose : *poses) any.Add(pose.figure);
    const float widest = any.Get().w;
    for (size_t r = 0; r < Regions().size(); ++r) {
        if (Regions()[r].maxWidthCount > 1) {
            EXPECT_GE(Regions()[r].cellWidth, widest) << "region " << r << ": cells closer than a cat is wide";
        }
    }
}

}  // namespace
}  // namespace catnook
