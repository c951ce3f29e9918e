#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/automation/Harness.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/ContentReader.h"
#include "game/content/ContentReferences.h"
#include "game/pets/PetContentLoader.h"
#include "game/scene/CheckedContent.h"
#include "game/menus/UIMenu.h"
#include "game/pets/CatPoses.h"
#include "game/ui/IPopup.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/scene/InterfaceBuilder.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/shop/UIMine.h"
#include "game/ui/UIPopup.h"
#include "support/RecordingAudio.h"
#include "support/RecordingController.h"
#include "support/ShippedLayouts.h"
#include "support/TestGame.h"

namespace testing_support {

inline std::string AreaName(catnook::AreaType a) {
    static const char* names[] = {"Main", "FoodFloor", "Garden", "Rooftop", "Bedroom"};
    return names[static_cast<int>(a)];
}

// A game manager and the interface in a running scene, with every call the
// interface makes into the rest of the game written to `calls`, and the
// start-up cover already gone (the scene has run past HiddenOnStart). The
// sounds go to a recording audio manager; every area the interface opens
// has `house` for its controller, whose map calls are written down too.
class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() {
        harness.AddScene("Frame", [this](engine::SceneLoad& load) {
            ui = &catnook::BuildInterface(load.GetWorld(), layouts, &Catalogue());
            catnook::UICatFoodPopup::Install(*ui, layouts.Get("ui/catfood.json"), foods);
            ui->OnStart(catnook::AreaType::Main);
            ui->onOpen.AddListener([this](catnook::AreaType a) {
                calls.push_back("SetController " + AreaName(a));
                UseHouse();
            });
            // As the people and the ads do.
            ui->onShowMiniGame.AddListener([this] { calls.push_back("HiddenHuman"); });
            ui->onCloseMiniGame.AddListener([this] { calls.push_back("OnShowHuman"); });
            ui->onCloseMiniGame.AddListener([this] { calls.push_back("HideBanner"); });
        });
        harness.Load("Frame");
        harness.Advance(0.25);
        ui->FadeOnStart();
        harness.Advance(0.35);
        UseHouse();
        calls.clear();
    }

    // The current area's controller is `house`.
    void UseHouse() {
        if (catnook::GameManager::ins) catnook::GameManager::ins->controller = house;
    }

    static std::string SoundName(catnook::ClipType c) {
        return c == catnook::ClipType::Click    ? "sound Click"
               : c == catnook::ClipType::Reward ? "sound Reward"
                                                : "sound " + std::to_string(static_cast<int>(c));
    }

    // An area that writes its map calls to `calls`.
    class MapRecorder : public RecordingController {
    public:
        explicit MapRecorder(std::vector<std::string>& into) : into_(into) {}
        void HiddenMap() override { into_.push_back("HiddenMap"); }
        void ShowMap() override { into_.push_back("ShowMap"); }

    private:
        std::vector<std::string>& into_;
    };

    // The game's own content, read once for all tests.
    static const catnook::GameContent& Catalogue() {
        static const catnook::CheckedContent content =
            catnook::CheckedContent::Load(CATNOOK_SOURCE_CONTENT_DIR, catnook::CatSeatPoseNames());
        return content.content;
    }

    catnook::UIPopup& popup() { return *ui->popup; }
    catnook::UIGeneral& general() { return *ui->general; }
    float PanelAlpha() { return popup().panel->Alpha(); }
    static float GroupAlpha(const catnook::IPopup* p) { return p->group->Alpha(); }
    static bool Shown(const catnook::IPopup* p) { return p->Object().ActiveInHierarchy(); }
    bool FlashShown() { return ui->flashIm->Object().ActiveInHierarchy(); }
    float FlashAlpha() { return ui->flashIm->Alpha(); }
    // Shows the heads-up display, as the game does once the player has a character.
    void ShowHud() { general().Object().SetActive(true); }
    // The interface took the last tap (the house tap handler leaves it alone).
    bool TapStayedInInterface() { return harness.GetWorld().Canvas().SelectedObject() != nullptr; }

    static std::filesystem::path ContentDir() { return CATNOOK_SOURCE_CONTENT_DIR; }
    catnook::ContentReferences References() {
        return catnook::ContentReferences::FromLibrary(harness.Sprites(), {});
    }

    // Declared first: "now" is pinned before the scene exists and the
    // manager and the sound outlive the interface that reads them.
    TestGame game;
    std::vector<std::string> calls;
    engine::AudioDevice audioDevice;
    RecordingAudio audio{audioDevice, [this](std::optional<catnook::ClipType> clip) {
                             calls.push_back(clip ? SoundName(*clip) : "PlayHomeMusic");
                         }};
    MapRecorder map{calls};
    catnook::IController* house = &map;
    engine::Harness harness;
    // The windows built from layouts, and what they show.
    catnook::CatFoodData foods = [this] {
        harness.LoadArt(ContentDir() / "art");
        const catnook::ContentReferences references = References();
        return catnook::ReadCatFoodData(catnook::ContentReader(ContentDir(), "pets/foods.json", references));
    }();
    catnook::WindowLayouts layouts = ShippedLayouts(harness.Sprites());
    catnook::UI* ui = nullptr;
};

}  // namespace testing_support
