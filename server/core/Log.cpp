#include "server/core/Log.h"

#include <cstdio>
#include <mutex>

namespace catnook::server {

void Log(const std::string& line) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "catnook-server: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace catnook::server
