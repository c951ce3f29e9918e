/*
 * Checks the script parser alone: text goes in, and a list of commands or a ScriptError comes out,
 * with nothing run. One long script covers the accepted forms, and a table of bad ones covers the
 * refusals. Line numbers matter throughout, because they are how an author finds a mistake, so
 * blank and comment lines count towards them though they yield no command.
 */
#include "engine/automation/Script.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ParsesEveryCommandWithItsLineNumber) {
    const auto commands = ParseScript(
        "# a comment line\n"
        "tap menuBtn\n"
        "tap VisualItem 3   # the third sofa\n"
        "\n"
        "tapworld -1.5 2\n"
        "drag 0 0 3 -1 0.5\n"
        "wait 1\r\n"
        "waitfor menuBtn 30\n"
        "advance 12000\n"
        "clock 2026-03-01 08:30:00\n"
        "type  Mai Li  \n"
        "key Tab\n"
        "screenshot out/shot one.png\n"
        "dump scene.json\n"
        "quit");
    // Fifteen lines less one comment and one blank.
    ASSERT_EQ(commands.size(), 13u);
    EXPECT_EQ(commands[0].kind, Kind::Tap);
    EXPECT_EQ(commands[0].name, "menuBtn");
    // 0 stands for no K given; a written K starts at 1, so the two cannot be confused.
    EXPECT_EQ(commands[0].index, 0);
    EXPECT_EQ(commands[0].line, 2);
    // The comment after the number is cut off before the arguments are counted.
    EXPECT_EQ(commands[1].index, 3);
    EXPECT_EQ(commands[2].kind, Kind::TapWorld);
    EXPECT_EQ(commands[2].from, Vec2(-1.5f, 2));
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[3].kind, Kind::Drag);
    EXPECT_EQ(commands[3].to, Vec2(3, -1));
    EXPECT_DOUBLE_EQ(commands[3].seconds, 0.5);
    // This line ends in \r\n; a \r left behind would spoil the number.
    EXPECT_EQ(commands[4].kind, Kind::Wait);
    EXPECT_EQ(commands[5].kind, Kind::WaitFor);
    EXPECT_EQ(commands[5].name, "menuBtn");
    EXPECT_DOUBLE_EQ(commands[5].seconds, 30);
    EXPECT_EQ(commands[6].kind, Kind::Advance);
    EXPECT_DOUBLE_EQ(commands[6].seconds, 12000);
    EXPECT_EQ(commands[7].kind, Kind::Clock);
    // The text is the rest of the line, spaces inside kept.
    EXPECT_EQ(commands[8].kind, Kind::Type);
    // Spaces around the text are dropped, the one inside is kept.
    EXPECT_EQ(commands[8].text, "Mai Li");
    EXPECT_EQ(commands[9].kind, Kind::Key);
    EXPECT_EQ(commands[9].key, Key::Tab);
    EXPECT_EQ(commands[10].kind, Kind::Screenshot);
    EXPECT_EQ(commands[10].path, "out/shot one.png");
    EXPECT_EQ(commands[11].kind, Kind::Dump);
    EXPECT_EQ(commands[12].kind, Kind::Quit);
    // The last line has no newline and must still be parsed.
    EXPECT_EQ(commands[12].line, 15);
}

TEST(Script, TiltTakesTheTiltInG) {
    const auto commands = ParseScript("tilt -1 0.5\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, Kind::Tilt);
    EXPECT_EQ(commands[0].from, Vec2(-1, 0.5f));
}

TEST(Script, ClockIsLocalTime) {
    const auto t = std::chrono::system_clock::to_time_t(ParseLocalTime("2026-02-28 23:59:58"));
    std::tm tm{};
    // Converted back with the machine's own time zone, so the test holds in any zone.
    localtime_r(&t, &tm);
    // tm_year counts from 1900, so 126 is 2026, and tm_mon from 0, so 1 is February.
    EXPECT_EQ(tm.tm_year, 126);
    EXPECT_EQ(tm.tm_mon, 1);
    EXPECT_EQ(tm.tm_mday, 28);
    EXPECT_EQ(tm.tm_hour, 23);
    EXPECT_EQ(tm.tm_min, 59);
    EXPECT_EQ(tm.tm_sec, 58);
}

TEST(Script, ABadLineIsNamedByItsNumber) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    };
    // The words are fragments of the message, enough to tell the reasons apart. Some inputs would
    // slip past a lenient parser: "nan" is accepted by common number readers, and mktime would
    // turn 30 February 2026 into 2 March.
    const Case cases[] = {
        {"tap\n", 1, "usage: tap NAME [K]"},
        {"wait 1\njump 3\n", 2, "unknown command \"jump\""},
        {"tap a 0", 1, "K must be"},
        {"tap a 1.5", 1, "K must be"},
        {"tap a b c", 1, "usage"},
        {"\n\nwait -1", 3, "negative"},
        {"advance soon", 1, "not a number"},
        {"advance nan", 1, "not a number"},
        {"tapworld 1", 1, "usage: tapworld X Y"},
        {"drag 0 0 1 1", 1, "usage: drag"},
        {"waitfor menuBtn", 1, "usage: waitfor NAME SECONDS"},
        {"waitfor menuBtn -1", 1, "negative"},
        {"tilt 1", 1, "usage: tilt X Y"},
        {"tilt left 0", 1, "not a number"},
        {"clock 2026-02-30 10:00:00", 1, "no such time"},
        {"clock 2026-01-01 24:00:00", 1, "no such time"},
        {"clock 2026-1-1 10:00:00", 1, "YYYY-MM-DD"},
        {"clock tomorrow", 1, "usage"},
        {"screenshot", 1, "usage: screenshot FILE"},
        {"type   # only a comment", 1, "usage: type TEXT"},
        {"dump   # nothing", 1, "usage: dump FILE"},
        {"quit now", 1, "usage: quit"},
        {"key", 1, "usage: key Escape|Enter|Tab"},
        {"key F4", 1, "no such key \"F4\""},
        {"call openDrawing", 1, "unknown command \"call\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            ParseScript(c.script);
            // Reached only if parsing did not throw. ADD_FAILURE, unlike FAIL, lets the remaining
            // cases run.
            ADD_FAILURE() << "expected an error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), c.line);
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the start, so this checks the
            // prefix.
            EXPECT_EQ(message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine
