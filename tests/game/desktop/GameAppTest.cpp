/*
 * Runs the game from its arguments to its exit status, inside the test process, and checks what it
 * leaves behind: error text, log lines, scene dumps, screenshots and saved files. A test writes a
 * script, passes it to Run and reads the results; several runs over one data folder stand for
 * successive starts. Between runs a test may open the folder's storage to read or change the save,
 * but must close it before the next run, because a folder in use is refused.
 */
#include "game/desktop/GameApp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <set>
#include <tuple>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "engine/storage/Storage.h"
#include "game/save/EncryptHelper.h"
#include "game/save/PlayerArea.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerItem.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveKeys.h"
#include "engine/time/Clock.h"
#include "support/LogLines.h"
#include "support/ScopedEnvironment.h"
#include "support/MoveIn.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;

// Runs the whole game in this process, headless, with a script.
class GameAppTest : public ::testing::Test {
protected:
    // The clock is one instance for the whole process and scripts set or advance it, so it is put
    // back before another test reads it.
    ~GameAppTest() override { engine::Clock::Instance().Reset(); }

    // Empties both streams first, so after several runs in one test the text is that of the last
    // run alone. The result is the game's exit status: 0 for a normal end, 2 in the tests of
    // refused input.
    int Run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        const int status = RunGame(args, out, err);
        return status;
    }
    // There is one script file per test and each call overwrites it, so arguments built earlier
    // will run the newest text. The temporary stream closes at the end of its statement, which
    // puts the text on disk before the path is returned.
    fs::path Script(const std::string& text) {
        const fs::path file = dir.path() / "script.txt";
        std::ofstream(file) << text;
        return file;
    }
    // Without a service: a server left running on the machine never puts a form in front of the script.
    std::vector<std::string> Headless(const fs::path& script) {
        return {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", script.string(),
                "--backend-url", "none"};
    }
    // The first line written to stderr, and that there was exactly one.
    std::string OneErrorLine() {
        // Counts line ends, so an error without a closing newline fails as well as one that
        // spreads over two lines. The check does not stop the test, and the whole text is returned
        // either way.
        const std::string text = err.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        return text;
    }

    testing_support::TempFolder dir;
    std::ostringstream out, err;
};

// Names of the objects a dump lists (those active in the scene).
std::set<std::string> DumpedNames(const fs::path& dump) {
    // The names go into a set: objects that share a name count once, so callers can ask whether a
    // name is present but not how often.
    std::ifstream in(dump);
    const auto json = nlohmann::json::parse(in);
    std::set<std::string> names;
    for (const auto& o : json["objects"]) names.insert(o["name"].get<std::string>());
    return names;
}

TEST_F(GameAppTest, AFirstStartShowsTheChoiceAndTheFirstRunEndsOnTheFoodFloorWithAFullBowl) {
    const fs::path before = dir.path() / "before.json";
    const fs::path after = dir.path() / "after.json";
    const fs::path shot = dir.path() / "shot.png";
    // The two dumps bracket the move: the first is taken after half a second, with the choice
    // still on screen, the second once the moving-in script has run and a further second has
    // passed.
    ASSERT_EQ(Run(Headless(Script("clock 2026-06-01 12:00:00\nadvance 0.5\ndump " + before.string() +
                                  "\n" + testing_support::kMoveInScript + "advance 1\ndump " + after.string() + "\nscreenshot " +
                                  shot.string() + "\nquit\n"))),
              0)
        << err.str();
    const std::set<std::string> first = DumpedNames(before);
    EXPECT_TRUE(first.count("moveInBtn"));
    EXPECT_FALSE(first.count("Lounge"));
    const std::set<std::string> moved = DumpedNames(after);
    EXPECT_FALSE(moved.count("moveInBtn"));
    EXPECT_TRUE(moved.count("FoodFloor"));
    EXPECT_TRUE(moved.count("BowlItem"));
    EXPECT_TRUE(moved.count("menuBtn"));
    EXPECT_FALSE(moved.count("tutorial")) << "the guide is gone";
    EXPECT_TRUE(fs::is_regular_file(shot));
}

// The saved record under a scrambled file key; lists are saved as {"Items": [...]}.
nlohmann::json ReadSaved(const engine::Storage& storage, std::string_view key) {
    // A missing file makes value() throw, which fails the calling test, so a run that saved the
    // game must come first.
    return nlohmann::json::parse(catnook::EncryptHelper::DecryptString(storage.ReadFile(key).value()));
}
// The reverse of ReadSaved: the record is dumped to text and then encrypted, in the form that the
// game reads at its next start.
void WriteSaved(engine::Storage& storage, std::string_view key, const nlohmann::json& record) {
    storage.WriteFile(key, catnook::EncryptHelper::EncryptString(record.dump()));
}

