/*
 * Drives a HumanController in a small scene with four recording areas, and checks who is home,
 * where they are put and how the figures are dressed. A test sets the chances with AlwaysTo and
 * the furniture through an area's `placed`, then UpdateAt sets the clock and calls UpdatePosition.
 * That fills the caches, has an area seat people on its furniture, which leads back into
 * ShowOnSeat, and raises onPositionsChanged. UpdatePositionWithCache shows people again from those
 * caches without raising it. Player and partner are index 0 and 1 in both `humans` and `caches`.
 */
#include "game/people/HumanController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/automation/Harness.h"
#include "engine/automation/Script.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/people/HumanItem.h"
#include "support/GameSceneHarness.h"
#include "support/MoveIn.h"
#include "support/RecordingController.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

// An area with a few placed kinds (kind -> variant). It seats a person as
// the areas do, on one fixed seat of order 10, and writes down whom.
class FurnishedArea : public testing_support::RecordingController {
public:
    static constexpr int kSeatOrder = 10;

    // Filled by the tests. While it is empty the area reports no furniture, and nobody is seated
    // through the lookup below.
    std::map<int, int> placed;
    // One entry per seating, in order, as kind/variant and person: "2/2 player" is the player on
    // variant 2 of kind 2.
    std::vector<std::string> seated;
    Human seat;

    bool CheckHasItem(int itemType) override { return placed.count(itemType) > 0; }
    // Looks up the variant itself and returns it, so the caller learns which one was taken;
    // nullopt means the kind is not placed and nobody was seated.
    std::optional<int> PutHumanPosition(HumanItem& human, int itemType, bool isMain) override {
        if (!placed.count(itemType)) return std::nullopt;
        PutHumanPosition(human, itemType, placed[itemType], isMain);
        return placed[itemType];
    }
    // Takes the variant as given and does not look at `placed`, so the caller answers for the
    // furniture being there.
    void PutHumanPosition(HumanItem& human, int itemType, int itemIndex, bool isMain) override {
        seated.push_back(std::to_string(itemType) + "/" + std::to_string(itemIndex) + (isMain ? " player" : " partner"));
        // Goes through the controller's static instance, so the scene must have been loaded before
        // anyone is seated.
        HumanController::ins->ShowOnSeat(human, seat, kSeatOrder, false, isMain);
    }
};

std::chrono::system_clock::time_point At(const char* localTime) { return engine::ParseLocalTime(localTime); }

class HumanControllerTest : public ::testing::Test {
protected:
    // The member is a copy of the shared content, so a test may change chances or remove poses
    // without touching other tests.
    HumanControllerTest() : content(testing_support::GameSceneHarness::Content().content.people) {
        game.game().PlayerCharacterInfo(testing_support::MovedInCharacters());
        // The first porch pose serves as the seat in all four areas, which saves inventing one
        // with real sprites.
        for (FurnishedArea* area : {&lounge, &garden, &bedroom, &rooftop}) area->seat = content.humanData.hien.pos[0];
        harness.LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
        // The scene is built when "People" is loaded at the end of this constructor; until then
        // `people` and `loungeRoot` are null.
        harness.AddScene("People", [this](engine::SceneLoad& load) {
            engine::World& world = load.GetWorld();
            loungeRoot = world.CreateObject("Lounge");
            people = world.CreateObject("HumanController")->AddComponent<HumanController>();
            people->content = &content;
            people->areas[static_cast<size_t>(AreaType::Main)] = &lounge;
            people->areas[static_cast<size_t>(AreaType::Garden)] = &garden;
            people->areas[static_cast<size_t>(AreaType::Bedroom)] = &bedroom;
            people->areas[static_cast<size_t>(AreaType::Rooftop)] = &rooftop;
            people->porchParent = loungeRoot;
            people->humans = {&HumanItem::Create(world, "Human1", &people->Object()),
                              &HumanItem::Create(world, "Human2", &people->Object())};
            // Called by hand once the content, areas, porch and figures are all in place.
            people->OnStart();
            people->SetUp();
            // Joins after SetUp, so `moves` counts what the tests themselves set off.
            people->onPositionsChanged.AddListener([this] { ++moves; });
        });
        harness.Load("People");
    }
    // The clock is shared by the whole process, and a time set here would otherwise carry over
    // into later tests.
    ~HumanControllerTest() override { engine::Clock::Instance().Reset(); }

