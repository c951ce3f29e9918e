/*
 * Chooses the condition list by area, since the same item number can mean different furniture in
 * different areas; an area without a list attracts nothing.
 */
#include "game/pets/WildCatInfo.h"

namespace catnook {

bool WildCatInfo::IsAttractedBy(AreaType areaType, int itemType) const {
    switch (areaType) {
        case AreaType::Main: return loungeCondition.Has(itemType);
        case AreaType::Garden: return gardenCondition.Has(itemType);
        case AreaType::Bedroom: return bedroomCondition.Has(itemType);
        case AreaType::Rooftop: return rooftopCondition.Has(itemType);
        default: return false;
    }
}

}  // namespace catnook
