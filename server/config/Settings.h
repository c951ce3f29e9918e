#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace catnook::server {

// Limits on what a client may send. Each is a setting so operators and
// benchmarks can move them.
struct Limits {
    std::size_t minPasswordBytes = 6;
    std::size_t maxPasswordBytes = 128;
    std::size_t maxKeyBytes = 128;
    std::size_t maxValueBytes = 1024 * 1024;
    std::size_t maxKeysPerUser = 64;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

// What one client connection may take of the server: time to send a
// request, time between requests, how many connections at once, how much
// header. Slow or idle clients are cut off by these, never by a thread.
struct ConnectionLimits {
    // From a request's first byte to its last, headers and body together.
    std::chrono::milliseconds requestTimeout{10000};
    // An open connection between requests.
    std::chrono::milliseconds idleTimeout{30000};
    // What SIGTERM gives requests still being sent or answered.
    std::chrono::milliseconds stopTimeout{5000};
    int maxConnections = 10000;
    int maxPerAddress = 128;
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxHeaderCount = 100;
};

// Log-in and registration attempts allowed per minute: every attempt from
// one address, failed log-ins of one user name.
struct RateLimits {
    int perUserName = 10;
    int perAddress = 60;
};

// argon2id cost. The defaults are libsodium's "interactive" limits; tests
// lower them where the hash strength is not what they check.
struct HashCost {
    unsigned long long opsLimit = 2;
    std::size_t memLimit = 64 * 1024 * 1024;
};

struct Settings {
    std::string address = "127.0.0.1";
    int port = 8087;
    // A file path for SQLite, or a postgres:// / postgresql:// connection string.
    std::string database = "catnook.db";
    std::string mailDomain = "@players.catnook.invalid";
    std::string titleId = "catnook";
    std::int64_t tokenLifetimeSeconds = 7 * 24 * 3600;
    int threads = 32;
    int dbConnections = 16;
    Limits limits;
    ConnectionLimits connections;
    RateLimits rateLimits;
    HashCost hashCost;
};

// What the command line asked for: settings to run with, or help to print.
struct ParsedSettings {
    Settings settings;
    bool showHelp = false;
};

// Reads CATNOOK_* environment variables, then flags (flags win). Throws
// std::invalid_argument with a readable message on a bad flag or value.
// `environment` holds "NAME=value" entries, like environ.
ParsedSettings ParseSettings(const std::vector<std::string>& args,
                             const std::vector<std::string>& environment);

std::string SettingsHelp();

}  // namespace catnook::server
