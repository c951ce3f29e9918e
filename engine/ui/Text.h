#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Interface text laid out in the object's rect: aligned left, centre or
// right, centred vertically, wrapped at the rect's width when asked.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}) : text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // Line height in canvas units (reference pixels).
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    std::string text_;
    std::string font_;
    float fontSize_ = 32;
    TextAlign align_ = TextAlign::Center;
    bool wrap_ = false;
};

}  // namespace engine::ui
