#pragma once

namespace catnook {

// Our own ads network's timings, in seconds of real time.
struct HouseAdsSettings {
    // How long a rewarded video plays before it pays.
    float videoSeconds = 5;
    // How long a full-screen ad stays before it closes by itself.
    float interstitialSeconds = 3;
    // How long a new ad takes to load after one was shown or asked for.
    float loadSeconds = 1;
};

}  // namespace catnook
