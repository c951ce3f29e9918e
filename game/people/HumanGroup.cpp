#include "game/people/HumanGroup.h"

namespace catnook {
namespace {

Human NoSeat() {
    Human none;
    none.orderOverBaseLayer = Human::kNoSeat;
    none.male.scaleSize = none.female.scaleSize = 0.0f;  // every other field zero
    return none;
}

}  // namespace

Human HumanGroup::GetHuman(bool isMain) const {
    if (isMain) {
        // Content guarantees a valid mainIndex; a bad one must not crash.
        if (mainIndex < 0 || mainIndex >= static_cast<int>(pos.size())) return NoSeat();
        return pos[mainIndex];
    }
    if (pos.size() < 2) return NoSeat();
    return mainIndex == 0 ? pos[1] : pos[0];
}

}  // namespace catnook