    // Every period sends people to `place` only (the porch when none).
    void AlwaysTo(AreaType area, int itemType) {
        for (HumanPositionConfig& c : content.positionConfigs) {
            // Clears the lists of all areas first, so the kind added below carries the whole
            // chance of 1.
            c = {};
            // The porch remains entry 0, as the content rules demand, but with no chance of its
            // own.
            c.lounge = {{0, LoungeItemType::BanChinh, true}};
            if (area == AreaType::Main) c.lounge.push_back({1, static_cast<LoungeItemType>(itemType), false});
            if (area == AreaType::Bedroom) c.bedroom = {{1, static_cast<BedroomItemType>(itemType)}};
            if (area == AreaType::Garden) c.garden = {{1, static_cast<GardenItemType>(itemType)}};
        }
    }
    void UpdateAt(const char* localTime) {
        // The clock has to be set before the update, which reads from it whether the partner is
        // home.
        engine::Clock::Instance().Set(At(localTime));
        people->UpdatePosition();
    }
    HumanItem& Player() { return *people->humans[0]; }
    HumanItem& Partner() { return *people->humans[1]; }
    engine::SpriteId Sprite(const char* name) { return harness.Sprites().Find(name); }

    testing_support::TestGame game;
    PeopleContent content;
    FurnishedArea lounge, garden, bedroom, rooftop;
    engine::Harness harness;
    engine::GameObject* loungeRoot = nullptr;
    HumanController* people = nullptr;
    int moves = 0;
};

TEST_F(HumanControllerTest, ThePartnerIsHomeBefore8AndFrom18AndNotWhileAway) {
    struct Case {
        const char* now;
        bool away;
        bool partnerHome;
    };
    // The times lie on either side of both edges: home at 07:59 but not at 08:00, out at 17:59 but
    // back at 18:00. The two away cases use hours when the partner would otherwise be home, so the
    // lunch box flag alone decides.
    const Case cases[] = {
        {"2026-06-01 07:59:00", false, true},  {"2026-06-01 08:00:00", false, false},
        {"2026-06-01 12:30:00", false, false}, {"2026-06-01 17:59:00", false, false},
        {"2026-06-01 18:00:00", false, true},  {"2026-06-01 23:30:00", false, true},
        {"2026-06-01 07:59:00", true, false},  {"2026-06-01 18:00:00", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + (c.away ? " away" : ""));
        game.game().bentoConfig.isHuman2Leave = c.away;
        UpdateAt(c.now);
        EXPECT_TRUE(people->caches[0].isShow);
        EXPECT_TRUE(Player().IsShown());
        EXPECT_EQ(people->caches[1].isShow, c.partnerHome);
        EXPECT_EQ(Partner().IsShown(), c.partnerHome);
    }
}

// No area has furniture here, so the player stands on the porch through all four updates and a
// later change can come from the partner alone.
TEST_F(HumanControllerTest, ThePartnerLeavingForWorkIsAMoveEvenWhenThePlayerStays) {
    UpdateAt("2026-06-01 07:00:00");  // both appear on the porch
    EXPECT_TRUE(people->isHasUpdate);
    UpdateAt("2026-06-01 07:30:00");
    EXPECT_FALSE(people->isHasUpdate);
    UpdateAt("2026-06-01 08:00:00");
    EXPECT_TRUE(people->isHasUpdate);
    UpdateAt("2026-06-01 09:00:00");
    EXPECT_FALSE(people->isHasUpdate);
    // The event is raised once per UpdatePosition: four updates give four, though isHasUpdate was
    // true after just two of them.
    EXPECT_EQ(moves, 4);  // the television hears of every move
}

