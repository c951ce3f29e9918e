/*
 * Breaks text into lines for the object's rect, measures them and hands them to the draw list as
 * one item. Layout does the breaking and keeps its result until the text, font, drawn size, box or
 * wrap flag changes; LocalExtent and Draw both build on it, so the reported area and the drawn
 * lines agree.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/LineBreak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Text::DrawnFontSize() const { return fontSize_ * GetWorld().Canvas().TextScale(); }

// The reference stays valid with the object, but its contents change when a later call lays the
// text out again.
const Text::Lines& Text::Layout() const {
    const RectTransform* rect = Object().Rect();
    const float fontSize = DrawnFontSize();
    const Vec2 box = rect ? rect->Size() : Vec2{};
    // Asked every frame: compare in place, copy only when something changed.
    LayoutKey& k = layoutKey_;
    if (k.fontSize == fontSize && k.box == box && k.wrap == wrap_ && k.text == text_ && k.font == font_) return layout_;
    // From here on the key holds the current inputs, and the code below reads them from it.
    k = {text_, font_, fontSize, box, wrap_};

    const Canvas& canvas = GetWorld().Canvas();
    auto width = [&](std::string_view line) { return canvas.MeasureLine(line, k.font, k.fontSize).x; };
    const float lineHeight = canvas.MeasureLine("", k.font, k.fontSize).y;
    // A line too long for its box takes more lines where the box is tall
    // enough for them: the larger text sizes fit boxes made for the smaller.
    const bool oneLineFits = k.text.find('\n') == std::string::npos && width(k.text) <= k.box.x;
    // Without wrap, breaking needs room for two lines: at a line height of 40 the box must be at
    // least 80 high.
    const bool breaks = !oneLineFits && (k.wrap || k.box.y >= 2 * lineHeight);
    // An infinite width leaves only the breaks that do not depend on width.
    layout_.lines = BreakLines(k.text, breaks ? k.box.x : std::numeric_limits<float>::infinity(), width);
    layout_.size = {0, lineHeight * static_cast<float>(layout_.lines.size())};
    for (const std::string& line : layout_.lines) layout_.size.x = std::max(layout_.size.x, width(line));
    // Empty text takes no room, not even the height of one line.
    if (k.text.empty()) layout_.size = {};
    return layout_;
}

Rect Text::LocalExtent() const {
    const Rect box = LocalRect();
    const Vec2 size = Layout().size;
    // Centred unless one of the two tests below replaces it. Text wider than the box gives a
    // negative margin and sticks out equally on both sides.
    float x = box.x + (box.w - size.x) * 0.5f;
    if (align_ == TextAlign::Left) x = box.x;
    if (align_ == TextAlign::Right) x = box.x + box.w - size.x;
    return {x, box.y + (box.h - size.y) * 0.5f, size.x, size.y};
}

void Text::Draw(const DrawContext&, const Affine& toScreen, float alpha, DrawList& out) const {
    const RectTransform* rect = Object().Rect();
    if (!rect || text_.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.transform = toScreen;
    item.color = FinalColor(alpha);
    item.size = rect->Size();
    item.pivot = rect->Pivot();
    // Sends the lines already broken by Layout, joined by newlines, rather than the raw text.
    for (const std::string& line : Layout().lines) {
        if (!item.text.empty()) item.text += '\n';
        item.text += line;
    }
    item.font = font_;
    item.fontSize = DrawnFontSize();
    item.align = align_;
    out.items.push_back(std::move(item));
}

}  // namespace engine::ui
