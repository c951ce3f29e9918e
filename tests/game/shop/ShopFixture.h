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
#include "game/areas/AreaHooks.h"
#include "game/scene/CheckedContent.h"
#include "game/menus/UIMenu.h"
#include "game/pets/CatPoses.h"
#include "game/scene/InterfaceBuilder.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/shop/catbox/UIBoxCatShop.h"
#include "game/shop/ShopHooks.h"
#include "game/scene/ShopWindows.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopRenovationItem.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UIShoppingTab.h"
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
        catnook::AreaHooks::ins = {};
        catnook::AreaHooks::ins.getController = [this] { return &areas[static_cast<size_t>(game.game().areaType)]; };
        catnook::ShopHooks::ins = {};
        ResetEditBar();
        harness.AddScene("Shop", [this](engine::SceneLoad& load) {
            engine::World& world = load.GetWorld();
            ui = &catnook::BuildInterface(world, content.layouts, Hooks());
            catnook::BuildShopWindows(world, *ui, content);
            ui->OnStart(catnook::AreaType::Main);
        });
        harness.Load("Shop");
        harness.Advance(0.25);
        ui->FadeOnStart();
        harness.Advance(0.35);
        ui->general->Object().SetActive(true);
        calls.clear();
    }
    ~ShopFixture() override {
        catnook::AreaHooks::ins = {};
        catnook::ShopHooks::ins = {};
        ResetEditBar();
    }
    // The bar's state is static: each test starts with it closed.
    static void ResetEditBar() {
        catnook::UIEditMode::isOnEditMode = false;
        catnook::UIEditMode::isEditFromShop = false;
        catnook::UIEditMode::onPutComplete.clear();
        catnook::UIEditMode::onPutMine.clear();
        catnook::UIEditMode::onPutCancel.clear();
    }

    catnook::UI::Hooks Hooks() {
        catnook::UI::Hooks hooks;
        hooks.setController = [this](catnook::AreaType a) {
            game.game().areaType = a;
            calls.push_back("SetController " + std::to_string(static_cast<int>(a)));
        };
        hooks.playAudio = [this](catnook::ClipType c) { calls.push_back("sound " + std::to_string(static_cast<int>(c))); };
        return hooks;
    }

    catnook::GameManager& player() { return game.game(); }
    catnook::UIPopup& popup() { return *ui->popup; }
    catnook::UIShoppingTab& tab() { return *popup().shoppingTab; }
    catnook::UIShoppingPopup& shop() { return *popup().shoppingPopup; }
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
    void Confirm() { Run(catnook::UIEditMode::onPutComplete); }
    void KeepInStorage() {
        Run(catnook::UIEditMode::onPutMine);
        Run(catnook::UIEditMode::onPutCancel);
    }
    void Cancel() { Run(catnook::UIEditMode::onPutCancel); }

    // Declared first: "now" is pinned and the player outlives the scene.
    TestGame game;
    catnook::GameContent content;
    std::array<RecordingController, catnook::kAreaTypeCount> areas;
    std::vector<std::string> calls;
    engine::Harness harness;
    catnook::UI* ui = nullptr;
};

}  // namespace testing_support
