#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/common/EnumNames.h"
#include "game/people/HumanItem.h"
#include "game/scene/GameContent.h"
#include "support/GameSceneHarness.h"

namespace catnook {
namespace {

// A person on a piece is drawn over the cats that share it, or wholly behind
// the piece (a desk, a table): never half through either.
template <class Data>
void CheckSeatsAgainstCats(const char* area, const Data& data) {
    for (const auto& type : data.data) {
        for (size_t v = 0; v < type.humans.size(); ++v) {
            int catsOver = 0;
            if (v < type.positions.size())
                for (const auto& state : type.positions[v].states) catsOver = std::max(catsOver, state.orderInLayer);
            for (const Human& seat : type.humans[v].pos) {
                SCOPED_TRACE(std::string(area) + " " + std::string(EnumName(type.type)) + " variant " + std::to_string(v));
                const int order = 2 * seat.orderOverBaseLayer;  // over the piece's own order
                if (seat.orderOverBaseLayer > 0) {
                    EXPECT_GT(order - 1, catsOver) << "the head's skin would draw under a cat";
                } else {
                    EXPECT_LT(order + HumanItem::kItemOver, 0) << "a part would draw over the piece";
                }
            }
        }
    }
}

TEST(ShippedPeopleSeats, PeopleDrawOverTheCatsOnTheirPieceOrWhollyBehindIt) {
    const GameContent& content = testing_support::GameSceneHarness::Content().content;
    CheckSeatsAgainstCats("lounge", content.lounge.visualData);
    CheckSeatsAgainstCats("garden", content.garden.visualData);
    CheckSeatsAgainstCats("bedroom", content.bedroom.visualData);
    CheckSeatsAgainstCats("rooftop", content.rooftop.visualData);
}

TEST(ShippedPeopleSeats, ThePorchStandsBetweenTheDoorAndTheDoorMat) {
    const GameContent& content = testing_support::GameSceneHarness::Content().content;
    const auto& slots = content.lounge.map.mapPos;
    const int door = slots.at(0).layerOrder;
    const int mat = slots.at(11).layerOrder;
    for (const Human& pose : content.people.humanData.hien.pos) {
        const int order = pose.orderOverBaseLayer - 18;
        EXPECT_GT(order - 1, door);                         // the head's skin, the lowest part
        EXPECT_LT(order + HumanItem::kClothesOver, mat);    // the clothes, the highest shown
    }
}

}  // namespace
}  // namespace catnook
