// The heads-up display and an area's back button stand over the house, so
// nothing the player comes to look at may be drawn under them: no piece of
// furniture, in any variant at any of its places, and no cat, visitor or
// person on any of its seats; on every screen shape the game is played on.
// And a figure on a seat is never cut by the top or bottom of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ShippedCatFigure.h"
#include "engine/render/SvgRaster.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "game/areas/LoungeController.h"
#include "game/common/EnumNames.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "support/GameSceneHarness.h"
#include "support/MoveIn.h"

namespace catnook {
namespace {

using engine::Rect;
using engine::Vec2;

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"4:3", 960, 720}};

struct Named {
    std::string what;
    Rect rect;  // world units
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// The pictures of the pieces, rasterised once at half their size, so a piece
// counts as under a control only where it is drawn, not by its bounding box.
class OpaquePixels {
public:
    explicit OpaquePixels(const test::ShippedCatFigure& shipped) : shipped_(shipped) {}

    // Whether the sprite, its pivot at `at`, draws anything inside `region`.
    bool Covers(const std::string& sprite, Vec2 at, const Rect& region) {
        const Rect drawn = shipped_.SpriteRect(sprite, at);
        if (!Overlap(drawn, region)) return false;
        const engine::Image& image = Picture(sprite);
        const auto column = [&](float x) { return static_cast<int>((x - drawn.x) / drawn.w * image.width); };
        const auto row = [&](float y) { return static_cast<int>((drawn.Max().y - y) / drawn.h * image.height); };
        const int x0 = std::max(0, column(region.x)), x1 = std::min(image.width, column(region.Max().x) + 1);
        const int y0 = std::max(0, row(region.Max().y)), y1 = std::min(image.height, row(region.y) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.rgba[static_cast<size_t>(y * image.width + x) * 4 + 3] > kSeen) return true;
        return false;
    }

private:
    static constexpr uint8_t kSeen = 40;  // fainter is a soft shadow's edge

    const engine::Image& Picture(const std::string& sprite) {
        auto it = pictures_.find(sprite);
        if (it == pictures_.end()) {
            const engine::Rect size = shipped_.SpriteRect(sprite, {});
            const int w = std::max(1, static_cast<int>(size.w * engine::SpriteRenderer::kPixelsPerUnit / 2));
            const int h = std::max(1, static_cast<int>(size.h * engine::SpriteRenderer::kPixelsPerUnit / 2));
            it = pictures_.emplace(sprite, engine::RasteriseSvg(shipped_.SpritePath(sprite), w, h)).first;
        }
        return it->second;
    }

