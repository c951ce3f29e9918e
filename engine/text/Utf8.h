#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Text from outside (typed, pasted) as valid UTF-8: bytes that do not form a
// well-formed character (stray continuation bytes, overlong forms, surrogates,
// values above U+10FFFF, cut-off sequences) are dropped.
std::string Sanitize(std::string_view text);

// The functions below expect valid UTF-8 (as Sanitize returns).
size_t CountCharacters(std::string_view text);
// Byte offset of the character after / before the one at `offset` (clamped to the text).
size_t NextCharacter(std::string_view text, size_t offset);
size_t PreviousCharacter(std::string_view text, size_t offset);
// Byte offset of the first `count` characters' end (the whole text when shorter).
size_t OffsetOfCharacter(std::string_view text, size_t count);
// The character starting at `offset`.
char32_t Decode(std::string_view text, size_t offset);
// A character as UTF-8 (nothing for a value that is not a character).
std::string Encode(char32_t c);

}  // namespace engine::utf8
