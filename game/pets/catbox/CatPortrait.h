#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AlphaGroup;
class GameObject;
class RigAnimation;
struct RigData;
}  // namespace engine

namespace catnook {

// A cat figure inside an interface window: the cat rig in one cat's skin,
// standing on the bottom edge of its widget and as tall as the widget. It
// fades with its own alpha group, and its parts are drawn in the rig's order
// (a sorting group), not in the order the bones hang from each other.
class CatPortrait : public engine::Component {
public:
    // Height in world units the widget's height stands for: a sitting cat
    // with its ears and a little air above.
    static constexpr float kFigureHeight = 1.7f;

    // Adds the portrait to an interface widget; `rig` must outlive it.
    static CatPortrait& Create(engine::GameObject& widget, const engine::RigData& rig);

    // Shows cat `catIndex` (its skin is the decimal text of index + 1) at the
    // rig's set-up pose, fully opaque. False, and hidden, when the rig has no
    // such skin.
    bool Show(int catIndex);
    void Hide();
    bool IsShown() const;

    engine::RigAnimation* anim = nullptr;
    // Fades the whole figure.
    engine::AlphaGroup* group = nullptr;
};

}  // namespace catnook
