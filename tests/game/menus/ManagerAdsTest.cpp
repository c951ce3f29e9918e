/*
 * Checks how ManagerAds picks between two ad networks, limits repeated loads, keeps full-screen
 * ads apart in time and moves the banner out of their way. Both fake networks and the interstitial
 * callback write to one shared calls list, so a single comparison covers what was asked, of whom
 * and in which order. A test calls Start first, because ads is null until the scene is loaded. It
 * then sets the ready flags on the fakes, asks through ads, and ends an ad by hand with EndVideo
 * or CloseInterstitial.
 */
#include "game/menus/ManagerAds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/Harness.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/menus/FakeAdNetwork.h"
#include "support/BareInterface.h"

namespace catnook {
namespace {

using testing_support::FakeAdNetwork;
using Calls = std::vector<std::string>;

// The fakes and the calls list are declared before harness and so are destroyed after it. The
// order matters: the ManagerAds in the harness's scene works through pointers to the fakes, and
// the fakes write to calls.
class ManagerAdsTest : public ::testing::Test {
protected:
    // withInterface: the scene has the interface too, made first.
    void Start(AdsSettings settings = Settings(), bool withInterface = false) {
        // Set before the scene loads, as a banner can already be requested during the start.
        primary.calls = second.calls = &calls;
        harness.AddScene("Ads", [this, settings, withInterface](engine::SceneLoad& load) {
            if (withInterface) frame.emplace(load.GetWorld());
            ads = load.GetWorld().CreateObject("ManagerAds")->AddComponent<ManagerAds>(settings, &primary, &second);
        });
        harness.Load("Ads");
        // Moves the requests made during the start aside and leaves calls empty, so the tests list
        // only what they cause themselves.
        startCalls = std::exchange(calls, {});
    }
    // Both networks are in use with these settings, with a 10 second gap after a full-screen ad
    // and at most 2 load tries in a row. The tests' waits and counts are worked out from these
    // numbers.
    static AdsSettings Settings() {
        AdsSettings settings;
        settings.isUsingSecondAds = true;
        settings.timeToAutoShow = 10;
        settings.maxRetryCount = 2;
        return settings;
    }
    // Asks for a video and notes what its callback got, if it ran.
    void AskVideo() {
        ads->ShowRewardedVideo([this](bool rewarded) {
            ++callbacks;
            result = rewarded;
        });
    }
    // The callback writes into the same list as the networks, which shows whether it ran before or
    // after a request.
    void AskInterstitial() {
        ads->ShowInterstitial([this] { calls.push_back("onClosed"); });
    }

