/*
 * Stands in for an ads network and leaves the timing to the test, which sets the ready flags by
 * hand and later ends the ad itself. Showing a video or an interstitial clears its ready flag and
 * keeps the caller's callback until EndVideo or CloseInterstitial runs it. Banners have no
 * callback and are tracked by two flags alone.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/menus/AdNetwork.h"

namespace testing_support {

// An ads network whose ads stay on screen until the test ends them.
class FakeAdNetwork : public catnook::AdNetwork {
public:
    explicit FakeAdNetwork(std::string name) : name_(std::move(name)) {}

    bool videoReady = false;
    bool interstitialReady = false;
    bool hasBanner = false;
    bool bannerShown = false;
    // Everything asked of it, in order, each call prefixed by the network's name.
    std::vector<std::string>* calls = nullptr;

    bool IsRewardedVideoReady() const override { return videoReady; }
    void RequestRewardedVideo() override { Note("RequestRewardedVideo"); }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override {
        Note("ShowRewardedVideo");
        videoReady = false;
        video_ = std::move(onResult);
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void RequestInterstitial() override { Note("RequestInterstitial"); }
    void ShowInterstitial(std::function<void()> onClosed) override {
        Note("ShowInterstitial");
        interstitialReady = false;
        interstitial_ = std::move(onClosed);
    }
    bool HasBanner() const override { return hasBanner; }
    void RequestBanner(catnook::BannerType type) override {
        Note(type == catnook::BannerType::SmartBanner ? "RequestBanner Smart" : "RequestBanner");
        // A requested banner is there at once, while requesting a video or an interstitial leaves
        // its ready flag alone.
        hasBanner = bannerShown = true;
    }
    void ShowBanner() override {
        Note("ShowBanner");
        bannerShown = true;
    }
    void HideBanner() override {
        Note("HideBanner");
        bannerShown = false;
    }
    bool IsBannerShown() const override { return bannerShown; }

    // The video on screen ends: watched to the end or not.
    void EndVideo(bool toTheEnd) { std::exchange(video_, nullptr)(toTheEnd); }
    // The member is emptied before the callback runs, so the callback may show another ad and its
    // new callback is kept. With no ad on screen the call throws std::bad_function_call.
    void CloseInterstitial() { std::exchange(interstitial_, nullptr)(); }
    bool VideoOnScreen() const { return static_cast<bool>(video_); }

private:
    void Note(const std::string& call) {
        if (calls) calls->push_back(name_ + " " + call);
    }

    std::string name_;
    std::function<void(bool)> video_;
    std::function<void()> interstitial_;
};

}  // namespace testing_support
