/*
 * Turns script text into a list of ScriptCommand values without running them. ParseScript cuts the
 * text into lines, removes comments and blanks, and gives each remaining line to ParseLine, which
 * picks the command by its first word and checks the arguments. The helpers report bad input as
 * std::invalid_argument, and ParseScript adds the line number by rethrowing it as ScriptError. One
 * bad line therefore discards the whole list.
 */
#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// The words are views into line and must not outlive its text. Quotes have no special meaning, so
// a name taken from one word cannot contain a space.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Without this check, blanks at the end of the line would add an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Also drops a carriage return at the end, so scripts with CRLF line ends parse the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole word must be used up, so "1.5s" is refused. The isfinite test refuses "inf" and "nan",
// which from_chars accepts.
double Number(std::string_view word, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
        throw std::invalid_argument(std::string(what) + " is not a number: \"" + std::string(word) + "\"");
    return v;
}

double Seconds(std::string_view word) {
    const double v = Number(word, "SECONDS");
    if (v < 0) throw std::invalid_argument("SECONDS must not be negative: " + std::string(word));
    return v;
}

// The range must lie inside text; ParseLocalTime checks the length first. The message is empty
// because that caller replaces it with its own.
int Field(std::string_view text, size_t at, size_t length) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + length, v);
    if (ec != std::errc() || end != text.data() + at + length) throw std::invalid_argument("");
    return v;
}

// The verb is words[0] and does not count as an argument. The list must not be empty, or size() -
// 1 would wrap around.
void Expect(const std::vector<std::string_view>& words, size_t min, size_t max, const char* usage) {
    if (words.size() - 1 < min || words.size() - 1 > max) throw std::invalid_argument(std::string("usage: ") + usage);
}

ScriptCommand ParseLine(std::string_view line) {
    const std::vector<std::string_view> w = Words(line);
    // There is at least one word, because ParseScript skips lines that are empty after trimming.
    const std::string_view verb = w[0];
    ScriptCommand c;
    using K = ScriptCommand::Kind;
    if (verb == "tap") {
        Expect(w, 1, 2, "tap NAME [K]");
        c.kind = K::Tap;
        c.name = std::string(w[1]);
        if (w.size() == 3) {
            const double k = Number(w[2], "K");
            // Refuses 0 and 2.5; the upper limit keeps the cast to int in range.
            if (k < 1 || k != std::floor(k) || k > 1e6) throw std::invalid_argument("K must be a whole number from 1");
            c.index = static_cast<int>(k);
        }
    } else if (verb == "tapworld") {
        Expect(w, 2, 2, "tapworld X Y");
        c.kind = K::TapWorld;
        c.from = {static_cast<float>(Number(w[1], "X")), static_cast<float>(Number(w[2], "Y"))};
    } else if (verb == "drag") {
        Expect(w, 5, 5, "drag X1 Y1 X2 Y2 SECONDS");
        c.kind = K::Drag;
        c.from = {static_cast<float>(Number(w[1], "X1")), static_cast<float>(Number(w[2], "Y1"))};
        c.to = {static_cast<float>(Number(w[3], "X2")), static_cast<float>(Number(w[4], "Y2"))};
        c.seconds = Seconds(w[5]);
    } else if (verb == "tilt") {
        Expect(w, 2, 2, "tilt X Y");
        c.kind = K::Tilt;
        c.from = {static_cast<float>(Number(w[1], "X")), static_cast<float>(Number(w[2], "Y"))};
    } else if (verb == "wait" || verb == "advance") {
        Expect(w, 1, 1, verb == "wait" ? "wait SECONDS" : "advance SECONDS");
        c.kind = verb == "wait" ? K::Wait : K::Advance;
        c.seconds = Seconds(w[1]);
    } else if (verb == "waitfor") {
        Expect(w, 2, 2, "waitfor NAME SECONDS");
        c.kind = K::WaitFor;
        c.name = std::string(w[1]);
        c.seconds = Seconds(w[2]);
    } else if (verb == "clock") {
        Expect(w, 2, 2, "clock YYYY-MM-DD HH:MM:SS");
        c.kind = K::Clock;
        c.time = ParseLocalTime(std::string(w[1]) + " " + std::string(w[2]));
    } else if (verb == "type") {
        c.kind = K::Type;
        // Cut from the line itself and not joined from words, so spacing inside the text survives.
        c.text = std::string(Trim(line.substr(line.find(verb) + verb.size())));
        if (c.text.empty()) throw std::invalid_argument("usage: type TEXT");
    } else if (verb == "key") {
        Expect(w, 1, 1, "key Escape|Enter|Tab");
        c.kind = K::Key;
        if (w[1] == "Escape") c.key = Key::Escape;
        else if (w[1] == "Enter") c.key = Key::Enter;
        else if (w[1] == "Tab") c.key = Key::Tab;
        else throw std::invalid_argument("no such key \"" + std::string(w[1]) + "\" (Escape, Enter or Tab)");
    } else if (verb == "screenshot" || verb == "dump") {
        c.kind = verb == "dump" ? K::Dump : K::Screenshot;
        // The rest of the line is the path, so file names may contain spaces.
        c.path = std::string(Trim(line.substr(line.find(verb) + verb.size())));
        if (c.path.empty()) throw std::invalid_argument(std::string("usage: ") + std::string(verb) + " FILE");
    } else if (verb == "quit") {
        Expect(w, 0, 0, "quit");
        c.kind = K::Quit;
    } else {
        throw std::invalid_argument("unknown command \"" + std::string(verb) + "\"");
    }
    return c;
}

}  // namespace

// Checks the layout first, then the numbers, then whether the calendar has such a date.
std::chrono::system_clock::time_point ParseLocalTime(std::string_view text) {
    const char* usage = "time must be YYYY-MM-DD HH:MM:SS: ";
    // The fixed length also keeps the Field offsets below inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        throw std::invalid_argument(usage + std::string(text));
    std::tm tm{};
    try {
        // tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2 and 5.
        tm.tm_year = Field(text, 0, 4) - 1900;
        tm.tm_mon = Field(text, 5, 2) - 1;
        tm.tm_mday = Field(text, 8, 2);
        tm.tm_hour = Field(text, 11, 2);
        tm.tm_min = Field(text, 14, 2);
        tm.tm_sec = Field(text, 17, 2);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(usage + std::string(text));
    }
    // A negative value leaves it to mktime to find out whether daylight saving time applies.
    tm.tm_isdst = -1;
    // mktime normalises the struct it is given, so it gets a copy and tm keeps the fields as
    // written for the comparison.
    std::tm check = tm;
    const std::time_t t = std::mktime(&check);
    // mktime rolls 31 February into March; a date that moved was not a date.
    if (t == -1 || check.tm_mday != tm.tm_mday || check.tm_mon != tm.tm_mon || check.tm_year != tm.tm_year ||
        tm.tm_hour > 23 || tm.tm_min > 59 || tm.tm_sec > 59)
        throw std::invalid_argument("no such time: " + std::string(text));
    return std::chrono::system_clock::from_time_t(t);
}

std::vector<ScriptCommand> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    size_t start = 0;
    // After a last line without a newline, start becomes size + 1 and ends the loop. A text that
    // ends in a newline gives one more empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Applies before the command is known, so typed text and file names cannot contain '#'.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        try {
            ScriptCommand c = ParseLine(line);
            // The number counts blank and comment lines too, so it matches the line in the script.
            c.line = number;
            commands.push_back(std::move(c));
        } catch (const std::invalid_argument& e) {
            throw ScriptError(number, e.what());
        }
    }
    return commands;
}

}  // namespace engine
