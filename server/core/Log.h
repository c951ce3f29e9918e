#pragma once

#include <string>

namespace catnook::server {

// One line to standard error (the journal under systemd). Callers never
// pass passwords, tokens, hashes or connection strings.
void Log(const std::string& line);

}  // namespace catnook::server
