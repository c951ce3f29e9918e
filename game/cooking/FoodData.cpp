/*
 * Looks up dishes and box designs by position, checking every index before use.
 */
#include "game/cooking/FoodData.h"

#include <stdexcept>

namespace catnook {

const FoodGroup& FoodData::Group(FoodType type) const {
    // Checked against the groups actually loaded, not kGroupCount, so partly read content throws
    // instead of reading past the end.
    const int k = static_cast<int>(type);
    if (k < 0 || k >= static_cast<int>(data.size())) throw std::out_of_range("type");
    return data[static_cast<size_t>(k)];
}

const FoodInfo& FoodData::Get(FoodType type, int index) const {
    // Throws "type" first, so an "index" error means the group itself was found.
    const FoodGroup& group = Group(type);
    if (index < 0 || index >= static_cast<int>(group.foods.size())) throw std::out_of_range("index");
    return group.foods[static_cast<size_t>(index)];
}

const BentoInfo& BentoData::Get(int index) const {
    if (index < 0 || index >= static_cast<int>(data.size())) throw std::out_of_range("index");
    return data[static_cast<size_t>(index)];
}

}  // namespace catnook
