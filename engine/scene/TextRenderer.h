#pragma once

#include <string>

#include "engine/scene/Drawable.h"

namespace engine {

// Draws text in world space, centred on the object unless a box is set.
class TextRenderer : public Drawable {
public:
    explicit TextRenderer(std::string text = {}) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // Line height in world units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    // Box the text is laid out in, centred on the object; {0, 0}: no box, one line.
    Vec2 BoxSize() const { return boxSize_; }
    void SetBoxSize(Vec2 size) { boxSize_ = size; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    std::string text_;
    std::string font_;
    float fontSize_ = 0.36f;
    TextAlign align_ = TextAlign::Center;
    Vec2 boxSize_;
    bool wrap_ = false;
};

}  // namespace engine
