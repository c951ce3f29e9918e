/*
 * Steps a scene of moving sprites and fixed labels and turns it into a sorted draw list, without
 * drawing anything. The constructor converts the shared pixel layout to world units once. Each
 * Frame then moves the sprites, records a transform and creation index for everything in placed_,
 * sorts that, and follows the indices back to fill list_. Both buffers are reused, so a returned
 * list holds only until the next Frame.
 */
#include "BareNullLoop.h"

#include <algorithm>

#include "BenchScene.h"

namespace {

using namespace engine;

constexpr float kPixelsPerUnit = 100.0f;  // at 1280x720
constexpr SpriteId kBall = 1;
constexpr int kLabelOrder = 1;
constexpr Color kLabelColor = Color::Hex(0x6E4B3A);

// Pixels run down from the top left, world units run up from the centre: (640, 360) becomes (0, 0)
// and (1280, 720) becomes (6.4, -3.6).
Vec2 ToWorld(float xPx, float yPx) { return {xPx / kPixelsPerUnit - 6.4f, 3.6f - yPx / kPixelsPerUnit}; }

}  // namespace

BareNullLoop::BareNullLoop() {
    for (int i = 0; i < BenchScene::kSprites; ++i) {
        const BenchScene::Motion m = BenchScene::SpriteMotion(i);
        sprites_.push_back({ToWorld(m.x, m.y), {m.vx, -m.vy}, 0, m.spin, m.scale, m.alpha});
    }
    for (int i = 0; i < BenchScene::kTexts; ++i) {
        const BenchScene::Placement p = BenchScene::TextPlacement(i);
        labels_.push_back({ToWorld(p.x, p.y), BenchScene::TextOf(i)});
    }
}

const DrawList& BareNullLoop::Frame() {
    const float dt = 1.0f / 60.0f;
    // The inverse of ToWorld: world (1, 1) lands on pixel (740, 260).
    const Affine worldToScreen{kPixelsPerUnit, 0, 0, -kPixelsPerUnit, 640, 360};

    placed_.clear();
    for (Sprite& s : sprites_) {
        s.position = s.position + s.velocity * dt;
        if (s.position.x < -6.4f || s.position.x > 6.4f) s.velocity.x = -s.velocity.x;
        if (s.position.y < -3.6f || s.position.y > 3.6f) s.velocity.y = -s.velocity.y;
        // Subtracted because flipping the y axis also reverses the sense of a turn, just as vy is
        // negated in the constructor.
        s.angle -= s.spin * dt;
        const auto index = static_cast<uint32_t>(placed_.size());
        placed_.push_back({0, index, worldToScreen * Affine::TRS(s.position, s.angle, {s.scale, s.scale})});
    }
    for (const Label& l : labels_) {
        const auto index = static_cast<uint32_t>(placed_.size());
        placed_.push_back({kLabelOrder, index, worldToScreen * Affine::TRS(l.position, 0, {1, 1})});
    }
    // std::sort does not keep equal elements in order, so the index breaks ties and preserves
    // creation order.
    std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });

    list_.Clear();
    for (const Placed& p : placed_) {
        DrawItem& item = list_.items.emplace_back();
        item.transform = p.transform;
        // With 300 sprites, index 299 is the last sprite and index 305 is label 5.
        if (p.index < sprites_.size()) {
            const Sprite& s = sprites_[p.index];
            item.sprite = kBall;
            item.size = {BenchScene::kSpritePixels / kPixelsPerUnit, BenchScene::kSpritePixels / kPixelsPerUnit};
            item.color = Color{1, 1, 1, s.alpha};
        } else {
            item.kind = DrawItem::Kind::Text;
            item.text = labels_[p.index - sprites_.size()].text;
            item.fontSize = BenchScene::kTextPixels / kPixelsPerUnit;
            item.color = kLabelColor;
        }
    }
    return list_;
}
