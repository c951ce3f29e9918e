/*
 * Plays house ads in a running scene with 4 second videos and a 1 second load, and compares what
 * is on screen with what the callbacks report. ShowVideo adds to results on each callback and
 * keeps the answer in result, which stays empty until then, so "not called" and "called with
 * false" can be told apart. The tests move time forward past a countdown or a load, or tap the
 * close button, and then read both.
 */
#include "game/menus/HouseAds.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/RewardsFixture.h"

namespace catnook {
namespace {

class HouseAdsTest : public testing_support::RewardsFixture {
protected:
    HouseAds& network() { return *ads.houseAds; }
    void ShowVideo() {
        network().ShowRewardedVideo([this](bool rewarded) {
            ++results;
            result = rewarded;
        });
    }
    int results = 0;
    std::optional<bool> result;
};

TEST_F(HouseAdsTest, AVideoCountsDownAndPaysOnlyAtItsEnd) {
    ASSERT_TRUE(network().IsRewardedVideoReady());
    ShowVideo();
    EXPECT_TRUE(VideoOnScreen());
    EXPECT_FALSE(network().IsRewardedVideoReady());
    EXPECT_EQ(network().adTimeTxt->GetText(), "Reward in 4");
    EXPECT_EQ(network().adTitleTxt->GetText().rfind(HouseAds::kHouseAdvertTitle, 0), 0u)
        << "the game's own advert, not a placeholder: " << network().adTitleTxt->GetText();
    // After 1.5 of the 4 seconds 2.5 remain, and the text reads 3: a started second still counts
    // as a whole one.
    harness.Advance(1.5);
    EXPECT_EQ(network().adTimeTxt->GetText(), "Reward in 3");
    EXPECT_EQ(results, 0);
    // 1.5 + 2.6 = 4.1 seconds, just past the end of the video.
    harness.Advance(2.6);
    EXPECT_FALSE(VideoOnScreen());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(result, true);
}

TEST_F(HouseAdsTest, ClosingTheVideoEarlyPaysNothing) {
    ShowVideo();
    harness.Advance(1);
    harness.Tap("adCloseBtn");
    EXPECT_FALSE(VideoOnScreen());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(result, false);
    // Runs a full video length more; a countdown still alive would raise results to 2.
    harness.Advance(kVideoSeconds);
    EXPECT_EQ(results, 1) << "the countdown died with the video";
}

TEST_F(HouseAdsTest, TheVideoCoversTheWindowsBelowIt) {
    ShowVideo();
    TapThrough("menuBtn");
    EXPECT_FALSE(Shown(popup().menu)) << "the tap landed on the video";
    EXPECT_TRUE(TapStayedInInterface());
}

TEST_F(HouseAdsTest, ANewVideoLoadsAfterOneWasShown) {
    ShowVideo();
    WatchToTheEnd();
    EXPECT_FALSE(network().IsRewardedVideoReady());
    harness.Advance(kLoadSeconds + 0.1);
    EXPECT_TRUE(network().IsRewardedVideoReady());
}

TEST_F(HouseAdsTest, WithoutVideosNothingShowsAndLoadsFail) {
    network().SetRewardedVideoReady(false);
    ShowVideo();
    EXPECT_FALSE(VideoOnScreen());
    network().RequestRewardedVideo();
    harness.Advance(kLoadSeconds * 3);
    EXPECT_FALSE(network().IsRewardedVideoReady());
    EXPECT_EQ(results, 0);

    // Switching videos back on makes one ready at once, without waiting for a load.
    network().SetRewardedVideoReady(true);
    EXPECT_TRUE(network().IsRewardedVideoReady());
}

TEST_F(HouseAdsTest, AFullScreenAdClosesByItselfOrByTheButton) {
    int closed = 0;
    network().ShowInterstitial([&] { ++closed; });
    EXPECT_TRUE(VideoOnScreen());
    EXPECT_EQ(network().adTimeTxt->GetText(), "Closes in 3");
    harness.Advance(3.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(VideoOnScreen());

    // Gives the next ad its load time before it is asked for.
    harness.Advance(kLoadSeconds + 0.1);
    network().ShowInterstitial([&] { ++closed; });
    harness.Tap("adCloseBtn");
    EXPECT_EQ(closed, 2);
}

TEST_F(HouseAdsTest, TheBannerSpansTheScreenOrKeepsItsWidth) {
    network().RequestBanner(BannerType::Banner);
    EXPECT_TRUE(network().IsBannerShown());
    EXPECT_FLOAT_EQ(network().adBanner->Rect()->Size().x, HouseAds::kBannerWidth);
    network().HideBanner();
    EXPECT_FALSE(network().IsBannerShown());
    network().RequestBanner(BannerType::SmartBanner);
    EXPECT_FLOAT_EQ(network().adBanner->Rect()->Size().x, 1280);
}

}  // namespace
}  // namespace catnook
