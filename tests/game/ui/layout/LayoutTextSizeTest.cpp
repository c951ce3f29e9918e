#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/automation/Harness.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/World.h"
#include "game/core/TextSize.h"
#include "game/ui/layout/WindowLayouts.h"
#include "support/ShippedLayouts.h"
#include "support/TextFit.h"

namespace catnook {
namespace {

// Windows fade in from a clear alpha group: here they are shown at once.
void ShowFaded(engine::GameObject& o) {
    if (auto* group = o.GetComponent<engine::AlphaGroup>()) group->SetAlpha(1);
    for (engine::GameObject* child : o.Children()) ShowFaded(*child);
}

struct Screen {
    int width;
    int height;
};

class LayoutTextSizeTest : public ::testing::TestWithParam<Screen> {};

// Every window of the game as its file lays it out, with the texts its file
// gives, on its own on the screen: at every text size each text stays in its
// box and on the screen. (Texts the game shows one at a time are all shown
// here; the game scene's windows are checked for overlaps as they are shown.)
TEST_P(LayoutTextSizeTest, EveryAuthoredTextFitsItsBoxAtEveryTextSize) {
    engine::Harness harness(engine::Harness::Pixels::None, GetParam().width, GetParam().height);
    harness.LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
    const WindowLayouts layouts = testing_support::ShippedLayouts(harness.Sprites());
    harness.AddScene("Empty", [](engine::SceneLoad&) {});
    engine::World& world = harness.Load("Empty");
    for (const auto& [file, layout] : layouts.All()) {
        const WindowLayout window = layout.Instantiate(world);
        window.Root().SetActive(true);
        ShowFaded(window.Root());
        for (int percent : TextSize::kChoices) {
            SCOPED_TRACE(file + " at " + std::to_string(percent) + " %");
            world.Canvas().SetTextScale(static_cast<float>(percent) / 100.0f);
            harness.Frames(1);
            const auto faults = testing_support::TextFaults(world, window.Root(), false);
            EXPECT_TRUE(faults.empty()) << testing_support::Listed(faults);
        }
        world.Destroy(&window.Root());
        harness.Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTextSizeTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}, Screen{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace catnook
