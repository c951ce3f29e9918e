/*
 * Shows a bar's fill by resizing its clipping object. Bind records the full width once and Set
 * scales that, not the current width, so repeated calls don't shrink it further.
 */
#include "game/minigames/MiniGameBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

MiniGameBar MiniGameBar::Bind(const WindowLayout& layout, const std::string& name) {
    engine::GameObject& clip = layout.BindObject(name);
    return {&clip, clip.Rect()->Size().x};
}

void MiniGameBar::Set(float fill) const {
    engine::ui::RectTransform* rect = clip->Rect();
    rect->SetSize({width * std::clamp(fill, 0.0f, 1.0f), rect->Size().y});
}

}  // namespace catnook