// A player who owns the rooftop, with a name board standing on its first place.
void SaveRooftopWithBoard(const fs::path& data) {
    // Needs a folder that already holds a save. The storage closes when the function returns,
    // which frees the folder for the next run.
    engine::Storage storage(data);
    // The list is indexed by the number of the area, and at() throws if the saved list is too
    // short to hold the rooftop.
    auto areas = ReadSaved(storage, catnook::SaveKeys::PlayerAreaData);
    areas["Items"].at(static_cast<size_t>(catnook::AreaType::Rooftop))["state"] =
        static_cast<int>(catnook::AreaState::Unlock);
    WriteSaved(storage, catnook::SaveKeys::PlayerAreaData, areas);
    auto rooftop = ReadSaved(storage, catnook::SaveKeys::RooftopData).get<catnook::PlayerRooftopData>();
    // Used both as the index into items and as the last field of the item placed there; the two
    // must agree.
    constexpr int kFirstBoardPlace = 1;
    rooftop.items.at(kFirstBoardPlace) = {true, catnook::RooftopItemType::Ten, 0, kFirstBoardPlace};
    WriteSaved(storage, catnook::SaveKeys::RooftopData, nlohmann::json(rooftop));
    // The board is also recorded as an owned item in the Equipped state, so the list of owned
    // items agrees with the board standing on the rooftop.
    WriteSaved(storage, catnook::SaveKeys::PlayerRooftopItemData,
               {{"Items", std::vector<catnook::PlayerRooftopItem>{
                              {catnook::RooftopItemType::Ten, 0, catnook::ItemState::Equipped}}}});
}

TEST_F(GameAppTest, AScriptOpensTheDrawingScreenFromTheNameBoardPaintsAndSavesIt) {
    // This run exists to create a complete save with the first run behind it; the rooftop is then
    // unlocked in that save before the second start loads it.
    ASSERT_EQ(Run(Headless(Script("advance 0.5\n" + testing_support::kMoveInScript + "advance 1\nquit\n"))), 0) << err.str();
    SaveRooftopWithBoard(dir.path() / "data");
    const fs::path open = dir.path() / "open.json";
    const fs::path closed = dir.path() / "closed.json";
    // The order matters: the help of the first visit is closed before the board is tapped, and the
    // first dump is taken with the drawing screen open, before the stroke and okBtn. The second
    // dump shows the screen closed again.
    ASSERT_EQ(Run(Headless(Script("advance 1\ntap menuBtn\nadvance 0.5\ntap rooftopBtn\nadvance 1.5\n"
                                  "tap skipBtn\nadvance 0.2\n"  // the rooftop's first-visit help
                                  "tap VisualItem\nadvance 0.5\n"
                                  "dump " + open.string() + "\ndrag -2 0.6 2 0.8 0.5\ntap okBtn\nadvance 0.5\n"
                                  "dump " + closed.string() + "\nquit\n"))),
              0)
        << err.str();
    const std::set<std::string> shown = DumpedNames(open);
    EXPECT_TRUE(shown.count("draw"));
    EXPECT_TRUE(shown.count("brush1Btn"));
    // The menu button leaves the dump while the drawing screen is open and is back in the second
    // dump.
    EXPECT_FALSE(shown.count("menuBtn"));
    const std::set<std::string> after = DumpedNames(closed);
    EXPECT_FALSE(after.count("draw"));
    EXPECT_TRUE(after.count("menuBtn"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "data" / "SignBoardName.png"));
}

TEST_F(GameAppTest, AQuitLeavesASaveThatTheNextStartReads) {
    testing_support::LogLines log;
    ASSERT_EQ(Run(Headless(Script("advance 0.5\n" + testing_support::kMoveInScript + "advance 2\nquit\n"))), 0) << err.str();
    EXPECT_TRUE(log.HasInfo("New player"));
    EXPECT_TRUE(log.HasInfo("Saved the game"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "data/MapData"));

    // Without this the first run's "New player" line would still be in the list and the check for
    // its absence below would fail.
    log.infos.clear();
    ASSERT_EQ(Run(Headless(Script("advance 0.5\nquit\n"))), 0) << err.str();
    EXPECT_TRUE(log.HasInfo("Loading the save"));
    EXPECT_FALSE(log.HasInfo("New player"));
    // The first run was played to its end: an ordinary start with the chosen people.
    EXPECT_TRUE(log.HasInfo("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA "));
    EXPECT_TRUE(log.HasInfo("2 characters chosen"));
}

