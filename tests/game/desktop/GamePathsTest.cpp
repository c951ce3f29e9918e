/*
 * Checks how ResolveGamePaths picks the data and content folders from the options and a
 * PathEnvironment, with everything placed in a temporary folder. Resolving only chooses and checks
 * paths, and CreateDataFolder then makes the data folder, so the tests look at the disk between
 * the two calls.
 */
#include "game/desktop/GamePaths.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;

class GamePathsTest : public ::testing::Test {
protected:
    // Both content folders exist, so a test can remove one to see the next in line chosen. The
    // home folder is only named, not made.
    void SetUp() override {
        fs::create_directories(dir_.path() / "source/content");
        fs::create_directories(dir_.path() / "prefix/share/catnook/content");
        env_.home = (dir_.path() / "home").string();
        env_.sourceContentDir = dir_.path() / "source/content";
        env_.installedContentDir = dir_.path() / "prefix/share/catnook/content";
    }

    testing_support::TempFolder dir_;
    PathEnvironment env_;
};

TEST_F(GamePathsTest, DefaultsFollowTheDesktopConventions) {
    GamePaths p = ResolveGamePaths({}, env_);
    EXPECT_EQ(p.dataDir, dir_.path() / "home/.local/share/catnook");
    EXPECT_FALSE(fs::exists(p.dataDir));
    CreateDataFolder(p);
    EXPECT_TRUE(fs::is_directory(p.dataDir));
    EXPECT_EQ(p.contentDir, env_.sourceContentDir);

    env_.xdgDataHome = (dir_.path() / "xdg").string();
    // With the source folder gone the installed one is the next choice. Setting xdgDataHome also
    // has to win over home, which is still set.
    fs::remove_all(env_.sourceContentDir);
    p = ResolveGamePaths({}, env_);
    EXPECT_EQ(p.dataDir, dir_.path() / "xdg/catnook");
    EXPECT_EQ(p.contentDir, env_.installedContentDir);
}

TEST_F(GamePathsTest, DataDirIsCreatedWhenItsParentExists) {
    GameOptions o;
    o.dataDir = dir_.path() / "saves";
    const GamePaths p = ResolveGamePaths(o, env_);
    EXPECT_EQ(p.dataDir, dir_.path() / "saves");
    CreateDataFolder(p);
    EXPECT_TRUE(fs::is_directory(dir_.path() / "saves"));
}

TEST_F(GamePathsTest, BadPathsAreNamed) {
    struct Case {
        const char* name;
        GameOptions options;
        const char* says;
    };
    GameOptions missingParent;
    missingParent.dataDir = dir_.path() / "no/such/saves";
    GameOptions badContent;
    badContent.contentDir = dir_.path() / "nothing";
    GameOptions badShot;
    badShot.screenshot = dir_.path() / "nowhere/shot.png";
    const Case cases[] = {
        {"data-dir", missingParent, "--data-dir: the folder"},
        {"content-dir", badContent, "is not a folder"},
        {"screenshot", badShot, "--screenshot: the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain EXPECT_THROW could not look at the message, which has to tell the player which
        // option is wrong.
        try {
            ResolveGamePaths(c.options, env_);
            ADD_FAILURE() << "expected an error";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }

    // Neither content folder is left and no option names another, so resolving has to fail.
    fs::remove_all(env_.sourceContentDir);
    fs::remove_all(env_.installedContentDir);
    EXPECT_THROW(ResolveGamePaths({}, env_), UsageError);
}

}  // namespace
}  // namespace catnook
