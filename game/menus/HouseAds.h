#pragma once

#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"
#include "game/menus/AdNetwork.h"
#include "game/menus/HouseAdsSettings.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// Our own ads network, standing in for the phones' networks on the
// desktop: a full-screen "video" that counts down and pays only when it
// ran to the end (its close button skips it), a full-screen ad that closes
// by itself or earlier by the button, and a banner strip along the bottom
// of the screen. A new ad "loads" loadSeconds after one was shown or asked
// for. The Set...Ready switches say whether the network has ads at all, so
// tests (and a scripted run) can play "no video ready".
class HouseAds : public engine::Behaviour, public AdNetwork {
public:
    // Width of a fixed banner; a smart banner spans the screen.
    static constexpr float kBannerWidth = 640;

    // The title of the game's own advert, played while the ads are in test mode.
    static constexpr const char* kHouseAdvertTitle = "Catnook - a cosy home for every cat";

    HouseAds(HouseAdsSettings settings, bool isTestAds);

    // ui/house_ads.json.
    engine::GameObject* adVideo = nullptr;
    engine::GameObject* adBanner = nullptr;
    engine::GameObject* adStar = nullptr;
    engine::ui::Text* adTitleTxt = nullptr;
    engine::ui::Text* adTimeTxt = nullptr;
    engine::ui::Button* adCloseBtn = nullptr;
    void Bind(const WindowLayout& layout);

    // Ready at once, and every later load succeeds (true), or nothing
    // ready and every load fails (false).
    void SetRewardedVideoReady(bool ready);
    void SetInterstitialReady(bool ready);

    bool IsRewardedVideoReady() const override { return videoReady_; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(std::function<void(bool rewarded)> onResult) override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void RequestInterstitial() override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    bool HasBanner() const override { return hasBanner_; }
    void RequestBanner(BannerType type) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override;

protected:
    void Awake() override;

private:
    enum class Showing { None, Video, Interstitial };

    void Play(Showing kind, float seconds);
    void ShowSecondsLeft(int seconds);
    // The ad goes away: watched to the end, or closed before.
    void Finish(bool toTheEnd);
    void Load(bool& ready, bool fill, engine::TweenHandle& load);

    const HouseAdsSettings settings_;
    const bool isTestAds_;
    bool videoReady_ = true;
    bool videoFill_ = true;
    bool interstitialReady_ = true;
    bool interstitialFill_ = true;
    bool hasBanner_ = false;
    Showing showing_ = Showing::None;
    std::function<void(bool)> onVideo_;
    std::function<void()> onClosed_;
    engine::TweenHandle countdown_;
    engine::TweenHandle starTween_;
    engine::TweenHandle videoLoad_;
    engine::TweenHandle interstitialLoad_;
};

}  // namespace catnook
