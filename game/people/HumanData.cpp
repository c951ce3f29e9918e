/*
 * Looks up looks and skin colours by index, answering an index outside the lists with null or
 * white instead of reading past the end.
 */
#include "game/people/HumanData.h"

namespace catnook {

const Avatar* HumanData::Look(HumanType type, int index) const {
    const auto& looks = Looks(type);
    if (index < 0 || index >= static_cast<int>(looks.size())) return nullptr;
    return &looks[static_cast<size_t>(index)];
}

engine::Color HumanData::SkinColor(int index) const {
    if (index < 0 || index >= static_cast<int>(skinColors.size())) return engine::Color::White();
    const engine::Color colour = skinColors[static_cast<size_t>(index)];
    // Black with any other alpha is kept.
    if (colour == engine::Color{0, 0, 0, 0}) return engine::Color::White();
    return colour;
}

}  // namespace catnook