    Calls calls;
    // What the networks were asked while the scene started.
    Calls startCalls;
    FakeAdNetwork primary{"primary"};
    FakeAdNetwork second{"second"};
    engine::Harness harness;
    std::optional<testing_support::BareInterface> frame;
    ManagerAds* ads = nullptr;
    int callbacks = 0;
    // Empty until the callback runs, so a false answer differs from no answer.
    std::optional<bool> result;
};

struct VideoCase {
    const char* name;
    bool primaryReady;
    bool secondReady;
    // The network that shows the video; none when no video is ready.
    const char* shownBy;
};

class RewardedVideoSourceTest : public ManagerAdsTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoSourceTest, ComesFromTheFirstNetworkWithAVideoReady) {
    Start();
    primary.videoReady = GetParam().primaryReady;
    second.videoReady = GetParam().secondReady;
    AskVideo();
    // With no video ready both networks are asked to load, the primary first. The callback is not
    // kept either, so a video that becomes ready later cannot answer this old request.
    if (!GetParam().shownBy) {
        EXPECT_EQ(calls, (Calls{"primary RequestRewardedVideo", "second RequestRewardedVideo"}));
        EXPECT_FALSE(ads->OnCompleteMethod);
        harness.Advance(1);
        EXPECT_EQ(callbacks, 0) << "no video: the callback is never called";
        return;
    }
    EXPECT_EQ(calls, (Calls{std::string(GetParam().shownBy) + " ShowRewardedVideo"}));
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    EXPECT_EQ(callbacks, 0);
    // The video has to be ended on the network that shows it, as the other one has none running.
    FakeAdNetwork& shown = std::string(GetParam().shownBy) == "primary" ? primary : second;
    shown.EndVideo(true);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(result, true);
}

INSTANTIATE_TEST_SUITE_P(Networks, RewardedVideoSourceTest,
                         ::testing::Values(VideoCase{"BothReady", true, true, "primary"},
                                           VideoCase{"OnlyPrimary", true, false, "primary"},
                                           VideoCase{"OnlySecond", false, true, "second"},
                                           VideoCase{"NoneReady", false, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerAdsTest, AVideoClosedBeforeItsEndGivesFalseOnce) {
    Start();
    primary.videoReady = true;
    AskVideo();
    primary.EndVideo(false);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(ads->OnCompleteMethod) << "the callback is forgotten once it ran";
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
}

TEST_F(ManagerAdsTest, ASecondRequestWhileAVideoPlaysIsIgnored) {
    Start();
    // Both are ready, so the second network could serve the new request if the playing video did
    // not block it.
    primary.videoReady = second.videoReady = true;
    AskVideo();
    int secondCallback = 0;
    ads->ShowRewardedVideo([&](bool) { ++secondCallback; });
    EXPECT_EQ(calls, (Calls{"primary ShowRewardedVideo"}));
    primary.EndVideo(true);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(secondCallback, 0);
}

TEST_F(ManagerAdsTest, LoadsAreAskedForOnlyUpToTheRetryCountInARow) {
    Start();
    // With a maximum of 2, the first two asks each reach both networks, 2 x 2 = 4 entries, and the
    // third and fourth add nothing.
    for (int i = 0; i < 4; ++i) AskVideo();
    EXPECT_EQ(calls.size(), 4u) << "two tries, each asking both networks";
    primary.videoReady = true;
    AskVideo();
    EXPECT_EQ(ads->currentRetryRewardedVideo, 0) << "a shown video starts the count again";
}

TEST_F(ManagerAdsTest, AReadyInterstitialRunsOnClosedWhenItCloses) {
    Start();
    primary.interstitialReady = true;
    AskInterstitial();
    EXPECT_EQ(calls, (Calls{"primary ShowInterstitial"}));
    harness.Advance(0.5);
    primary.CloseInterstitial();
    EXPECT_EQ(calls.back(), "onClosed");
}

TEST_F(ManagerAdsTest, WithNoInterstitialReadyOnClosedRunsOnTheNextFrame) {
    Start();
    AskInterstitial();
    // Only the primary network is asked for an interstitial, although the second is switched on
    // too.
    EXPECT_EQ(calls, (Calls{"primary RequestInterstitial"})) << "not yet";
    harness.Frames(1);
    EXPECT_EQ(calls, (Calls{"primary RequestInterstitial", "onClosed"}));
    // Further frames would show a callback that stayed queued and ran again.
    harness.Frames(3);
    EXPECT_EQ(calls.size(), 2u) << "once";
}

TEST_F(ManagerAdsTest, AfterAFullScreenAdTheNextIsHeldBackForTimeToAutoShow) {
    Start();
    primary.interstitialReady = true;
    AskInterstitial();
    primary.CloseInterstitial();
    calls.clear();
    // An ad is ready again, so only the waiting time can hold the next one back.
    primary.interstitialReady = true;

    EXPECT_FALSE(ads->isCanShowFull);
    AskInterstitial();
    EXPECT_EQ(calls, (Calls{"onClosed"})) << "blocked: onClosed at once, nothing shown";

    // 9.5 of the 10 seconds have passed, so the ad is still blocked.
    harness.Advance(9.5);
    calls.clear();
    AskInterstitial();
    EXPECT_EQ(calls, (Calls{"onClosed"}));

    // Now 10.5 seconds have passed since the ad closed. That it shows also proves that the blocked
    // ask at 9.5 seconds did not start the wait anew.
    harness.Advance(1);
    calls.clear();
    AskInterstitial();
    EXPECT_EQ(calls, (Calls{"primary ShowInterstitial"}));
}

TEST_F(ManagerAdsTest, ARewardedVideoAlsoHoldsFullScreenAdsBack) {
    Start();
    primary.videoReady = primary.interstitialReady = true;
    AskVideo();
    primary.EndVideo(true);
    calls.clear();
    // An interstitial is ready, yet onClosed runs at once: the end of a video starts the same wait
    // as the end of an interstitial.
    AskInterstitial();
    EXPECT_EQ(calls, (Calls{"onClosed"}));
}

TEST_F(ManagerAdsTest, TheBannerIsMadeOnceShownHiddenAndBackAfterAFullScreenAd) {
    Start();
    ads->ShowBanner();
    EXPECT_EQ(calls, (Calls{"primary RequestBanner Smart"}));
    EXPECT_TRUE(ads->bannerLoaded);
    ads->HideBanner();
    // The second hide reaches no network, because the banner is already hidden.
    ads->HideBanner();
    ads->ShowBanner();
    EXPECT_EQ(calls, (Calls{"primary RequestBanner Smart", "primary HideBanner", "primary ShowBanner"}))
        << "hidden only when shown; made only once";

    calls.clear();
    primary.videoReady = true;
    AskVideo();
    EXPECT_FALSE(primary.bannerShown) << "a full-screen ad covers no banner";
    primary.EndVideo(true);
    EXPECT_TRUE(primary.bannerShown);
    // The banner goes before the video starts and returns after it ends. It returns through
    // ShowBanner, not RequestBanner, since it was already made.
    EXPECT_EQ(calls, (Calls{"primary HideBanner", "primary ShowRewardedVideo", "primary ShowBanner"}));
}

TEST_F(ManagerAdsTest, TheBannerCanShowFromTheStart) {
    AdsSettings settings = Settings();
    settings.isStartBanner = true;
    settings.bannerType = BannerType::Banner;
    Start(settings);
    // The request falls into the scene's start, so it is found in startCalls and not in calls.
    EXPECT_EQ(startCalls, (Calls{"primary RequestBanner"}));
    EXPECT_TRUE(primary.bannerShown);
}

TEST_F(ManagerAdsTest, NetworksSwitchedOffAreNeverAsked) {
    AdsSettings settings = Settings();
    settings.isUsingPrimaryAds = false;
    settings.isUsingSecondAds = false;
    Start(settings);
    // Everything is ready, so only the switches can keep the networks from being asked. The
    // interstitial's callback still runs, while the video's does not.
    primary.videoReady = second.videoReady = primary.interstitialReady = true;
    AskVideo();
    ads->ShowBanner();
    AskInterstitial();
    harness.Frames(1);
    EXPECT_EQ(calls, (Calls{"onClosed"}));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(ManagerAdsTest, LeavingAMinigameTakesTheBannerAwayEvenAfterTheAdsAreGone) {
    // Needs the interface in the scene, as the news that a minigame closed comes from frame->ui.
    Start(Settings(), true);
    ads->ShowBanner();
    calls.clear();
    frame->ui.OnCloseMiniGame();
    EXPECT_EQ(calls, (Calls{"primary HideBanner"}));
    EXPECT_FALSE(ads->isCanShowBanner);

    // The destruction has taken effect after the next frame, and ads must not be used from there
    // on. The interface lives longer than the component, so its next OnCloseMiniGame must no
    // longer reach it.
    ads->Object().Destroy();
    harness.Frames(1);
    frame->ui.OnCloseMiniGame();  // nobody to ask any more
    EXPECT_EQ(calls, (Calls{"primary HideBanner"}));
}

TEST_F(ManagerAdsTest, IsPublishedWhileItLives) {
    Start();
    EXPECT_EQ(ManagerAds::Ins, ads);
    ads->Object().Destroy();
    // Ins is cleared with the component, so code that asks for it later finds null and not a dead
    // object.
    harness.Frames(1);
    EXPECT_EQ(ManagerAds::Ins, nullptr);
}

}  // namespace
}  // namespace catnook
