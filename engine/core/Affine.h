/*
 * Provides the 2-D transform used to place, combine and undo positions.
 */
#pragma once

#include <cmath>

#include "engine/core/Vec2.h"

namespace engine {

// A 2-D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then rotates, then moves: t (5, 0), 90 degrees and s (2, 1) take (1, 0) to about (5,
    // 2).
    static Affine TRS(Vec2 t, float rotationDegrees, Vec2 s) {
        const float r = rotationDegrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // this * o: apply o first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,
                a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as suits directions and offsets.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine Inverse() const {
        const float det = a * d - b * c;
        // A scale of 0 on one axis cannot be undone; the result is then the identity.
        if (det == 0.0f) return {};
        const float id = 1.0f / det;
        Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
        // The inverse offset is the old one taken through the inverted linear part and negated, so
        // r must already hold a to d.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    Vec2 Translation() const { return {tx, ty}; }
};

}  // namespace engine
