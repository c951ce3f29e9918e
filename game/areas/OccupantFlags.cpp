#include "game/areas/OccupantFlags.h"

#include "game/areas/AreaHooks.h"

namespace catnook {

void OccupantFlags::Replace() const {
    const AreaHooks& hooks = AreaHooks::ins;
    if (visitor && hooks.putVisitor) hooks.putVisitor();
    if (cat && hooks.putCat) hooks.putCat();
    if (people && hooks.updatePosition) hooks.updatePosition();
}

}  // namespace catnook
