#pragma once

#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/menus/AdNetwork.h"
#include "game/menus/AdsSettings.h"

namespace catnook {

// The one door to the ads networks: banner, full-screen ads and rewarded
// videos. Rewarded videos come from the first network that has one ready
// (the primary, then the second); the primary also serves the banner and
// the full-screen ads. Published in `Ins` while it lives. Leaving a
// minigame takes the banner away.
class ManagerAds : public engine::Behaviour, public engine::SceneSingleton<ManagerAds> {
public:
    // The game's design names it `Ins`.
    static inline ManagerAds*& Ins = engine::SceneSingleton<ManagerAds>::ins;

    // The networks must outlive this object; either may be null (not used).
    ManagerAds(AdsSettings settings, AdNetwork* primary, AdNetwork* second = nullptr);

    const AdsSettings settings;

    // The rewarded video being watched: its callback, run once.
    std::function<void(bool)> OnCompleteMethod;
    // The full-screen ad on screen: what runs when it closes.
    std::function<void()> OnInterstitialClosed;
    // Full-screen ads are allowed now (not within timeToAutoShow of the last one).
    bool isCanShowFull = true;
    // The banner is wanted on screen (the menu is open).
    bool isCanShowBanner = false;
    bool bannerLoaded = false;
    int currentRetryRewardedVideo = 0;

    // Remembers the callback and shows a rewarded video: callback(true)
    // when it was watched to the end, (false) when closed before. With no
    // video ready anywhere nothing shows and the callback is never called
    // (a new video is asked for, up to maxRetryCount times in a row). A
    // call while a video plays is ignored.
    void ShowRewardedVideo(std::function<void(bool)> callback);
    // Shows a ready full-screen ad and runs onClosed when it closes. None
    // ready: onClosed on the next frame. Not allowed now: onClosed at once.
    void ShowInterstitial(std::function<void()> onClosed);
    // Shows the banner; the first call asks the network to make one.
    void ShowBanner();
    // Hides the banner when one is shown.
    void HideBanner();
    // The desktop has no app store: both only log what they would open.
    void RateApp() const;
    void MoreGame() const;

    bool IsShowingFullScreenAd() const { return showingFullScreen_; }

protected:
    // Shows the first banner when the settings say so, and listens for the
    // end of minigames.
    void Start() override;

private:
    AdNetwork* RewardedVideoNetwork() const;
    // A full-screen ad (video or not) closed: hold the next ones back and
    // bring the banner back when it was up.
    void AfterFullScreenAd();
    void BeforeFullScreenAd();
    engine::Routine RunNextFrame(std::function<void()> action);

    AdNetwork* primary_;
    AdNetwork* second_;
    bool showingFullScreen_ = false;
    engine::TweenHandle holdFullTween_;
    engine::TweenHandle reloadFullTween_;
};

}  // namespace catnook
