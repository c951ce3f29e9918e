// The bubbles of the lounge's cats and visitors, in the real scene: seated
// where their bubbles would be pinned under the top of the screen or would
// cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/core/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/areas/LoungeController.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/pets/VisitorItem.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/world/TimeController.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::GameManager;
using catnook::LoungeItemType;
using catnook::VisitorType;
using testing_support::GameSceneHarness;

constexpr int kShelfSlot = 6;     // the bookshelf's place by the left wall
constexpr int kLoveseatSlot = 17;  // the loveseat's place on the left

// Who sits where: a house cat (by its place in the house's list) or the
// visitor of a type, on one seat of a piece the lounge shows.
struct Sitter {
    bool isCat;
    int cat;
    VisitorType visitor;
    int slot;
    int seat;
};
Sitter CatOn(int cat, int slot, int seat) { return {true, cat, VisitorType::Bear, slot, seat}; }
Sitter VisitorOn(VisitorType type, int slot) { return {false, 0, type, slot, 0}; }

// Whether a bubble keeps its place over the head.
enum class Place { Stays, Moves, Either };

struct Case {
    const char* name;
    std::vector<Sitter> sitters;
    std::vector<Place> places;
    // How many bubbles keep their place, when the case says (-1: it does not).
    int staying = -1;
};

// One bubble on screen and the figure it belongs to.
struct Shown {
    engine::Rect bubble;
    engine::Rect owner;
    bool overHead;
};

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect overlap = engine::Intersection(a, b);
    return overlap.w * overlap.h > 1e-4f;
}

bool Near(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length() < 1e-4f; }

