#pragma once

#include "game/areas/AreaContent.h"
#include "game/content/ContentReader.h"

namespace catnook {

// Read content/areas/<area>.json (format in content/FORMATS.md). Problems go
// to the reader; the result is complete only when the reader has none.
LoungeContent ReadLoungeContent(const ContentReader& reader);
GardenContent ReadGardenContent(const ContentReader& reader);
BedroomContent ReadBedroomContent(const ContentReader& reader);
RooftopContent ReadRooftopContent(const ContentReader& reader);
FoodFloorContent ReadFoodFloorContent(const ContentReader& reader);

}  // namespace catnook
