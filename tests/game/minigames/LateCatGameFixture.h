#pragma once

#include "CatGameFixture.h"

namespace testing_support {

// The first cat offers games 7, 8 and 9 (indexes 6, 7 and 8), all ready;
// Play opens one by its slot, 0 to 2.
class LateCatGameFixture : public CatGameFixture {
public:
    static constexpr int kStarsSlot = 0;
    static constexpr int kBalanceSlot = 1;
    static constexpr int kFishSlot = 2;

    LateCatGameFixture() { cat().game = {{6, 7, 8}, {0, 0, 0}}; }

    // Whole frames until `done` holds, at most `seconds`; false if it never did.
    template <class Done>
    bool AdvanceUntil(Done done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Advance(1.0 / 60);
        }
        return done();
    }
};

}  // namespace testing_support
