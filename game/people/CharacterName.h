#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catnook {

// A name typed for one of the people, as the choice screen takes it: spaces
// around it dropped, at least one character and at most kMaxLength.
// Names already saved are never checked again, whatever their length.
struct CharacterName {
    static constexpr size_t kMaxLength = 16;
    static constexpr std::string_view kEmptyMessage = "Please type a name";
    static constexpr std::string_view kTooLongMessage = "A name has at most 16 characters";

    std::string name;     // the typed text without the spaces around it
    std::string message;  // why it cannot be taken; empty when it can

    bool IsValid() const { return message.empty(); }

    static CharacterName Check(std::string_view typed);
    // Characters (not bytes) of UTF-8 text.
    static size_t Length(std::string_view text);
};

}  // namespace catnook
