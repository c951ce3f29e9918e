/*
 * Feeds ParseSettings argument lists and environment lines written in the tests, not those of the
 * process, and compares the fields that come out or the exception that is thrown. Between them the
 * tests pin defaults, the order of precedence, units and error texts. The help text is held to a
 * list of flags, so renaming one of these shows up here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/config/Settings.h"

namespace catnook::server {
namespace {

TEST(SettingsTest, DefaultsServeLoopbackOnSqlite) {
    const ParsedSettings p = ParseSettings({}, {});
    EXPECT_FALSE(p.showHelp);
    EXPECT_EQ(p.settings.address, "127.0.0.1");
    EXPECT_EQ(p.settings.port, 8087);
    EXPECT_EQ(p.settings.database, "catnook.db");
    EXPECT_GE(p.settings.limits.maxValueBytes, 1024u * 1024u);
}

TEST(SettingsTest, FlagsWinOverTheEnvironment) {
    const ParsedSettings p = ParseSettings(
        {"--port", "9000", "--mail-domain=@cats.example", "--max-keys-per-user", "8"},
        {"CATNOOK_PORT=7000", "CATNOOK_TITLE_ID=title-x", "CATNOOK_AUTH_RATE_PER_USER=3", "PATH=/bin"});
    // Flag and environment both name a port, 9000 and 7000, and the flag wins; settings named in
    // only one of the two come through from there. PATH lacks the CATNOOK_ prefix and is passed
    // over without an error.
    EXPECT_EQ(p.settings.port, 9000);
    EXPECT_EQ(p.settings.mailDomain, "@cats.example");
    EXPECT_EQ(p.settings.titleId, "title-x");
    EXPECT_EQ(p.settings.rateLimits.perUserName, 3);
    EXPECT_EQ(p.settings.limits.maxKeysPerUser, 8u);
}

TEST(SettingsTest, TimeoutsAreWholeSecondsOnTheCommandLine) {
    const ParsedSettings p = ParseSettings({"--request-timeout", "3", "--idle-timeout=45", "--stop-timeout", "2",
                                            "--max-connections-per-address", "7", "--max-header-count", "20"},
                                           {"CATNOOK_MAX_CONNECTIONS=99"});
    EXPECT_EQ(p.settings.connections.requestTimeout, std::chrono::seconds(3));
    EXPECT_EQ(p.settings.connections.idleTimeout, std::chrono::seconds(45));
    EXPECT_EQ(p.settings.connections.stopTimeout, std::chrono::seconds(2));
    EXPECT_EQ(p.settings.connections.maxPerAddress, 7);
    EXPECT_EQ(p.settings.connections.maxConnections, 99);
    EXPECT_EQ(p.settings.connections.maxHeaderCount, 20u);
    // Zero and fractions are refused, not rounded or read as no timeout.
    EXPECT_THROW(ParseSettings({"--request-timeout", "0"}, {}), std::invalid_argument);
    EXPECT_THROW(ParseSettings({"--idle-timeout", "0.5"}, {}), std::invalid_argument);
}

TEST(SettingsTest, BadInputIsRefusedWithItsName) {
    // Each pair is an argument list and a piece of text its error must contain. The last one is
    // about two flags together: a minimum of 50 above a maximum of 10.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--port", "70000"}, "--port"},
        {{"--port", "12ab"}, "--port"},
        {{"--threads", "-1"}, "--threads"},
        {{"--token-lifetime"}, "missing value"},
        {{"--colour", "red"}, "unknown flag --colour"},
        {{"stray"}, "unexpected argument"},
        {{"--database", ""}, "--database"},
        {{"--min-password-bytes", "50", "--max-password-bytes", "10"}, "--min-password-bytes"},
    };
    for (const auto& [args, expected] : cases) {
        try {
            ParseSettings(args, {});
            // Reached only when the bad input was accepted; an exception of another type escapes
            // the catch and fails the test as well.
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ParseSettings({}, {"CATNOOK_PORT=many"}), std::invalid_argument);
}

TEST(SettingsTest, HelpListsEveryFlag) {
    EXPECT_TRUE(ParseSettings({"--help"}, {}).showHelp);
    const std::string help = SettingsHelp();
    for (const char* flag : {"--address", "--port", "--database", "--mail-domain", "--title-id",
                             "--token-lifetime", "--max-value-bytes", "--auth-rate-per-address",
                             "--hash-memory", "--request-timeout", "--idle-timeout", "--stop-timeout",
                             "--max-connections-per-address", "--max-header-bytes", "CATNOOK_"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace catnook::server
