/*
 * Checks, walks and converts UTF-8 by hand, working on byte offsets. Only Sanitize validates,
 * through ValidLength. The counting and stepping functions merely tell continuation bytes from the
 * rest, and Decode goes by the lead byte, so their answers are right only for text that is already
 * well formed.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine::utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed character starting at text[i], or 0.
size_t ValidLength(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length;
    uint32_t value;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        value = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        value = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        value = c & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(next)) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Smallest value that needs each length, indexed by length; anything lower is an overlong
    // form. C0 80 decodes to 0, below 0x80, so it is refused.
    static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t length = ValidLength(text, i)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Skips a single byte, not the length the lead byte claimed, so a good character after
            // a broken one survives: from E2 41 the 41 is kept.
            ++i;
        }
    }
    return out;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
    }
    return count;
}

size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    // Leaves the current byte before testing, so an offset inside a character also lands on the
    // next character's start.
    ++offset;
    while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    if (offset > text.size()) offset = text.size();
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

size_t OffsetOfCharacter(std::string_view text, size_t count) {
    size_t offset = 0;
    for (size_t k = 0; k < count && offset < text.size(); ++k) offset = NextCharacter(text, offset);
    return offset;
}

char32_t Decode(std::string_view text, size_t offset) {
    if (offset >= text.size()) return 0;
    const auto c = static_cast<unsigned char>(text[offset]);
    const size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    if (length == 1) return c;
    // Keeps the lead byte's value bits: for length 3 the mask is 0x7F >> 3 = 0x0F. E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    char32_t value = c & (0x7F >> length);
    // The bound on the text's end makes a cut-off sequence give a partial value instead of reading
    // past the view.
    for (size_t k = 1; k < length && offset + k < text.size(); ++k) {
        value = (value << 6) | (static_cast<unsigned char>(text[offset + k]) & 0x3F);
    }
    return value;
}

std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogates give an empty string here; values above 0x10FFFF match no branch and leave
        // out empty as well.
        if (c >= 0xD800 && c <= 0xDFFF) return {};
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace engine::utf8
