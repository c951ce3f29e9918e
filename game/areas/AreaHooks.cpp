#include "game/areas/AreaHooks.h"

namespace catnook {

AreaHooks AreaHooks::ins;

}  // namespace catnook
