#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// Places every bubble on screen once a frame, after the figures have moved:
// the house cats' and the strays' bubbles and the visitors' gift hearts.
// Each floats over its owner's head where it can; when that spot is taken
// by a neighbour's bubble or the edge of the screen would push it onto its
// owner, it moves aside (PlaceBubbles). The figures themselves only say
// where their bubble would float. Bubbles take the hour's bubble shade.
class BubbleLayout : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

}  // namespace catnook
