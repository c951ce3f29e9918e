/*
 * Builds the server's settings from environment entries and command-line flags, and writes the
 * help text. The table in Options drives all of it: each row joins a flag name and its help to a
 * function that parses a text and writes one field of Settings. ParseSettings starts from the
 * defaults, applies the environment and then the arguments, so a flag overwrites a variable. Input
 * it refuses ends in std::invalid_argument.
 */
#include "server/config/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <stdexcept>

namespace catnook::server {
namespace {

// The whole text must be one number: from_chars skips no leading spaces and takes no plus sign,
// and the ptr check refuses leftovers, so "+80", "80x" and an empty text all throw. A number too
// large for T sets ec instead of wrapping round, and a minus sign fails for an unsigned T.
template <class T>
T ParseNumber(const std::string& name, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < min || value > max) {
        throw std::invalid_argument("--" + name + ": expected a whole number from " +
                                    std::to_string(min) + " to " + std::to_string(max) +
                                    ", got \"" + text + "\"");
    }
    return value;
}

// One row serves both the flag and the variable. apply is given the name as well, so that its
// error can say which setting was wrong.
struct Option {
    std::string name;  // flag without "--"; the variable is CATNOOK_ + NAME_IN_CAPITALS
    std::string help;
    std::function<void(Settings&, const std::string& name, const std::string& value)> apply;
};

// The lambda copies the member pointer and the bounds, because it lives on in the table after this
// call returns. T is deduced from the field and from the bounds, so their types must agree
// exactly; that is why the table writes std::size_t{1} and not 1 for a size_t field.
template <class T>
std::function<void(Settings&, const std::string&, const std::string&)> Number(
    T Settings::*field, T min, T max = std::numeric_limits<T>::max()) {
    return [=](Settings& s, const std::string& name, const std::string& v) {
        s.*field = ParseNumber<T>(name, v, min, max);
    };
}

// The same for a field one struct deeper: group picks, say, limits in Settings, and field picks
// maxKeyBytes within it.
template <class Group, class T>
std::function<void(Settings&, const std::string&, const std::string&)> Number(
    Group Settings::*group, T Group::*field, T min, T max = std::numeric_limits<T>::max()) {
    return [=](Settings& s, const std::string& name, const std::string& v) {
        (s.*group).*field = ParseNumber<T>(name, v, min, max);
    };
}

// A whole number of seconds on the command line, milliseconds inside.
std::function<void(Settings&, const std::string&, const std::string&)> Seconds(
    std::chrono::milliseconds ConnectionLimits::*field, int max) {
    // At least one second is needed, so no timeout can be set to zero. The conversion loses
    // nothing: "30" is stored as 30000 milliseconds.
    return [=](Settings& s, const std::string& name, const std::string& v) {
        s.connections.*field = std::chrono::seconds(ParseNumber<int>(name, v, 1, max));
    };
}

std::function<void(Settings&, const std::string&, const std::string&)> Text(
    std::string Settings::*field) {
    // An empty value is an error, not a way to ask for the default, so a bare CATNOOK_DATABASE= in
    // the environment makes ParseSettings throw.
    return [=](Settings& s, const std::string& name, const std::string& v) {
        if (v.empty()) throw std::invalid_argument("--" + name + ": must not be empty");
        s.*field = v;
    };
}

const std::vector<Option>& Options() {
    // Built on the first call and then kept, so the pointers FindOption returns stay valid. The
    // order of the rows is the order of the help text. The defaults named in the help are plain
    // words and set nothing, so a default changed in Settings has to be changed here too.
    static const std::vector<Option> options = {
        {"address", "address to listen on (default 127.0.0.1)", Text(&Settings::address)},
        {"port", "port to listen on (default 8087; 0 picks a free one)",
         Number(&Settings::port, 0, 65535)},
        {"database",
         "SQLite file (default catnook.db) or postgres://user@host/db connection string",
         Text(&Settings::database)},
        {"mail-domain", "appended to a user name to make its e-mail (default @players.catnook.invalid)",
         Text(&Settings::mailDomain)},
        {"title-id", "title id the game logs in with (default catnook)", Text(&Settings::titleId)},
        {"token-lifetime", "seconds a session token stays valid (default 604800)",
         Number(&Settings::tokenLifetimeSeconds, std::int64_t{1})},
        {"threads", "threads that run requests; clients that are slow to send or read hold none (default 32)",
         Number(&Settings::threads, 1, 4096)},
        {"db-connections", "database connections for reads and PostgreSQL writes (default 16)",
         Number(&Settings::dbConnections, 1, 1024)},
        {"min-password-bytes", "shortest password accepted (default 6)",
         Number(&Settings::limits, &Limits::minPasswordBytes, std::size_t{1})},
        {"max-password-bytes", "longest password accepted (default 128)",
         Number(&Settings::limits, &Limits::maxPasswordBytes, std::size_t{1})},
        {"max-key-bytes", "longest data key (default 128)",
         Number(&Settings::limits, &Limits::maxKeyBytes, std::size_t{1})},
        {"max-value-bytes", "largest data value (default 1048576)",
         Number(&Settings::limits, &Limits::maxValueBytes, std::size_t{1})},
        {"max-keys-per-user", "data keys one user may hold (default 64)",
         Number(&Settings::limits, &Limits::maxKeysPerUser, std::size_t{1})},
        {"max-body-bytes", "largest request body (default 4194304)",
         Number(&Settings::limits, &Limits::maxBodyBytes, std::size_t{1024})},
        {"max-header-bytes", "largest request line and headers together (default 16384)",
         Number(&Settings::connections, &ConnectionLimits::maxHeaderBytes, std::size_t{1024},
                std::size_t{1024} * 1024)},
        {"max-header-count", "most header lines in one request (default 100)",
         Number(&Settings::connections, &ConnectionLimits::maxHeaderCount, std::size_t{8},
                std::size_t{10000})},
        {"request-timeout", "seconds a client has to send one whole request, headers and body (default 10)",
         Seconds(&ConnectionLimits::requestTimeout, 3600)},
        {"idle-timeout", "seconds a kept-alive connection may wait for its next request (default 30)",
         Seconds(&ConnectionLimits::idleTimeout, 3600)},
        {"stop-timeout", "seconds SIGTERM gives requests still being sent or answered (default 5)",
         Seconds(&ConnectionLimits::stopTimeout, 3600)},
        {"max-connections", "open client connections at most (default 10000)",
         Number(&Settings::connections, &ConnectionLimits::maxConnections, 1)},
        {"max-connections-per-address", "open connections at most from one client address (default 128)",
         Number(&Settings::connections, &ConnectionLimits::maxPerAddress, 1)},
        {"auth-rate-per-user", "failed log-ins per minute for one user name (default 10)",
         Number(&Settings::rateLimits, &RateLimits::perUserName, 1)},
        {"auth-rate-per-address", "log-ins and registrations per minute from one address (default 60)",
         Number(&Settings::rateLimits, &RateLimits::perAddress, 1)},
        {"hash-ops", "argon2id passes (default 2)",
         Number(&Settings::hashCost, &HashCost::opsLimit, 1ULL, 64ULL)},
        {"hash-memory", "argon2id memory in bytes (default 67108864)",
         Number(&Settings::hashCost, &HashCost::memLimit, std::size_t{8192},
                std::size_t{4} * 1024 * 1024 * 1024)},
    };
    return options;
}

std::string VariableName(const std::string& flag) {
    std::string out = "CATNOOK_";
    // "max-key-bytes" becomes CATNOOK_MAX_KEY_BYTES.
    for (char c : flag) out += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    return out;
}

// Needs the full name without its dashes; an unknown or shortened one gives null, which
// ParseSettings turns into an error.
const Option* FindOption(const std::string& name) {
    for (const Option& o : Options()) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

}  // namespace

ParsedSettings ParseSettings(const std::vector<std::string>& args,
                             const std::vector<std::string>& environment) {
    ParsedSettings out;
    for (const Option& o : Options()) {
        // With the '=' in the prefix a variable has to match by its whole name: CATNOOK_PORTS=1
        // does not set port. Variables that match no row are passed over, unlike unknown flags.
        const std::string prefix = VariableName(o.name) + "=";
        for (const std::string& entry : environment) {
            if (entry.starts_with(prefix)) o.apply(out.settings, o.name, entry.substr(prefix.size()));
        }
    }
    // Goes from left to right, so a repeated flag keeps its last value, though the earlier ones
    // must still parse.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument throws even when help was asked for.
            out.showHelp = true;
            continue;
        }
        if (!arg.starts_with("--")) throw std::invalid_argument("unexpected argument \"" + arg + "\"");
        std::string name = arg.substr(2);
        std::string value;
        // Splits at the first '=', so --title-id=a=b gives the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like and steps over it: in "--port
            // --threads" the text "--threads" becomes the port's value and fails as a number.
            value = args[++i];
        } else {
            throw std::invalid_argument("--" + name + ": missing value");
        }
        const Option* option = FindOption(name);
        if (!option) throw std::invalid_argument("unknown flag --" + name + " (see --help)");
        option->apply(out.settings, name, value);
    }
    // Checked once all sources are in, so the two flags may come in either order: a minimum of 200
    // followed by a maximum of 256 passes, though 200 is above the default maximum for a moment.
    if (out.settings.limits.minPasswordBytes > out.settings.limits.maxPasswordBytes) {
        throw std::invalid_argument("--min-password-bytes is larger than --max-password-bytes");
    }
    return out;
}

std::string SettingsHelp() {
    std::string text =
        "Usage: catnook-server [--flag value]...\n"
        "Accounts and cloud saves for Catnook over HTTP + JSON.\n\n"
        "Every flag can also come from the environment as CATNOOK_NAME\n"
        "(for example CATNOOK_DATABASE); a flag wins over the environment.\n\n";
    for (const Option& o : Options()) {
        std::string flag = "  --" + o.name;
        // Pads to 26 columns so that the help texts line up: "  --port" is 8 long and gets 18
        // spaces. A flag too long for that still gets one space, as "
        // --max-connections-per-address" does.
        flag.resize(std::max<std::size_t>(flag.size() + 1, 26), ' ');
        text += flag + o.help + "\n";
    }
    text += "  --help                  show this text\n";
    return text;
}

}  // namespace catnook::server