// The picture's width and height.
std::pair<int, int> PictureSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const engine::Image picture = engine::DecodePng(bytes, file.string());
    return {picture.width, picture.height};
}

TEST_F(GameAppTest, TheWindowTakesTheFlagsSizeElseTheRememberedOne) {
    const fs::path shot = dir.path() / "shot.png";
    // The same arguments serve every run below, and each run overwrites the one screenshot, so
    // PictureSize must be called before the next run.
    auto args = Headless(Script("advance 0.2\nscreenshot " + shot.string() + "\nquit\n"));
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(PictureSize(shot), std::make_pair(1280, 720)) << "nothing remembered yet";

    {
        // In a block of its own, so that the storage is closed before the game opens the same
        // folder.
        engine::Storage storage(dir.path() / "data");
        storage.SetInt(SaveKeys::WindowWidth, 2340);
        storage.SetInt(SaveKeys::WindowHeight, 1080);
    }
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(PictureSize(shot), std::make_pair(2340, 1080));

    // A window opened at each size in turn, in the same process.
    args.insert(args.end(), {"--window", "1280x720"});
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(PictureSize(shot), std::make_pair(1280, 720));
    // The size is the last argument, so replacing back() changes the window and leaves all the
    // other flags as they were.
    args.back() = "2340x1080";
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(PictureSize(shot), std::make_pair(2340, 1080));
    args.back() = "640x480";
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(PictureSize(shot), std::make_pair(640, 480));
    engine::Storage storage(dir.path() / "data");
    // The runs at 1280x720 and 640x480 came after this width was stored and have not replaced it.
    EXPECT_EQ(storage.GetInt(SaveKeys::WindowWidth), 2340) << "a one-off size is not remembered";
}

TEST_F(GameAppTest, AWindowOnScreenOpensWhereItWasFullScreenIfItWasAndBackOnADisplay) {
    // Without --headless the game opens a window of its own (here on SDL's dummy screen).
    const testing_support::ScopedEnvironment screen("SDL_VIDEODRIVER", "dummy");
    const fs::path data = dir.path() / "data";
    std::vector<std::string> onScreen = {"--data-dir", data.string(), "--script",
                                         Script("advance 0.2\nquit\n").string(), "--backend-url", "none"};
    struct Kept {
        int x, y, width, height, fullScreen;
    };
    // Writes a remembered window as if an earlier run had left it. The storage lives only inside
    // the call, so the run that follows can open the folder.
    const auto keep = [&](Kept k) {
        engine::Storage storage(data);
        storage.SetInt(SaveKeys::WindowX, k.x);
        storage.SetInt(SaveKeys::WindowY, k.y);
        storage.SetInt(SaveKeys::WindowWidth, k.width);
        storage.SetInt(SaveKeys::WindowHeight, k.height);
        storage.SetInt(SaveKeys::WindowFullScreen, k.fullScreen);
    };
    // Reads what the last run left, with -1 for a key that was never written. That value matches
    // no expected size or full-screen flag, so a missing key fails those checks.
    const auto kept = [&] {
        engine::Storage storage(data);
        return Kept{storage.GetInt(SaveKeys::WindowX).value_or(-1), storage.GetInt(SaveKeys::WindowY).value_or(-1),
                    storage.GetInt(SaveKeys::WindowWidth).value_or(-1),
                    storage.GetInt(SaveKeys::WindowHeight).value_or(-1),
                    storage.GetInt(SaveKeys::WindowFullScreen).value_or(-1)};
    };
    ASSERT_EQ(Run(onScreen), 0) << err.str();
    const Kept first = kept();
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(first.fullScreen, 0);

    keep({40, 30, 800, 450, 0});
    ASSERT_EQ(Run(onScreen), 0) << err.str();
    Kept now = kept();
    // The game writes its window back on exit, so equal values mean that it opened at this place
    // and size and did not drift.
    EXPECT_EQ(std::tie(now.x, now.y, now.width, now.height, now.fullScreen), std::make_tuple(40, 30, 800, 450, 0));

    // Full screen comes back full screen, and keeps the windowed place for later.
    keep({40, 30, 800, 450, 1});
    ASSERT_EQ(Run(onScreen), 0) << err.str();
    now = kept();
    EXPECT_EQ(std::tie(now.x, now.y, now.width, now.height, now.fullScreen), std::make_tuple(40, 30, 800, 450, 1));

    // A place on a screen that is gone comes back onto the one there is.
    keep({-9000, 9000, 800, 450, 0});
    ASSERT_EQ(Run(onScreen), 0) << err.str();
    now = kept();
    // Only bounds are checked, not an exact place: -9000 and 9000 must both have been brought back
    // to between 0 and 3999.
    EXPECT_GE(now.x, 0);
    EXPECT_GE(now.y, 0);
    EXPECT_LT(now.x, 4000);
    EXPECT_LT(now.y, 4000);

    // A size given on the command line is a one-off, and so is a headless run.
    keep({40, 30, 800, 450, 1});
    std::vector<std::string> flagged = onScreen;
    flagged.insert(flagged.end(), {"--window", "640x480"});
    ASSERT_EQ(Run(flagged), 0) << err.str();
    // The headless run uses the same data folder, and the values are read once after both runs:
    // neither the 640x480 flag nor the headless picture may replace the stored window or clear its
    // full-screen flag.
    ASSERT_EQ(Run(Headless(Script("advance 0.2\nquit\n"))), 0) << err.str();
    now = kept();
    EXPECT_EQ(std::tie(now.x, now.y, now.width, now.height, now.fullScreen), std::make_tuple(40, 30, 800, 450, 1));
}

