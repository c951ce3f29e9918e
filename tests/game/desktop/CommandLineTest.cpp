/*
 * Checks that the command line becomes a GameOptions, or a UsageError whose text names the flag at
 * fault. The first test covers accepted flags and the defaults, the second runs a table of refused
 * ones.
 */
#include "game/desktop/CommandLine.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    // Values are given both as the next argument and after an equals sign, as in --content-dir=/c;
    // switches such as --headless stand alone between them.
    const GameOptions o = ParseCommandLine({"--data-dir", "/tmp/d", "--content-dir=/c", "--headless", "--seed", "42",
                                            "--frames", "3", "--screenshot", "s.png", "--script", "a.txt",
                                            "--profile-startup", "--unlimited-frames", "--backend-url",
                                            "http://127.0.0.1:9", "--dev-keys", "--window", "2340x1080"});
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.contentDir, std::filesystem::path("/c"));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.screenshot, std::filesystem::path("s.png"));
    EXPECT_EQ(o.script, std::filesystem::path("a.txt"));
    EXPECT_TRUE(o.profileStartup);
    EXPECT_TRUE(o.unlimitedFrames);
    EXPECT_EQ(o.backendUrl, "http://127.0.0.1:9");
    EXPECT_EQ(o.window, (WindowSize{2340, 1080}));
    EXPECT_FALSE(o.help);
    EXPECT_TRUE(o.devKeys);

    const GameOptions none = ParseCommandLine({});
    EXPECT_FALSE(none.headless || none.profileStartup || none.unlimitedFrames);
    // A flag that was not given leaves its optional empty, so callers can tell "not given" from
    // any given value.
    EXPECT_FALSE(none.dataDir || none.seed || none.frames || none.script || none.backendUrl || none.window);
    EXPECT_FALSE(none.devKeys) << "a player never has them";
}

TEST(CommandLine, RejectsBadFlagsNamingThem) {
    // The text in says is only a part of the message, so the wording around it may change without
    // breaking a row.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The rows separate a missing value from a bad one: "--seed" alone needs a value, but in
    // "--seed -1" the -1 is taken as the value and then refused as a number. "12x" and
    // "1280x720x2" show that text left over after a number is refused too, and 10x720 has the
    // right form but a width under the minimum of 64.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"data"}, "unknown option \"data\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number from 1"},
        {{"--frames="}, "--frames needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--profile-startup=1"}, "--profile-startup takes no value"},
        {{"--unlimited-frames=1"}, "--unlimited-frames takes no value"},
        {{"--dev-keys=1"}, "--dev-keys takes no value"},
        {{"--script"}, "--script needs a value"},
        {{"--backend-url"}, "--backend-url needs a value"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "1280x"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "x720"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "1280x720x2"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "-1280x720"}, "--window needs WIDTHxHEIGHT"},
        {{"--window=10x720"}, "each from 64, not \"10x720\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        try {
            ParseCommandLine(c.args);
            // Reached only if the parser accepted the arguments. An exception of another type is
            // not caught here and fails the test through the framework.
            ADD_FAILURE() << "expected an error";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace catnook