    const test::ShippedCatFigure& shipped_;
    std::map<std::string, engine::Image> pictures_;
};

Rect Moved(const Rect& r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

Rect Scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

// Where the controls over the house stand in the world, per area, on one
// screen shape: measured in the running game, through its own camera.
class HudOnScreen {
public:
    explicit HudOnScreen(const Shape& shape) {
        scene_.ScreenSize(shape.width, shape.height);
        scene_.Start();
        scene_.harness().Advance(0.5);  // the white cover is gone
        testing_support::MoveIn(scene_.harness());
        scene_.harness().Advance(1);  // the flash opens the lounge
    }

    std::vector<Named> Regions(AreaType area) {
        std::vector<Named> out;
        UI& ui = *UI::ins;
        AddChildren(ui.general->Object(), out);
        if (engine::GameObject* screen = ui.areaScreens[static_cast<size_t>(area)]) AddChildren(*screen, out);
        return out;
    }

private:
    void AddChildren(const engine::GameObject& parent, std::vector<Named>& out) {
        const engine::World& world = scene_.harness().GetWorld();
        const engine::SceneInspector inspector(world);
        for (const engine::GameObject* control : parent.Children()) {
            const auto pixels = inspector.ScreenRect(*control);
            if (!pixels) continue;
            const Vec2 a = world.Camera().ScreenToWorld(pixels->Min());
            const Vec2 b = world.Camera().ScreenToWorld(pixels->Max());
            out.push_back({control->Name(),
                           {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}});
        }
    }

    testing_support::GameSceneHarness scene_;
};

// What an area shows: each piece's picture at each of its places (`pieces`)
// and the figure on every seat of it (`seated`).
class AreaPictures {
public:
    explicit AreaPictures(test::ShippedCatFigure& shipped) : shipped_(shipped) {
        const auto& rig = shipped.Content().catRig;
        for (size_t pose = 0; pose < rig.poses.size(); ++pose) {
            test::Box drawn;
            for (const auto& skin : rig.skins) {
                for (float phase = 0; phase < 1; phase += 0.125f) {
                    shipped.Show(static_cast<int>(pose), skin.name, phase);
                    drawn.Add(shipped.Drawn());
                }
            }
            catPoses_.push_back(drawn.Get());
        }
    }

    template <class Data>
    void Add(const char* area, const Data& data, bool frontDrop) {
        for (const auto& config : data.data) {
            for (size_t p = 0; p < config.posIds.size(); ++p) {
                Vec2 at = config.posCanPuts[p];
                if (frontDrop && LoungeController::IsFrontItem(static_cast<LoungeItemType>(config.type)))
                    at.y -= LoungeController::kFrontItemDrop;
                for (int v = 0; v < config.VariantCount(); ++v) {
                    const std::string piece = std::string(area) + " " + std::string(EnumName(config.type)) + " " +
                                              std::to_string(v) + " at slot " + std::to_string(config.posIds[p]);
                    AddPiece(piece, config, v, at);
                }
            }
        }
    }

    struct Piece {
        std::string what;
        std::string sprite;
        Vec2 at;  // where its pivot stands
    };
    std::vector<Piece> pieces;
    std::vector<Named> seated;  // cats, visitors and people on their seats

private:
    template <class Config>
    void AddPiece(const std::string& piece, const Config& config, int v, Vec2 at) {
        const auto i = static_cast<size_t>(v);
        pieces.push_back({piece, config.icons[i], at});
        if constexpr (requires { config.winterIcons; }) pieces.push_back({piece + " under snow", config.winterIcons[i], at});
        if (i < config.positions.size()) {
            for (const CatStatePosition& seat : config.positions[i].states)
                seated.push_back({"a " + shipped_.Content().catRig.poses[static_cast<size_t>(seat.stateIndex)].name +
                                      " cat on " + piece,
                                  Moved(catPoses_[static_cast<size_t>(seat.stateIndex)], at + seat.catPosition)});
        }
        if (i < config.visitorPositions.size()) {
            for (const VisitorStatePosition& seat : config.visitorPositions[i].states)
                seated.push_back({"the " + std::string(EnumName(seat.visitorType)) + " on " + piece,
                                  Moved(Visitor(seat.visitorType, seat.stateIndex), at + seat.catPosition)});
        }
        if (i < config.humans.size()) {
            const HumanGroup& group = config.humans[i];
            for (size_t s = 0; s < group.pos.size() && s < 2; ++s) {
                const Human& seat = group.pos[s];
                const PeopleContent& people = shipped_.Content().people;
                seated.push_back({"the man on seat " + std::to_string(s) + " of " + piece,
                                  Moved(Person(seat.male, people.maleHead), at)});
                seated.push_back({"the woman on seat " + std::to_string(s) + " of " + piece,
                                  Moved(Person(seat.female, people.femaleHead), at)});
            }
        }
    }

    // Every look of a person on a seat, in summer and winter clothes.
    Rect Person(const HumanInfo& info, const HeadData& heads) const {
        test::Box box;
        box.Add(shipped_.SpriteRect(info.mainSp, info.mainPosition));
        if (info.isHasWinterDress) box.Add(shipped_.SpriteRect(info.winterDress, info.mainPositionWinter));
        if (info.headGroupIndex >= 0 && info.headGroupIndex < static_cast<int>(heads.heads.size())) {
            for (const SpriteName& head : heads.heads[static_cast<size_t>(info.headGroupIndex)].heads)
                box.Add(shipped_.SpriteRect(head, info.headPosition));
        }
        return Scaled(box.Get(), info.isChangeScale ? info.scaleSize : 1.0f);
    }

    Rect Visitor(VisitorType type, int pose) {
        const VisitorInfo* info = shipped_.Content().visitorData.Find(type);
        const VisitorSkinAsset* asset = shipped_.Content().visitorData.Pose(type, pose);
        if (!info || !asset || !info->rig) return {};
        test::Box drawn;
        for (float phase = 0; phase < 1; phase += 0.125f) drawn.Add(shipped_.DrawnFigure(*info->rig, asset->asset, phase));
        return drawn.Get();
    }

    test::ShippedCatFigure& shipped_;
    std::vector<Rect> catPoses_;  // by rig pose
};

struct AreaCase {
    const char* name;
    AreaType area;
};
constexpr AreaCase kAreas[] = {{"lounge", AreaType::Main},
                               {"garden", AreaType::Garden},
                               {"bedroom", AreaType::Bedroom},
                               {"rooftop", AreaType::Rooftop}};

class HudClearance : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped = new test::ShippedCatFigure();
        opaque = new OpaquePixels(*shipped);
        pictures = new std::vector<AreaPictures>();
        const GameContent& content = shipped->Content();
        for (const AreaCase& area : kAreas) {
            AreaPictures& p = pictures->emplace_back(*shipped);
            switch (area.area) {
                case AreaType::Main: p.Add(area.name, content.lounge.visualData, true); break;
                case AreaType::Garden: p.Add(area.name, content.garden.visualData, false); break;
                case AreaType::Bedroom: p.Add(area.name, content.bedroom.visualData, false); break;
                default: p.Add(area.name, content.rooftop.visualData, false); break;
            }
        }
    }
    static void TearDownTestSuite() {
        delete pictures;
        delete opaque;
        delete shipped;
    }

