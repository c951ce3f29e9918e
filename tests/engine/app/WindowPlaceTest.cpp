/*
 * Checks where a saved window rectangle lands on the displays present now: left alone while enough
 * of it can be reached, otherwise moved, and shrunk if need be.
 */
#include "engine/app/WindowPlace.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowPlace, AWindowComesBackOntoADisplayItCanBeGrabbedOn) {
    // A laptop screen with a bigger one to its right, their tops level.
    const std::vector<ScreenBox> two = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    struct Case {
        const char* name;
        ScreenBox saved;
        std::vector<ScreenBox> displays;
        ScreenBox placed;
    };
    // A window at x 4440 shows only 40 pixels before the right edge at 4480, so it is centred on
    // the first display: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180. One of 2400x1300 is
    // cut to 1920x1080 first. A title bar above the top moves down only, keeping its x, and an
    // empty display list changes nothing.
    const Case cases[] = {
        {"inside the first display", {100, 80, 1280, 720}, two, {100, 80, 1280, 720}},
        {"on the second display", {2200, 300, 1280, 720}, two, {2200, 300, 1280, 720}},
        {"across both", {1500, 200, 1280, 720}, two, {1500, 200, 1280, 720}},
        {"partly off the right edge", {3800, 100, 1280, 720}, two, {3800, 100, 1280, 720}},
        {"title bar above the top", {100, -300, 1280, 720}, two, {100, 0, 1280, 720}},
        {"a sliver left", {4440, 100, 1280, 720}, two, {320, 180, 1280, 720}},
        {"on a display since unplugged", {2200, 300, 1280, 720}, {{0, 0, 1920, 1080}}, {320, 180, 1280, 720}},
        {"bigger than what is left", {2200, 300, 2400, 1300}, {{0, 0, 1920, 1080}}, {0, 0, 1920, 1080}},
        {"a display left of the first", {-1500, 200, 1280, 720}, {{0, 0, 1920, 1080}, {-1920, 0, 1920, 1080}},
         {-1500, 200, 1280, 720}},
        {"no displays known", {9000, 9000, 800, 600}, {}, {9000, 9000, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenBox placed = OntoDisplays(c.saved, c.displays);
        EXPECT_EQ(placed, c.placed) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
    }
}

}  // namespace
}  // namespace engine
