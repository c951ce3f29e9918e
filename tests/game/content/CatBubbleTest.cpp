// Where the bubble floats over the cats the game ships: over the head and
// clear of the face, whether the cat sits, lies or sleeps.
#include <gtest/gtest.h>

#include "ShippedCatFigure.h"

namespace catnook {
namespace {

TEST(CatBubble, FloatsJustAboveTheHeadInEverySeatPose) {
    test::ShippedCatFigure shipped;
    const auto& rig = shipped.Content().catRig;
    const auto seats = CatSeatPoseNames();
    for (size_t pose = 0; pose < seats.size(); ++pose) {
        for (float phase = 0; phase < 1; phase += 0.25f) {
            SCOPED_TRACE(seats[pose] + " at " + std::to_string(phase));
            shipped.Show(static_cast<int>(pose), rig.skins.front().name, phase);
            const engine::Rect bubble = shipped.Bubble();
            const test::Box eyes = shipped.DrawnBy("eyes");
            test::Box head = shipped.DrawnBy(CatRig::kHeadBone);
            ASSERT_FALSE(eyes.Empty());
            ASSERT_FALSE(head.Empty());
            EXPECT_GT(bubble.y, eyes.Get().Max().y + 0.2f) << "the bubble covers the eyes";
            head.Add(shipped.DrawnBy("ear_left"));
            head.Add(shipped.DrawnBy("ear_right"));
            EXPECT_LT(bubble.y, head.Get().Max().y) << "the bubble floats away from the head";
            EXPECT_GT(bubble.Center().x, head.Get().x);
            EXPECT_LT(bubble.Center().x, head.Get().Max().x);
        }
    }
}

}  // namespace
}  // namespace catnook