// A lounge with a bookshelf and the loveseat, three cats with a game ready
// and two visitors with a gift: five bubbles.
class BubbleHouse : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager& first = testing_support::StartWithCharacters(scene);
        first.AddLoungeItem(LoungeItemType::KeDeSach, 0, kShelfSlot);
        first.AddLoungeItem(LoungeItemType::Sofa, 0, kLoveseatSlot);
        // Three cats with a game ready: each shows its bubble.
        for (int cat = 0; cat < 3; ++cat)
            first.PlayerUnlockCat().push_back(
                {cat, 100000, catnook::PlayerCatState::Full, 0, 0, {{0, 1, 2}, {0, 0, 0}}, false});
        // Two visitors with a gift each: each shows its heart.
        const int shelf = static_cast<int>(LoungeItemType::KeDeSach), sofa = static_cast<int>(LoungeItemType::Sofa);
        first.PlayerVisitorData().data.push_back({VisitorType::Squirrel, 900, catnook::AreaType::Main, true, shelf, 0, true, false});
        first.PlayerVisitorData().data.push_back({VisitorType::Bear, 900, catnook::AreaType::Main, true, sofa, 0, true, false});
        scene.Quit();
        scene.Restart();
        scene.harness().Advance(1.0);  // the start-up flash and the figures' pop are over
    }

    engine::World& World() { return scene.harness().GetWorld(); }

    // Seats the case's figures and takes every other cat and visitor away.
    void Seat(const std::vector<Sitter>& sitters) {
        std::vector<catnook::Cat*> cats;
        for (engine::GameObject* o : World().FindAllActive(catnook::Cat::kObjectName)) cats.push_back(o->GetComponent<catnook::Cat>());
        std::vector<catnook::VisitorItem*> visitors;
        for (engine::GameObject* o : World().FindAllActive(catnook::VisitorItem::kObjectName))
            visitors.push_back(o->GetComponent<catnook::VisitorItem>());
        ASSERT_EQ(cats.size(), 3u);
        ASSERT_EQ(visitors.size(), 2u);
        std::vector<engine::GameObject*> seated;
        for (const Sitter& s : sitters) {
            const auto& slot = catnook::LoungeController::ins->itemInMaps[static_cast<size_t>(s.slot)];
            ASSERT_NE(slot.item, nullptr) << "nothing stands on slot " << s.slot;
            const auto& places = GameSceneHarness::Content().content.lounge.visualData.data[static_cast<size_t>(slot.type)];
            engine::GameObject* figure = nullptr;
            engine::Vec2 local;
            if (s.isCat) {
                catnook::Cat& cat = *cats[static_cast<size_t>(s.cat)];
                const auto& seats = places.positions[static_cast<size_t>(slot.itemIndex)].states;
                ASSERT_LT(static_cast<size_t>(s.seat), seats.size()) << "slot " << s.slot << " has no seat " << s.seat;
                const auto& state = seats[static_cast<size_t>(s.seat)];
                // In the seat's own pose, as the cats' placement shows it.
                const auto& poses = catnook::CatController::ins->skeletonData.data;
                cat.OnShow(poses[static_cast<size_t>(state.stateIndex)].asset, *cat.CurCat(),
                           slot.item->Object().SortingOrder() + state.orderInLayer);
                figure = &cat.Object();
                local = state.catPosition;
            } else {
                for (catnook::VisitorItem* v : visitors)
                    if (v->type == s.visitor) figure = &v->Object();
                ASSERT_NE(figure, nullptr);
                for (const auto& state : places.visitorPositions[static_cast<size_t>(slot.itemIndex)].states)
                    if (state.visitorType == s.visitor) local = state.catPosition;
            }
            figure->SetPosition(slot.item->Object().WorldMatrix().Apply(local));
            seated.push_back(figure);
        }
        for (catnook::Cat* c : cats)
            if (std::find(seated.begin(), seated.end(), &c->Object()) == seated.end()) c->Object().SetActive(false);
        for (catnook::VisitorItem* v : visitors)
            if (std::find(seated.begin(), seated.end(), &v->Object()) == seated.end()) v->Object().SetActive(false);
        seated_ = seated;
        scene.harness().Advance(0.5);  // the pop is over
    }

    // The case's bubbles, in the order of its sitters.
    std::vector<Shown> Bubbles() const {
        std::vector<Shown> shown;
        for (engine::GameObject* figure : seated_) {
            if (const auto* cat = figure->GetComponent<catnook::Cat>()) {
                shown.push_back({engine::TransformedBounds(cat->notification->WorldMatrix(), cat->notiObj->LocalBounds()),
                                 cat->FigureBounds(),
                                 Near(cat->notification->LocalPosition(), cat->BubbleOverHead())});
            } else {
                const auto* visitor = figure->GetComponent<catnook::VisitorItem>();
                shown.push_back({engine::TransformedBounds(visitor->childGo->WorldMatrix(), visitor->notification->LocalBounds()),
                                 visitor->FigureBounds(),
                                 Near(visitor->childGo->LocalPosition(), visitor->skin.notificationPos)});
            }
        }
        return shown;
    }

    GameSceneHarness scene;
    std::vector<engine::GameObject*> seated_;
};

class GameSceneBubbles : public BubbleHouse, public ::testing::WithParamInterface<Case> {};

TEST_P(GameSceneBubbles, BubblesKeepClearOfTheirOwnersAndEachOtherOnScreen) {
    const Case& c = GetParam();
    Seat(c.sitters);
    const engine::Camera& camera = World().Camera();
    const engine::Vec2 low = camera.Position() - engine::Vec2{camera.HalfWidth(), camera.HalfHeight()};
    const engine::Vec2 high = camera.Position() + engine::Vec2{camera.HalfWidth(), camera.HalfHeight()};
    const std::vector<engine::Rect> hud = catnook::UI::ins->general->RegionsInWorld();
    ASSERT_FALSE(hud.empty()) << "the display shows";

    const std::vector<Shown> shown = Bubbles();
    ASSERT_EQ(shown.size(), c.places.size());
    int staying = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("sitter " + std::to_string(i));
        const engine::Rect& b = shown[i].bubble;
        EXPECT_TRUE(b.x >= low.x - 1e-4f && b.y >= low.y - 1e-4f && b.x + b.w <= high.x + 1e-4f &&
                    b.y + b.h <= high.y + 1e-4f)
            << "off screen";
        EXPECT_FALSE(Meet(b, shown[i].owner)) << "pinned on its own figure";
        for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(Meet(b, shown[j].bubble)) << "on the bubble of " << j;
        for (const engine::Rect& region : hud) EXPECT_FALSE(Meet(b, region)) << "under the display";
        if (c.places[i] != Place::Either) EXPECT_EQ(shown[i].overHead, c.places[i] == Place::Stays);
        if (shown[i].overHead) ++staying;
    }
    if (c.staying >= 0) EXPECT_EQ(staying, c.staying);
}

