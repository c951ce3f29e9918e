#include "server/core/Log.h"

#include <cctype>
#include <cstdio>
#include <mutex>

namespace catnook::server {

void Log(const std::string& text) {
    // Libraries' messages run over several lines; a log reader wants one per event.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line += text[i];
            continue;
        }
        while (i + 1 < text.size() && std::isspace(static_cast<unsigned char>(text[i + 1]))) ++i;
        if (i + 1 < text.size()) line += ' ';
    }
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "catnook-server: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace catnook::server
