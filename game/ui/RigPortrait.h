#pragma once

#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class AlphaGroup;
class GameObject;
class RigAnimation;
struct RigData;
}  // namespace engine

namespace catnook {

// A rig figure inside an interface window (a cat in the cat-box shop, a
// visitor in its reward window): standing on the bottom edge of its widget,
// centred, `figureHeight` world units filling the widget's height. It fades
// with its own alpha group, and its parts are drawn in the rig's order (a
// sorting group), not in the order the bones hang from each other.
class RigPortrait : public engine::Component {
public:
    // Adds the portrait to an interface widget; `rig` must outlive it. A
    // window showing several rigs passes null and sets each on `anim`.
    static RigPortrait& Create(engine::GameObject& widget, const engine::RigData* rig, float figureHeight);

    // Shows the figure in `skin` at the rig's set-up pose, fully opaque.
    // False, and hidden, when the rig has no such skin.
    bool Show(std::string_view skin);
    void Hide();
    bool IsShown() const;

    // Moves the figure by `offset` (interface units) from where it stands and
    // scales it by `scale` about its feet; (0, 0) and 1 put it back.
    void Place(engine::Vec2 offset, float scale);

    engine::RigAnimation* anim = nullptr;
    // Fades the whole figure.
    engine::AlphaGroup* group = nullptr;

private:
    engine::Vec2 basePosition_;
    float baseScale_ = 1;
};

}  // namespace catnook
