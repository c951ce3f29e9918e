#pragma once

#include <functional>

#include "game/menus/BannerType.h"

namespace catnook {

// One ads network, as the ads facade asks things of it. Results arrive on
// the main thread, each at most once.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual bool IsRewardedVideoReady() const = 0;
    // Asks the network to load a rewarded video.
    virtual void RequestRewardedVideo() = 0;
    // Shows the ready video; onResult(true) once it has been watched to
    // the end, onResult(false) when it was closed before.
    virtual void ShowRewardedVideo(std::function<void(bool rewarded)> onResult) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void RequestInterstitial() = 0;
    // Shows the ready full-screen ad; onClosed when it goes away.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;

    virtual bool HasBanner() const = 0;
    // Makes the banner and shows it.
    virtual void RequestBanner(BannerType type) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
};

}  // namespace catnook
