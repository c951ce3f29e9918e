/*
 * Sends guests back to seats, one signal per flagged kind; without a HumanController the people
 * are skipped.
 */
#include "game/areas/OccupantFlags.h"

#include "game/people/HumanController.h"

namespace catnook {

void OccupantFlags::Replace(const GuestSignals& guests) const {
    if (visitor) guests.onPutVisitor.Invoke();
    if (cat) guests.onPutCat.Invoke();
    if (people && HumanController::ins) HumanController::ins->UpdatePosition();
}

}  // namespace catnook
