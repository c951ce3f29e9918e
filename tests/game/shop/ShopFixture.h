#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/automation/Harness.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/CheckedContent.h"
#include "game/menus/UIMenu.h"
#include "game/pets/CatPoses.h"
#include "game/scene/InterfaceBuilder.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/shop/catbox/UIBoxCatShop.h"
#include "game/scene/ShopWindows.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopRenovationItem.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UIShoppingTab.h"
#include "support/RecordingAudio.h"
#include "support/RecordingController.h"
#include "support/TestGame.h"

namespace testing_support {

// The interface with the real shop windows built from content/, the game's
// catalogue, a new player and one recording area per AreaType:
// the area switch of a flash makes that area current, so a test sees which
// area every call of the shop reached. Calls of the interface into the rest
// of the game go to `calls`.
class ShopFixture : public ::testing::Test {
protected:
    ShopFixture() {
        const std::filesystem::path contentDir(CATNOOK_SOURCE_CONTENT_DIR);
        harness.LoadArt(contentDir / "art");
        content = catnook::CheckedContent::Load(contentDir, catnook::CatSeatPoseNames()).content;
        game.game().InitData();
        harness.AddScene("Shop", [this](engine::SceneLoad& load) {
            engine::World& world = load.GetWorld();
            ui = &catnook::BuildInterface(world, content.layouts);
            catnook::BuildShopWindows(world, *ui, content);
            ui->OnStart(catnook::AreaType::Main);
            ui->onOpen.AddListener([this](catnook::AreaType a) {
                calls.push_back("SetController " + std::to_string(static_cast<int>(a)));
                UseArea(a);
            });
        });
        harness.Load("Shop");
        harness.Advance(0.25);
        ui->FadeOnStart();
        harness.Advance(0.35);
        ui->general->Object().SetActive(true);
        UseArea(player().areaType);
        calls.clear();
    }

    // The recording area of `a` is the current area's controller.
    void UseArea(catnook::AreaType a) { player().controller = &areas[static_cast<size_t>(a)]; }

    catnook::GameManager& player() { return game.game(); }
    catnook::UIPopup& popup() { return *ui->popup; }
    catnook::UIShoppingTab& tab() { return *catnook::UIPopup::As<catnook::UIShoppingTab>(popup().shoppingTab); }
    catnook::UIShoppingPopup& shop() { return *catnook::UIPopup::As<catnook::UIShoppingPopup>(popup().shoppingPopup); }
    catnook::UIEditMode& bar() { return *popup().editMode; }
    RecordingController& area(catnook::AreaType a) { return areas[static_cast<size_t>(a)]; }
    static bool Shown(const engine::Component* c) { return c->Object().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* o) { return o->ActiveInHierarchy(); }

    // Opens an area's shop from the shop tab and waits out its opening flash.
    void OpenShop(catnook::ShopTabType type) {
        tab().OnShow();
        harness.Advance(0.3);
        shop().OnShow(type);
        harness.Advance(1);
        calls.clear();
    }

    // The offers in the list, in order.
    template <class Item>
    std::vector<Item*> Offers() {
        std::vector<Item*> offers;
        for (engine::GameObject* o : harness.GetWorld().FindAllActive(std::is_same_v<Item, catnook::UIShopItem> ? "itemGo" : "renovationGo")) {
            if (auto* offer = o->GetComponent<Item>()) offers.push_back(offer);
        }
        return offers;
    }
    catnook::UIShopItem& Offer(catnook::AreaType a, int type, int index) {
        for (catnook::UIShopItem* offer : Offers<catnook::UIShopItem>())
            if (offer->Area() == a && offer->Type() == type && offer->Index() == index) return *offer;
        throw std::logic_error("no offer " + std::to_string(type) + "/" + std::to_string(index));
    }

    // The three outcomes of the edit bar, as the bar runs its handler lists.
    static void Run(const std::vector<catnook::UIEditMode::OnPutComplete>& handlers) {
        for (const auto& h : handlers) h();
    }
    void Confirm() { Run(bar().onPutComplete); }
    void KeepInStorage() {
        Run(bar().onPutMine);
        Run(bar().onPutCancel);
    }
    void Cancel() { Run(bar().onPutCancel); }

    // Declared first: "now" is pinned and the player and the sound outlive the scene.
    TestGame game;
    catnook::GameContent content;
    std::array<RecordingController, catnook::kAreaTypeCount> areas;
    std::vector<std::string> calls;
    engine::AudioDevice audioDevice;
    RecordingAudio audio{audioDevice, [this](std::optional<catnook::ClipType> clip) {
                             if (clip) calls.push_back("sound " + std::to_string(static_cast<int>(*clip)));
                         }};
    engine::Harness harness;
    catnook::UI* ui = nullptr;
};

}  // namespace testing_support
