#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"

namespace engine {

// What a drawable may read while the frame is built.
struct DrawContext {
    const SpriteLibrary& sprites;
};

// A component that puts items into the frame's DrawList: world renderers and
// interface graphics. Drawing only reads state.
class Drawable : public Component {
public:
    const engine::Color& GetColor() const { return color_; }
    void SetColor(const engine::Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Appends this component's items. `toScreen` maps the object's local space
    // to screen pixels; `alpha` is the product of the alpha groups above.
    virtual void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const = 0;

protected:
    engine::Color color_ = engine::Color::White();
};

}  // namespace engine
