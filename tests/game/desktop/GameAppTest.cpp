#include "game/desktop/GameApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/time/Clock.h"
#include "tests/support/TempDir.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;

// Runs the whole game in this process, headless, with a script.
class GameAppTest : public ::testing::Test {
protected:
    ~GameAppTest() override { engine::Clock::Instance().Reset(); }

    int Run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        const int status = RunGame(args, out, err);
        return status;
    }
    fs::path Script(const std::string& text) {
        const fs::path file = dir.Path() / "script.txt";
        std::ofstream(file) << text;
        return file;
    }
    std::vector<std::string> Headless(const fs::path& script) {
        return {"--headless", "--data-dir", (dir.Path() / "data").string(), "--script", script.string()};
    }
    // The first line written to stderr, and that there was exactly one.
    std::string OneErrorLine() {
        const std::string text = err.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        return text;
    }

    TempDir dir;
    std::ostringstream out, err;
};

TEST_F(GameAppTest, AScriptTapsTheButtonAndDumpsAndPicturesTheScene) {
    const fs::path dump = dir.Path() / "scene.json";
    const fs::path shot = dir.Path() / "shot.png";
    ASSERT_EQ(Run(Headless(Script("clock 2026-06-01 12:00:00\nadvance 0.5\ntap petBtn\nadvance 2\ndump " + dump.string() +
                                  "\nscreenshot " + shot.string() + "\nquit\n"))),
              0)
        << err.str();
    std::ifstream in(dump);
    const auto json = nlohmann::json::parse(in);
    std::string message;
    for (const auto& o : json["objects"]) {
        if (o["name"] == "messageTxt") message = o["text"];
    }
    EXPECT_EQ(message, "Purr... petted 1 time");
    EXPECT_TRUE(fs::is_regular_file(shot));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "data"));
}

TEST_F(GameAppTest, BadInputIsOneLineNamingTheThingAndExitTwo) {
    fs::create_directories(dir.Path() / "broken/art");
    std::ofstream(dir.Path() / "broken/art/cat.svg") << "<svg viewBox='0 0 10 10'>";
    const fs::path noSuchParent = dir.Path() / "no/data";
    const std::string missingParent = (dir.Path() / "no").string();  // outlives the table below
    const std::string data = (dir.Path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--speed", "3"}, "unknown option \"--speed\""},
        {{"--frames", "x"}, "--frames"},
        {{"--data-dir", noSuchParent.string(), "--headless"}, missingParent.c_str()},
        {{"--script", (dir.Path() / "missing.txt").string(), "--data-dir", data}, "missing.txt"},
        {{"--headless", "--data-dir", data, "--content-dir", (dir.Path() / "broken").string()}, "cat.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_NE(OneErrorLine().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "no"));
    EXPECT_FALSE(fs::exists(dir.Path() / "data")) << "a failed start made the data folder";
}

TEST_F(GameAppTest, AFailingScriptLineStopsTheRunAndIsNamed) {
    const fs::path dump = dir.Path() / "after.json";
    EXPECT_EQ(Run(Headless(Script("advance 0.5\ntap petBtn\ntap noSuchBtn\ndump " + dump.string() + "\n"))), 2);
    const std::string line = OneErrorLine();
    EXPECT_NE(line.find("script.txt: line 3: "), std::string::npos) << line;
    EXPECT_NE(line.find("noSuchBtn"), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(dump)) << "commands after the failing line ran";

    // A line that is not a command is caught before the game starts.
    EXPECT_EQ(Run(Headless(Script("tap petBtn\nadvance later\n"))), 2);
    EXPECT_NE(OneErrorLine().find("line 2: SECONDS is not a number"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace catnook
