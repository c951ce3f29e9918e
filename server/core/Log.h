#pragma once

#include <string>

namespace catnook::server {

// One line to standard error (the journal under systemd); line breaks in
// `text` are folded. Callers never pass passwords, tokens, hashes or
// connection strings.
void Log(const std::string& text);

}  // namespace catnook::server
