#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Interface text laid out in the object's rect: aligned left, centre or
// right, centred vertically. It is drawn at its font size times the canvas's
// text scale, and breaks into lines at the rect's width when asked, or when
// the one line does not fit and the rect has room for more lines.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}) : text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // Line height in canvas units (reference pixels) at text scale 1.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // The line height it is drawn at: FontSize times the canvas's text scale.
    float DrawnFontSize() const;
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // The text as it is drawn: its lines and the size they take together,
    // in canvas units.
    struct Lines {
        std::vector<std::string> lines;
        Vec2 size;
    };
    const Lines& Layout() const;
    // The part of the object's rect (local space) its lines cover, placed
    // as they are drawn: by the alignment across, centred up and down. It
    // lies outside the rect where the text does not fit.
    Rect LocalExtent() const;

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    // What the last layout was made from; it is made again when any differ.
    struct LayoutKey {
        std::string text;
        std::string font;
        float fontSize = -1;
        Vec2 box;
        bool wrap = false;
    };

    std::string text_;
    std::string font_;
    float fontSize_ = 32;
    TextAlign align_ = TextAlign::Center;
    bool wrap_ = false;
    mutable LayoutKey layoutKey_;
    mutable Lines layout_;
};

}  // namespace engine::ui