TEST_F(HumanControllerTest, WithNoFittingFurnitureBothStandOnThePorch) {
    // With nothing placed, whichever kind is drawn finds no furniture and the porch takes its
    // place. The hour matters as well, since at 20:00 the partner is home.
    UpdateAt("2026-06-01 20:00:00");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The porch is cached as shown, in the lounge's area, but not on an item.
        const HumanPositionData& place = people->caches[static_cast<size_t>(i)];
        EXPECT_TRUE(place.isShow);
        EXPECT_FALSE(place.isOnItem);
        EXPECT_EQ(place.areaType, AreaType::Main);
        HumanItem& human = *people->humans[static_cast<size_t>(i)];
        EXPECT_TRUE(human.IsShown());
        EXPECT_EQ(human.Object().Parent(), loungeRoot);
        // The porch pose's order, less 18, under the parts.
        const int order = content.humanData.hien.GetHuman(i == 0).orderOverBaseLayer - 18;
        // A pose of order 60 would give 60 - 18 = 42, and the clothes lie four above that, at 46.
        EXPECT_EQ(human.main->Object().SortingOrder(), order + HumanItem::kClothesOver);
    }
    EXPECT_TRUE(lounge.seated.empty());
    EXPECT_FALSE(people->CheckOnSofa());
}

TEST_F(HumanControllerTest, APartnerWithoutASecondPorchPoseIsNotShownThere) {
    // Leaves the player's pose, index 0, and removes the partner's, so there is nothing to draw
    // her in although she is home.
    content.humanData.hien.pos.resize(1);
    UpdateAt("2026-06-01 20:00:00");
    EXPECT_TRUE(Player().IsShown());
    EXPECT_FALSE(Partner().IsShown());
}

TEST_F(HumanControllerTest, PeopleOnALoungeSofaTurnTheTelevisionOnAndAreShownAgainFromTheirCache) {
    AlwaysTo(AreaType::Main, static_cast<int>(LoungeItemType::Sofa));
    // The sofa is kind 2 and the variant is 2 as well, hence "2/2" below.
    lounge.placed[static_cast<int>(LoungeItemType::Sofa)] = 2;
    UpdateAt("2026-06-01 20:00:00");
    EXPECT_EQ(lounge.seated, (std::vector<std::string>{"2/2 player", "2/2 partner"}));
    const HumanPositionData onSofa{true, true, AreaType::Main, static_cast<int>(LoungeItemType::Sofa), 2};
    // False means that the cache already holds this very place: shown, on an item, in the lounge,
    // on variant 2 of the sofa.
    EXPECT_FALSE(people->caches[0].CheckHasUpdate(onSofa));
    EXPECT_FALSE(people->caches[1].CheckHasUpdate(onSofa));
    EXPECT_TRUE(people->CheckOnSofa());

    // Seen from the garden they are not there; back in the lounge they sit where they were.
    lounge.seated.clear();
    // Changes just the area being looked at; the caches still say the lounge.
    game.game().areaType = AreaType::Garden;
    people->UpdatePositionWithCache();
    EXPECT_FALSE(Player().IsShown());
    EXPECT_FALSE(Partner().IsShown());
    game.game().areaType = AreaType::Main;
    people->UpdatePositionWithCache();
    // The list was cleared before the look at the garden, so exactly two entries also show that
    // nobody was seated in between.
    EXPECT_EQ(lounge.seated, (std::vector<std::string>{"2/2 player", "2/2 partner"}));
    EXPECT_TRUE(Player().IsShown());
    EXPECT_TRUE(Partner().IsShown());
    EXPECT_EQ(moves, 1);  // the cache shows, it does not move anyone
}

TEST_F(HumanControllerTest, OnlyASofaOfTheLoungeCountsForTheTelevision) {
    AlwaysTo(AreaType::Main, static_cast<int>(LoungeItemType::BanAn));
    lounge.placed[static_cast<int>(LoungeItemType::BanAn)] = 0;
    UpdateAt("2026-06-01 20:00:00");
    // Being on furniture is not enough for the television; the kind must be the sofa.
    EXPECT_TRUE(people->caches[0].isOnItem);
    EXPECT_FALSE(people->CheckOnSofa());

    // Kind 2 of the bedroom is a chair, not a sofa.
    AlwaysTo(AreaType::Bedroom, static_cast<int>(BedroomItemType::Chair));
    bedroom.placed[static_cast<int>(BedroomItemType::Chair)] = 1;
    UpdateAt("2026-06-01 20:00:00");
    EXPECT_EQ(people->caches[0].areaType, AreaType::Bedroom);
    // The bedroom's chair and the lounge's sofa share the same number, so CheckOnSofa has to
    // compare the area as well as the kind.
    EXPECT_EQ(people->caches[0].itemType, static_cast<int>(LoungeItemType::Sofa));
    EXPECT_FALSE(people->CheckOnSofa());
}

