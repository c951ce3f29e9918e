/*
 * Turns each enum of the save into a plain number in JSON and back through a pair of template
 * functions stamped out by one macro. Writing casts without a check; reading checks the range
 * before it assigns, so a refused number throws and leaves the target as it was. The macro is
 * undefined at the end and does not leak into the files that include this one.
 */
#pragma once

#include <string>

#include "engine/storage/Json.h"
#include "game/common/Enums.h"

namespace catnook {

// Saved enums are their integer values; a value outside the enum is refused,
// so a hand-edited save cannot smuggle in a type that does not exist.
#define CATNOOK_JSON_ENUM(Type, Count)                                                          \
    template <class BasicJson>                                                                  \
    void to_json(BasicJson& json, Type value) {                                                 \
        json = static_cast<int>(value);                                                         \
    }                                                                                           \
    template <class BasicJson>                                                                  \
    void from_json(const BasicJson& json, Type& value) {                                        \
        int number = 0;                                                                         \
        ::engine::json_read::Read(json, number);                                                \
        if (number < 0 || number >= (Count))                                                    \
            throw ::engine::JsonShapeError(#Type " out of range: " + std::to_string(number));   \
        value = static_cast<Type>(number);                                                      \
    }

// Count is one past the highest value: with 2, the numbers 0 and 1 are read, while -1 and 2 throw.
// Where the count is a literal, a value added to the enum needs it raised too, or a save would
// write a number that the next load refuses.
CATNOOK_JSON_ENUM(AreaType, kAreaTypeCount)
CATNOOK_JSON_ENUM(AreaState, 2)
CATNOOK_JSON_ENUM(ItemState, 2)
CATNOOK_JSON_ENUM(LoungeItemType, kLoungeItemTypeCount)
CATNOOK_JSON_ENUM(GardenItemType, kGardenItemTypeCount)
CATNOOK_JSON_ENUM(BedroomItemType, kBedroomItemTypeCount)
CATNOOK_JSON_ENUM(RooftopItemType, kRooftopItemTypeCount)
CATNOOK_JSON_ENUM(PlayerCatState, 4)
CATNOOK_JSON_ENUM(VisitorType, kVisitorTypeCount)
CATNOOK_JSON_ENUM(FoodType, 3)
CATNOOK_JSON_ENUM(HumanType, 2)
CATNOOK_JSON_ENUM(WeatherType, kWeatherTypeCount)

#undef CATNOOK_JSON_ENUM

}  // namespace catnook