    static test::ShippedCatFigure* shipped;
    static OpaquePixels* opaque;
    static std::vector<AreaPictures>* pictures;
};

test::ShippedCatFigure* HudClearance::shipped = nullptr;
OpaquePixels* HudClearance::opaque = nullptr;
std::vector<AreaPictures>* HudClearance::pictures = nullptr;

TEST_F(HudClearance, NothingOfTheHouseIsDrawnUnderTheControls) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        HudOnScreen hud(shape);
        for (size_t a = 0; a < std::size(kAreas); ++a) {
            const std::vector<Named> regions = hud.Regions(kAreas[a].area);
            // The counter, its button, the menu, food floor and lunch box buttons at least.
            ASSERT_GE(regions.size(), 5u) << kAreas[a].name;
            const AreaPictures& p = (*pictures)[a];
            ASSERT_FALSE(p.pieces.empty());
            ASSERT_FALSE(p.seated.empty());
            for (const Named& control : regions) {
                for (const AreaPictures::Piece& piece : p.pieces)
                    EXPECT_FALSE(opaque->Covers(piece.sprite, piece.at, control.rect))
                        << piece.what << " is under " << control.what;
                for (const Named& figure : p.seated)
                    EXPECT_FALSE(Overlap(control.rect, figure.rect)) << figure.what << " is under " << control.what;
            }
        }
    }
}

// Every screen shows at least 3.6 units above and below the middle (a
// narrower one shows more): no head is cut off by the top of the screen.
TEST_F(HudClearance, EveryoneOnASeatIsWhollyOnScreenInHeight) {
    const float halfHeight = engine::Camera::kDefaultHalfHeight;
    for (const AreaPictures& p : *pictures) {
        for (const Named& figure : p.seated) {
            const Rect& r = figure.rect;
            EXPECT_TRUE(r.y >= -halfHeight && r.Max().y <= halfHeight)
                << figure.what << " reaches " << r.y << ".." << r.Max().y;
        }
    }
}

}  // namespace
}  // namespace catnook
