// The start scene's log-in form at the largest text size, against a real
// catnook-server on loopback (the form shows only when the service answers).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/automation/Harness.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/save/SaveKeys.h"
#include "game/start/StartScene.h"
#include "support/GameSceneHarness.h"
#include "support/ScopedLogin.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"
#include "support/TextFit.h"

namespace catnook {
namespace {

// The window size one case runs at. Both numbers go to the harness and also make up the case's
// name.
struct Screen {
    int width;
    int height;
};

class StartSceneTextSizeTest : public ::testing::TestWithParam<Screen> {};

TEST_P(StartSceneTextSizeTest, TheLogInFormFitsItsTextsAtTheLargestTextSize) {
    // Declared first so that it is destroyed last: the server's database and the storage both live
    // in this folder.
    testing_support::TempFolder dir;
    test::ServerProcess server((dir.path() / "server.db").string());
    // The address below is built from this port, so the test stops here if the server did not come
    // up with one.
    ASSERT_GT(server.Port(), 0);
    const testing_support::ScopedLogin service(false, "http://127.0.0.1:" + std::to_string(server.Port()));
    engine::Storage storage(dir.path(), testing_support::FastStorage());
    // Stored before the scene is built. The value is a percentage: 150 here is the canvas scale of
    // 1.5 checked below.
    storage.SetInt(SaveKeys::TextSize, 150);

    engine::Harness harness(engine::Harness::Pixels::None, GetParam().width, GetParam().height);
    harness.LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
    const auto& layouts = testing_support::GameSceneHarness::Content().content.layouts;
    harness.AddScene("Start", [&](engine::SceneLoad& load) { BuildStartScene(load, {&storage, &layouts, "test"}); });
    engine::World& world = harness.Load("Start");
    // The service's answer arrives on its own thread: wait for the form, a bounded while.
    for (int i = 0; i < 200 && !harness.Find("loginBtn"); ++i) {
        // The sleep gives the answer real time to arrive, and the advance lets the scene act on
        // it. All 200 rounds come to about 2 seconds of sleep and 10 seconds of scene time.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        harness.Advance(0.05);
    }
    ASSERT_NE(harness.Find("loginBtn"), nullptr) << "the form shows";
    harness.Advance(0.5);
    EXPECT_FLOAT_EQ(world.Canvas().TextScale(), 1.5f);

    const engine::GameObject& screen = *harness.Find("start");
    const auto faults = testing_support::TextFaults(world, screen);
    // A form that drew no text would have no faults either, so an empty fault list counts only
    // once some text is known to be drawn.
    EXPECT_FALSE(engine::SceneInspector(world).DrawnTexts(*harness.Find("login")).empty());
    EXPECT_TRUE(faults.empty()) << testing_support::Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartSceneTextSizeTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}, Screen{1024, 768}),
                         [](const auto& info) {
                             // Gives names such as 1280x720. A test name may hold only letters,
                             // digits and underscores, and each must be unique in the suite.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace catnook
