#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Maps a key (which may end in a user name typed by someone) to a file name
// that stays inside the data folder and never collides with another key:
// bytes outside letters, digits, '_', '-' and '.' become %XX, and so does a
// leading '.', which also keeps our own dot-files out of reach.
std::string FileNameForKey(std::string_view key);

// The inverse; nothing for a name that FileNameForKey cannot produce.
std::optional<std::string> KeyForFileName(std::string_view fileName);

}  // namespace engine
