#pragma once

#include "game/content/ContentReader.h"
#include "game/pets/CatBowlData.h"
#include "game/pets/CatData.h"
#include "game/pets/CatFoodData.h"
#include "game/pets/WildCatData.h"

namespace catnook {

// Read content/pets/cats.json, bowls.json, foods.json and wildcats.json (format in content/FORMATS.md).
CatData ReadCatData(const ContentReader& reader);
CatBowlData ReadCatBowlData(const ContentReader& reader);
CatFoodData ReadCatFoodData(const ContentReader& reader);
WildCatData ReadWildCatData(const ContentReader& reader);

}  // namespace catnook
