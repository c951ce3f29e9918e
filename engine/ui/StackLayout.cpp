/*
 * Lays out the active children of an object in two passes over the same list. The first adds up
 * padding, scaled child sizes and gaps, and may resize the object to that length; the second walks
 * a cursor along the stack and places each child by its pivot. Children that are inactive or have
 * no rect are skipped in both, so they leave no gap.
 */
#include "engine/ui/StackLayout.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void StackLayout::Rebuild() {
    RectTransform* own = Object().Rect();
    if (!own) return;
    const bool vertical = axis_ == Axis::Vertical;

    float length = vertical ? padding_.top + padding_.bottom : padding_.left + padding_.right;
    int placed = 0;
    for (GameObject* child : Object().Children()) {
        if (!child->ActiveSelf() || !child->Rect()) continue;
        const Vec2 size = child->Rect()->Size();
        const Vec2 scale = child->LocalScale();
        // A mirrored child has a negative scale but still takes up room, hence the absolute value.
        length += vertical ? size.y * std::abs(scale.y) : size.x * std::abs(scale.x);
        ++placed;
    }
    // Gaps lie only between children: three children with spacing 10 add 20.
    if (placed > 1) length += spacing_ * static_cast<float>(placed - 1);
    if (fitContent_) {
        const Vec2 size = own->Size();
        own->SetSize(vertical ? Vec2{size.x, length} : Vec2{length, size.y});
    }

    // Read after the resize above, so the children are placed in the fitted rect.
    const Rect area = own->LocalRect();
    float cursor = vertical ? area.y + area.h - padding_.top : area.x + padding_.left;
    for (GameObject* child : Object().Children()) {
        if (!child->ActiveSelf() || !child->Rect()) continue;
        const RectTransform& rect = *child->Rect();
        const Vec2 scale{std::abs(child->LocalScale().x), std::abs(child->LocalScale().y)};
        const Vec2 size{rect.Size().x * scale.x, rect.Size().y * scale.y};
        const Vec2 pivot = rect.Pivot();
        // Where the child's pivot goes in this object's local space.
        Vec2 at;
        if (vertical) {
            // Y grows upwards, so the cursor starts at the top and falls. With the cursor at 90, a
            // child 20 high with pivot 0.5 gets y 80, and with spacing 5 the next one starts at
            // 65.
            at.y = cursor - (1 - pivot.y) * size.y;
            cursor -= size.y + spacing_;
            const float left = area.x + padding_.left;
            const float room = area.w - padding_.left - padding_.right - size.x;
            const float shift = align_ == Align::Start ? 0 : align_ == Align::Center ? room * 0.5f : room;
            at.x = left + shift + pivot.x * size.x;
        } else {
            at.x = cursor + pivot.x * size.x;
            cursor += size.x + spacing_;
            const float top = area.y + area.h - padding_.top;
            const float room = area.h - padding_.top - padding_.bottom - size.y;
            const float shift = align_ == Align::Start ? 0 : align_ == Align::Center ? room * 0.5f : room;
            at.y = top - shift - (1 - pivot.y) * size.y;
        }
        child->SetLocalPosition(at - rect.AnchorReference());
    }
}

}  // namespace engine::ui
