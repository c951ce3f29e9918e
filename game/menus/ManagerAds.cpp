/*
 * Decides when ads may be shown and passes the requests on to the networks. A rewarded video comes
 * from the first network that has one, while full-screen ads and banners come from the primary
 * only. Both full-screen kinds are wrapped in BeforeFullScreenAd and AfterFullScreenAd, which hide
 * and restore the banner and start the pause before the next full-screen ad. The caller's callback
 * waits in a member while the ad runs.
 */
#include "game/menus/ManagerAds.h"

#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ui/UI.h"

namespace catnook {

// A network switched off in the settings is kept as nullptr, so the null checks below also serve
// as the on/off switch. The switches are read from the member, because the parameter has been
// moved from.
ManagerAds::ManagerAds(AdsSettings adsSettings, AdNetwork* primary, AdNetwork* second)
    : settings(std::move(adsSettings)),
      primary_(this->settings.isUsingPrimaryAds ? primary : nullptr),
      second_(this->settings.isUsingSecondAds ? second : nullptr) {
    Publish();
}

void ManagerAds::Start() {
    if (settings.isStartBanner) ShowBanner();
    // Through Ins, not this: the interface may outlive this object.
    if (UI::ins) {
        UI::ins->onCloseMiniGame.AddListener([] {
            if (Ins) Ins->HideBanner();
        });
    }
}

// The primary is asked first; the second is used only when the primary has no video ready.
AdNetwork* ManagerAds::RewardedVideoNetwork() const {
    for (AdNetwork* network : {primary_, second_})
        if (network && network->IsRewardedVideoReady()) return network;
    return nullptr;
}

void ManagerAds::ShowRewardedVideo(std::function<void(bool)> callback) {
    if (showingFullScreen_) return;
    AdNetwork* network = RewardedVideoNetwork();
    if (!network) {
        engine::Log::Info("Ads: no rewarded video ready");
        // Each failed call asks the networks to load, up to maxRetryCount in a row: with 3, a
        // fourth call asks for nothing. Showing a video resets the count. The callback is not
        // called on this path.
        if (currentRetryRewardedVideo < settings.maxRetryCount) {
            ++currentRetryRewardedVideo;
            for (AdNetwork* n : {primary_, second_})
                if (n) n->RequestRewardedVideo();
        }
        return;
    }
    currentRetryRewardedVideo = 0;
    OnCompleteMethod = std::move(callback);
    BeforeFullScreenAd();
    network->ShowRewardedVideo([this](bool rewarded) {
        // Taken out first: the callback may ask for the next video.
        auto onComplete = std::exchange(OnCompleteMethod, nullptr);
        AfterFullScreenAd();
        if (onComplete) onComplete(rewarded);
    });
}

// Passes onClosed on whether or not an ad is shown, so the game can continue from it: at once
// while ads are held back or one is showing, on the next frame when none is ready, otherwise after
// the ad closes.
void ManagerAds::ShowInterstitial(std::function<void()> onClosed) {
    if (!isCanShowFull || showingFullScreen_) {
        if (onClosed) onClosed();
        return;
    }
    if (!primary_ || !primary_->IsInterstitialReady()) {
        if (primary_) primary_->RequestInterstitial();
        StartRoutine(RunNextFrame(std::move(onClosed)));
        return;
    }
    OnInterstitialClosed = std::move(onClosed);
    BeforeFullScreenAd();
    primary_->ShowInterstitial([this] {
        auto closed = std::exchange(OnInterstitialClosed, nullptr);
        AfterFullScreenAd();
        // Drops a reload still waiting from an earlier ad, so only the latest one is pending.
        reloadFullTween_.Kill();
        reloadFullTween_ = GetWorld().Tweens().DelayedCall(
            settings.timeToReshowFull, [this] { if (primary_) primary_->RequestInterstitial(); }, true)
            .LinkTo(Object());
        if (closed) closed();
    });
}

void ManagerAds::BeforeFullScreenAd() {
    showingFullScreen_ = true;
    // Hides the banner on the network itself. This class's HideBanner would also clear
    // isCanShowBanner, and the banner would not return after the ad.
    if (primary_ && primary_->IsBannerShown()) primary_->HideBanner();
}

void ManagerAds::AfterFullScreenAd() {
    showingFullScreen_ = false;
    isCanShowFull = false;
    // Each ad restarts the pause, rewarded videos included. With 30 seconds, an ad closing at 0
    // and a video closing at 20 hold full-screen ads back until 50; the old timer would have ended
    // the pause at 30.
    holdFullTween_.Kill();
    holdFullTween_ = GetWorld()
                         .Tweens()
                         .DelayedCall(settings.timeToAutoShow, [this] { isCanShowFull = true; }, true)
                         .LinkTo(Object());
    if (settings.isAutoShowBannerAfterCloseAds && isCanShowBanner && primary_ && primary_->HasBanner())
        primary_->ShowBanner();
}

// The action is taken by value so that it lives in the routine across the wait.
engine::Routine ManagerAds::RunNextFrame(std::function<void()> action) {
    co_await engine::NextFrame();
    if (action) action();
}

void ManagerAds::ShowBanner() {
    // The wish is recorded even while a full-screen ad covers the screen, and AfterFullScreenAd
    // reads it when the ad closes.
    isCanShowBanner = true;
    if (!primary_ || showingFullScreen_) return;
    if (!primary_->HasBanner()) {
        primary_->RequestBanner(settings.bannerType);
        bannerLoaded = primary_->HasBanner();
        return;
    }
    primary_->ShowBanner();
}

void ManagerAds::HideBanner() {
    // Cleared even when no banner is showing, so one hidden by a full-screen ad does not come back
    // after it.
    isCanShowBanner = false;
    if (primary_ && primary_->IsBannerShown()) primary_->HideBanner();
}

void ManagerAds::RateApp() const { engine::Log::Info("Ads: open the store page of app " + settings.ID_APP); }

void ManagerAds::MoreGame() const {
    engine::Log::Info("Ads: open the store page of developer " + settings.ID_MORE);
}

}  // namespace catnook
