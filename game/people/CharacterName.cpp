/*
 * Trims the blanks around a typed name and judges its length in UTF-8 characters, returning the
 * text with a message that stays empty when the name can be taken.
 */
#include "game/people/CharacterName.h"

namespace catnook {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

size_t CharacterName::Length(std::string_view text) {
    size_t characters = 0;
    // A two-byte letter such as C3 A9 adds 1, not 2.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation byte
    return characters;
}

CharacterName CharacterName::Check(std::string_view typed) {
    while (!typed.empty() && IsSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && IsSpace(typed.back())) typed.remove_suffix(1);
    CharacterName result{std::string(typed), {}};
    if (typed.empty()) result.message = kEmptyMessage;
    else if (Length(typed) > kMaxLength) result.message = kTooLongMessage;
    return result;
}

}  // namespace catnook
