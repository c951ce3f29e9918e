#pragma once

#include "game/content/ContentReader.h"
#include "game/cooking/FoodData.h"

namespace catnook {

// Reads content/cooking/foods.json and content/cooking/bentos.json (formats
// in content/FORMATS.md).
FoodData ReadFoodData(const ContentReader& reader);
BentoData ReadBentoData(const ContentReader& reader);

}  // namespace catnook