INSTANTIATE_TEST_SUITE_P(
    Lounge, GameSceneBubbles,
    ::testing::Values(
        Case{"ACatAloneOnTheLoveseat", {CatOn(0, kLoveseatSlot, 0)}, {Place::Stays}},
        // The shelf's top is close under the top of the screen.
        Case{"ACatOnTopOfTheBookshelf", {CatOn(0, kShelfSlot, 0)}, {Place::Moves}},
        Case{"TheSquirrelBesideACatOnTheBookshelf",
             {CatOn(0, kShelfSlot, 0), VisitorOn(VisitorType::Squirrel, kShelfSlot)},
             {Place::Moves, Place::Either}},
        // Cats squeezed onto one seat: their bubbles would lie on top of each
        // other. One keeps its place (whichever the breathing lifts highest).
        Case{"TwoCatsOnOneSeat", {CatOn(0, kLoveseatSlot, 0), CatOn(1, kLoveseatSlot, 0)}, {Place::Either, Place::Either}, 1},
        Case{"ThreeCatsOnOneSeat",
             {CatOn(0, kLoveseatSlot, 1), CatOn(1, kLoveseatSlot, 1), CatOn(2, kLoveseatSlot, 1)},
             {Place::Either, Place::Either, Place::Either},
             1},
        Case{"TheBearBetweenTwoCatsOnTheLoveseat",
             {CatOn(0, kLoveseatSlot, 0), VisitorOn(VisitorType::Bear, kLoveseatSlot), CatOn(1, kLoveseatSlot, 1)},
             {Place::Either, Place::Either, Place::Either}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bubbles stand in front of the lounge's evening and night layer, so they
// read at a glance, and take a little of the hour's light.
TEST_F(BubbleHouse, BubblesTakeALittleOfTheHoursLightInFrontOfTheTint) {
    using catnook::TimeController;
    struct HourCase {
        const char* clock;
        engine::Color shade;
    };
    const HourCase cases[] = {
        {"2024-06-20 12:00:00", engine::Color::White()},
        {"2024-06-20 20:00:00", TimeController::kEveningBubbleShade},
        {"2024-06-20 23:10:00", TimeController::kNightBubbleShade},
        {"2024-06-20 03:00:00", TimeController::kNightBubbleShade},
    };
    TimeController& time = *TimeController::ins;
    for (const HourCase& h : cases) {
        SCOPED_TRACE(h.clock);
        engine::Clock::Instance().Set(engine::ParseLocalTime(h.clock));
        time.SetUp();
        scene.harness().Frames(1);
        int bubbles = 0;
        for (engine::GameObject* o : World().FindAllActive(catnook::Cat::kObjectName)) {
            const auto* cat = o->GetComponent<catnook::Cat>();
            EXPECT_EQ(cat->notiObj->GetColor(), h.shade);
            EXPECT_GT(cat->notification->SortingOrder(), time.loungeMaskTime->Object().SortingOrder());
            ++bubbles;
        }
        for (engine::GameObject* o : World().FindAllActive(catnook::VisitorItem::kObjectName)) {
            const auto* visitor = o->GetComponent<catnook::VisitorItem>();
            EXPECT_EQ(visitor->notification->GetColor(), h.shade);
            EXPECT_GT(visitor->childGo->SortingOrder(), time.loungeMaskTime->Object().SortingOrder());
            ++bubbles;
        }
        EXPECT_EQ(bubbles, 5);
    }
}

}  // namespace
