#include "game/menus/HouseAds.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

HouseAds::HouseAds(HouseAdsSettings settings, bool isTestAds) : settings_(settings), isTestAds_(isTestAds) {}

void HouseAds::Bind(const WindowLayout& layout) {
    adVideo = &layout.BindObject("adVideo");
    adBanner = &layout.BindObject("adBanner");
    adStar = &layout.BindObject("adStar");
    adTitleTxt = &layout.Bind<engine::ui::Text>("adTitleTxt");
    adTimeTxt = &layout.Bind<engine::ui::Text>("adTimeTxt");
    adCloseBtn = &layout.Bind<engine::ui::Button>("adCloseBtn");
}

void HouseAds::Awake() {
    adCloseBtn->AddListener([this] { Finish(false); });
}

void HouseAds::SetRewardedVideoReady(bool ready) {
    // A load still running would set the flag to true later and undo a switch to false.
    videoLoad_.Kill();
    videoReady_ = videoFill_ = ready;
}

void HouseAds::SetInterstitialReady(bool ready) {
    interstitialLoad_.Kill();
    interstitialReady_ = interstitialFill_ = ready;
}

// Does nothing when an ad is ready, the network has no ads, or a load is running, so repeated
// requests do not restart the wait. `ready` must be a member of this object, since the delayed
// call writes to it later.
void HouseAds::Load(bool& ready, bool fill, engine::TweenHandle& load) {
    if (ready || !fill || load.IsActive()) return;
    load = GetWorld().Tweens().DelayedCall(settings_.loadSeconds, [&ready] { ready = true; }, true).LinkTo(Object());
}

void HouseAds::RequestRewardedVideo() { Load(videoReady_, videoFill_, videoLoad_); }

void HouseAds::RequestInterstitial() { Load(interstitialReady_, interstitialFill_, interstitialLoad_); }

void HouseAds::ShowRewardedVideo(std::function<void(bool)> onResult) {
    // A refused call drops onResult without calling it, so callers check IsRewardedVideoReady
    // first.
    if (!videoReady_ || showing_ != Showing::None) return;
    videoReady_ = false;
    onVideo_ = std::move(onResult);
    Play(Showing::Video, settings_.videoSeconds);
}

void HouseAds::ShowInterstitial(std::function<void()> onClosed) {
    if (!interstitialReady_ || showing_ != Showing::None) return;
    interstitialReady_ = false;
    onClosed_ = std::move(onClosed);
    Play(Showing::Interstitial, settings_.interstitialSeconds);
}

void HouseAds::Play(Showing kind, float seconds) {
    // Set before the texts are made, because ShowSecondsLeft picks its wording from showing_.
    showing_ = kind;
    engine::Log::Info(kind == Showing::Video ? "House ads: rewarded video" : "House ads: full-screen ad");
    // Test ads play the game's own short advert; real ones are marked as ads.
    adTitleTxt->SetText(std::string(isTestAds_ ? kHouseAdvertTitle : "Ad") +
                        (kind == Showing::Video ? " - watch to the end for your reward" : ""));
    adVideo->SetActive(true);
    adVideo->SetAsLastSibling();
    engine::TweenManager& tweens = GetWorld().Tweens();
    // Rounded up, so a second stays on screen until it has fully passed: 4.2 left reads 5, and 0
    // appears only at the end.
    ShowSecondsLeft(static_cast<int>(std::ceil(seconds)));
    countdown_.Kill();
    countdown_ = tweens
                     .Number(seconds, 0, seconds,
                             [this](float left) { ShowSecondsLeft(static_cast<int>(std::ceil(left))); })
                     .SetEase(engine::Ease::Linear)
                     .SetUnscaled()
                     .LinkTo(Object())
                     .OnComplete([this] { Finish(true); });
    // The "video": a heart that hops across the screen while it plays.
    starTween_.Kill();
    // Killing the last pulse can leave the star at a scale between 1 and 1.35, so each ad starts
    // it from 1 again.
    adStar->SetLocalScale({1, 1});
    starTween_ = tweens.Scale(adStar, 1.35f, 0.5f).SetUnscaled().SetLoops(-1, engine::LoopType::Yoyo).LinkTo(*adStar);
}

void HouseAds::ShowSecondsLeft(int seconds) {
    const std::string left = std::to_string(seconds);
    adTimeTxt->SetText(showing_ == Showing::Video ? "Reward in " + left : "Closes in " + left);
}

// Ends the ad once: the first caller sets showing_ to None, and a later call returns at once.
// toTheEnd matters only for a video; a full-screen ad reports its closing either way.
void HouseAds::Finish(bool toTheEnd) {
    if (showing_ == Showing::None) return;
    const Showing was = std::exchange(showing_, Showing::None);
    countdown_.Kill();
    starTween_.Kill();
    adVideo->SetActive(false);
    if (was == Showing::Video) {
        // The callback is taken out of its member and the next load is asked for before it is
        // called, so it finds this object ready for another request.
        auto onResult = std::exchange(onVideo_, nullptr);
        RequestRewardedVideo();
        if (onResult) onResult(toTheEnd);
    } else {
        auto onClosed = std::exchange(onClosed_, nullptr);
        RequestInterstitial();
        if (onClosed) onClosed();
    }
}

void HouseAds::RequestBanner(BannerType type) {
    hasBanner_ = true;
    engine::ui::RectTransform* rect = adBanner->Rect();
    if (type == BannerType::SmartBanner) {
        // Anchored to both bottom corners, the strip takes its parent's width, and a size delta of
        // 0 adds nothing to it.
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetSizeDelta({0, rect->SizeDelta().y});
    } else {
        // Both anchors are the same bottom-centre point, so the size delta is the width itself,
        // 640. The height stays as the layout has it.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetSizeDelta({kBannerWidth, rect->SizeDelta().y});
    }
    ShowBanner();
}

void HouseAds::ShowBanner() {
    if (hasBanner_) adBanner->SetActive(true);
}

// hasBanner_ stays set, so ShowBanner can bring the same banner back without a new request.
void HouseAds::HideBanner() { adBanner->SetActive(false); }

bool HouseAds::IsBannerShown() const { return adBanner->ActiveSelf(); }

}  // namespace catnook