TEST_F(HumanControllerTest, AMinigameHidesThePeopleShownAndBringsBackOnlyThem) {
    UpdateAt("2026-06-01 12:00:00");  // the partner is at work
    ASSERT_TRUE(Player().IsShown());
    // Has to keep note of who was visible: showing both afterwards would bring the partner back
    // from work at noon.
    people->HiddenHuman();
    EXPECT_FALSE(Player().IsShown());
    people->OnShowHuman();
    EXPECT_TRUE(Player().IsShown());
    EXPECT_FALSE(Partner().IsShown());
}

TEST_F(HumanControllerTest, AFigureWearsTheSeatsLookForItsTypeWithTheChosenHeadAndSkin) {
    PlayerCharacterInfo chosen = testing_support::MovedInCharacters();
    // The index picks the head within a head group, here heads[0].heads[2], and the colour index
    // tints body and head skin alike.
    chosen.characterInfos[0].index = 2;
    chosen.characterInfos[0].skinColorIndex = 3;
    game.game().PlayerCharacterInfo(chosen);
    const Human seat = content.humanData.hien.pos[0];  // standing, with a winter dress
    // Without a winter dress on this seat the snow case below would have no second set of clothes
    // to tell apart.
    ASSERT_TRUE(seat.male.isHasWinterDress);

    struct Case {
        bool isWinter;
        // Refers into `seat` above, which outlives the loop.
        const SpriteName& clothes;
    };
    for (const Case& c : {Case{false, seat.male.mainSp}, Case{true, seat.male.winterDress}}) {
        SCOPED_TRACE(c.isWinter ? "snow" : "no snow");
        people->ShowOnSeat(Player(), seat, 30, c.isWinter, true);
        EXPECT_TRUE(Player().IsShown());
        EXPECT_EQ(Player().main->Sprite(), harness.Sprites().Find(c.clothes));
        EXPECT_EQ(Player().skin->Sprite(), harness.Sprites().Find(seat.male.skinSp));
        EXPECT_EQ(Player().head->Sprite(), harness.Sprites().Find(content.maleHead.heads[0].heads[2]));
        EXPECT_EQ(Player().headSkin->Sprite(), harness.Sprites().Find(content.maleHead.heads[0].skinSp));
        EXPECT_EQ(Player().skin->GetColor(), content.humanData.SkinColor(3));
        EXPECT_EQ(Player().headSkin->GetColor(), content.humanData.SkinColor(3));
        // For a seat of order 30 the parts lie, from back to front: head skin 29, head 30, skin
        // 31, clothes 34.
        EXPECT_EQ(Player().main->Object().SortingOrder(), 34);
        EXPECT_EQ(Player().skin->Object().SortingOrder(), 31);
        EXPECT_EQ(Player().head->Object().SortingOrder(), 30);  // behind the collar
        EXPECT_EQ(Player().headSkin->Object().SortingOrder(), 29);
        EXPECT_EQ(Player().head->Object().LocalPosition(), seat.male.headPosition);
    }
    // The partner is a woman: the same seat dresses her as one.
    people->ShowOnSeat(Partner(), seat, 30, false, false);
    EXPECT_EQ(Partner().main->Sprite(), harness.Sprites().Find(seat.female.mainSp));
    EXPECT_EQ(Partner().head->Sprite(), harness.Sprites().Find(content.femaleHead.heads[0].heads[0]));

    Human none;
    // This order marks a pose as no seat at all. The partner was shown just before, so the call
    // must actively hide her, not merely skip showing her.
    none.orderOverBaseLayer = Human::kNoSeat;
    people->ShowOnSeat(Partner(), none, 30, false, false);
    EXPECT_FALSE(Partner().IsShown());
}

TEST(HumanData, AnUnsetColourCountsAsWhite) {
    HumanData data;
    // The first colour has zero alpha and counts as unset; index 7 further down is past the end of
    // the two and gives white too.
    data.skinColors = {engine::Color{0, 0, 0, 0}, engine::Color{0.5f, 0.4f, 0.3f, 1}};
    EXPECT_EQ(data.SkinColor(0), engine::Color::White());
    EXPECT_EQ(data.SkinColor(1), (engine::Color{0.5f, 0.4f, 0.3f, 1}));
    EXPECT_EQ(data.SkinColor(7), engine::Color::White());
}

}  // namespace
}  // namespace catnook