TEST_F(GameAppTest, ClockLinesOpeningAScriptSetNowBeforeTheHouseLoads) {
    testing_support::LogLines log;
    // The choice alone: the guided tour would move the clock on by its seconds.
    ASSERT_EQ(Run(Headless(Script("clock 2026-06-01 10:00:00\nadvance 0.5\n" + testing_support::kChooseScript + "quit\n"))), 0)
        << err.str();
    log.infos.clear();
    // The save keeps its moment to the second: 10:00:00.
    ASSERT_EQ(Run(Headless(Script("clock 2026-06-01 12:00:00\nclock 2026-06-01 16:00:00\nadvance 0.5\nquit\n"))), 0)
        << err.str();
    EXPECT_TRUE(log.HasInfo("OfflineProgress: 21600 s away"));
}

TEST_F(GameAppTest, ADataFolderInUseIsRefused) {
    // Stays open until the test ends, so the game finds the folder already held.
    engine::Storage other(dir.path() / "data");
    EXPECT_EQ(Run(Headless(Script("quit\n"))), 2);
    EXPECT_NE(OneErrorLine().find("in use"), std::string::npos) << err.str();
}

TEST_F(GameAppTest, BadInputIsOneLineNamingTheThingAndExitTwo) {
    fs::create_directories(dir.path() / "broken/art");
    // The svg element is never closed, so reading this picture fails and the message must name the
    // file.
    std::ofstream(dir.path() / "broken/art/cat.svg") << "<svg viewBox='0 0 10 10'>";
    // Its parent folder does not exist either; the game must report that parent and not create it.
    const fs::path noSuchParent = dir.path() / "no/data";
    const std::string missingParent = (dir.path() / "no").string();  // outlives the table below
    const std::string data = (dir.path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The rows fail at different stages, from parsing the flags to loading the content, yet each
    // must end with status 2 and a single line. The says texts are fragments, since the full
    // messages hold temporary paths.
    const Case cases[] = {
        {{"--speed", "3"}, "unknown option \"--speed\""},
        {{"--frames", "x"}, "--frames"},
        {{"--data-dir", noSuchParent.string(), "--headless"}, missingParent.c_str()},
        {{"--script", (dir.path() / "missing.txt").string(), "--data-dir", data}, "missing.txt"},
        {{"--headless", "--data-dir", data, "--content-dir", (dir.path() / "broken").string()}, "cat.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_NE(OneErrorLine().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(dir.path() / "no"));
    EXPECT_FALSE(fs::exists(dir.path() / "data")) << "a failed start made the data folder";
}

TEST_F(GameAppTest, AFailingScriptLineStopsTheRunAndIsNamed) {
    const fs::path dump = dir.path() / "after.json";
    EXPECT_EQ(Run(Headless(Script("advance 0.5\n" + testing_support::kMoveInScript + "tap noSuchBtn\ndump " + dump.string() + "\n"))), 2);
    const std::string line = OneErrorLine();
    // After the opening advance and the lines that move in.
    const auto movingIn = std::count(testing_support::kMoveInScript.begin(), testing_support::kMoveInScript.end(), '\n');
    EXPECT_NE(line.find("script.txt: line " + std::to_string(movingIn + 2) + ": "), std::string::npos) << line;
    EXPECT_NE(line.find("noSuchBtn"), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(dump)) << "commands after the failing line ran";

    // A line that is not a command is caught before the game starts.
    EXPECT_EQ(Run(Headless(Script("tap maleLook 1\nadvance later\n"))), 2);
    EXPECT_NE(OneErrorLine().find("line 2: SECONDS is not a number"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace catnook
