#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

// Draws a flat coloured rectangle in world space, placed by its pivot.
class RectRenderer : public Drawable {
public:
    explicit RectRenderer(Vec2 size = {1, 1}) : size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    // 0..1 of the size, from the bottom-left; the centre by default.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
