#pragma once

#include <vector>

#include "engine/scene/Drawable.h"

namespace engine {

// Draws a polyline through points given in the object's local space.
class LineRenderer : public Drawable {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    // Line width in local units.
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    std::vector<Vec2> points_;
    float width_ = 0.05f;
};

}  // namespace engine
