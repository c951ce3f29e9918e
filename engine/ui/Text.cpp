#include "engine/ui/Text.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::Draw(const DrawContext&, const Affine& toScreen, float alpha, DrawList& out) const {
    const RectTransform* rect = Object().Rect();
    if (!rect || text_.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.transform = toScreen;
    item.color = FinalColor(alpha);
    item.size = rect->Size();
    item.pivot = rect->Pivot();
    item.text = text_;
    item.font = font_;
    item.fontSize = fontSize_;
    item.align = align_;
    item.wrap = wrap_;
    out.items.push_back(std::move(item));
}

}  // namespace engine::ui
