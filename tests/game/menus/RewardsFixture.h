#pragma once

#include <string>

#include "engine/scene/SceneInspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/menus/Ads.h"
#include "game/menus/HouseAds.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/ServiceSettings.h"
#include "game/ui/InterfaceFixture.h"

namespace testing_support {

// The interface with our house ads over it and a new player's state: videos
// play for kVideoSeconds and a new one is ready kLoadSeconds later.
class RewardsFixture : public InterfaceFixture {
protected:
    static constexpr float kVideoSeconds = 4;
    static constexpr float kLoadSeconds = 1;

    RewardsFixture() {
        catnook::GameManager& restarted = game.Restart();
        restarted.onHeartChanged.AddListener([this](int) { general().UpdateLove(); });
        restarted.InitData();
        game.game().weatherData = &Catalogue().weatherData;
        catnook::ServiceSettings settings;
        settings.houseAds.videoSeconds = kVideoSeconds;
        settings.houseAds.loadSeconds = kLoadSeconds;
        settings.ads.ID_APP = "org.example.catnook";
        settings.ads.ID_MORE = "Example Makers";
        ads = catnook::BuildAds(harness.GetWorld(), layouts, settings);
        ShowHud();
    }

    int Hearts() { return game.game().PlayerHeart(); }
    bool VideoOnScreen() { return ads.houseAds->adVideo->ActiveInHierarchy(); }
    // Plays the video on screen to its end.
    void WatchToTheEnd() { harness.Advance(kVideoSeconds + 0.1); }
    std::string HeartCounter() { return general().loveTxt->GetText(); }
    // A tap where the control is on screen, whatever lies over it.
    void TapThrough(const std::string& name) {
        const engine::SceneInspector inspector(harness.GetWorld());
        harness.Do().TapScreen(inspector.ScreenRect(*harness.Find(name))->Center());
    }

    catnook::Ads ads;
};

}  // namespace testing_support
