/*
 * Checks which events a Lifecycle hands its listeners when calls repeat or come out of turn, and
 * that one listener leaving mid-call costs the others nothing.
 */
#include "engine/app/Lifecycle.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Lifecycle, PauseAndResumeAlternateAndQuitIsSentOnce) {
    Lifecycle lifecycle;
    std::vector<AppEvent> seen;
    lifecycle.Subscribe([&](AppEvent e) { seen.push_back(e); });

    lifecycle.Resume();  // not paused: nothing to resume
    lifecycle.Pause();
    lifecycle.Pause();
    lifecycle.Resume();
    lifecycle.Quit();
    lifecycle.Quit();
    lifecycle.Pause();  // nothing after quit
    EXPECT_EQ(seen, (std::vector<AppEvent>{AppEvent::Pause, AppEvent::Resume, AppEvent::Quit}));
}

TEST(Lifecycle, AListenerMayUnsubscribeWhileBeingTold) {
    Lifecycle lifecycle;
    int first = 0, second = 0;
    // Captured by reference, because Subscribe returns the id only after the lambda is made; a
    // copy would still hold 0.
    int id = 0;
    id = lifecycle.Subscribe([&](AppEvent) {
        ++first;
        lifecycle.Unsubscribe(id);
    });
    lifecycle.Subscribe([&](AppEvent) { ++second; });
    lifecycle.Pause();
    lifecycle.Resume();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace engine
