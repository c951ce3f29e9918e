#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/common/Enums.h"
#include "game/content/ContentReferences.h"
#include "game/people/HumanGroup.h"

namespace catnook {

// One look offered by the character choice: its portrait without the skin,
// and the skin part of the portrait, tinted with the chosen colour.
struct Avatar {
    SpriteName icon;
    SpriteName skin;
};

// How the people can look: skin colours, the porch poses and the looks.
struct HumanData {
    std::vector<engine::Color> skinColors;
    HumanGroup hien;  // the porch
    std::vector<Avatar> males;
    std::vector<Avatar> females;

    const std::vector<Avatar>& Looks(HumanType type) const { return type == HumanType::Male ? males : females; }
    // The look, or null when the index is not one.
    const Avatar* Look(HumanType type, int index) const;
    // Colour `index`, white when there is none. A fully transparent black
    // (a colour left unset) also counts as white.
    engine::Color SkinColor(int index) const;
};

// One way of drawing heads (awake, asleep): the head's skin and, by look,
// the hair and face drawn over it.
struct HeadGroup {
    SpriteName skinSp;
    engine::Vec2 skinLocalPosition;
    std::vector<SpriteName> heads;
};

struct HeadData {
    std::vector<HeadGroup> heads;
};

}  // namespace catnook
