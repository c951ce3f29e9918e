#include "engine/render/NullRenderer.h"

#include <stdexcept>

namespace engine {
namespace {

// Average advance and line height of our rounded sans font, in ems.
constexpr float kAdvancePerEm = 0.55f;
constexpr float kLineHeightPerEm = 1.25f;

size_t CodePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;  // count lead bytes only
    return n;
}

}  // namespace

void NullRenderer::Render(const DrawList& list) {
    ++frames_;
    lastItemCount_ = list.items.size();
}

Vec2 NullRenderer::MeasureText(const std::string& text, const std::string& font, float fontSize) {
    try {
        return fonts_.MeasureLine(text, font, fontSize);
    } catch (const std::runtime_error&) {
        // No such font on this machine: estimate below.
    }
    return {static_cast<float>(CodePoints(text)) * kAdvancePerEm * fontSize, kLineHeightPerEm * fontSize};
}

}  // namespace engine
