#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/HintItem.h"
#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/areas/RooftopController.h"
#include "game/common/AudioManager.h"
#include "game/common/MultiResolution.h"
#include "game/common/Poolers.h"
#include "game/drawing/UIDraw.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/UIMenu.h"
#include "game/menus/UIMoreLoves.h"
#include "game/menus/UISettingPopup.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/people/HumanController.h"
#include "game/pets/CatController.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/pets/UIVisitorReward.h"
#include "game/pets/VisitorController.h"
#include "game/scene/GameContentSettings.h"
#include "game/scene/GameController.h"
#include "game/shop/UIShopItem.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/world/TimeController.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaType;
using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::Systems;
using testing_support::TapOn;

// Every manager's `ins`, by name: null when no scene runs, else a
// component of the running scene's world.
std::vector<std::pair<const char*, const engine::Component*>> Published() {
    using namespace catnook;
    return {
        {"GameManager", GameManager::ins},
        {"GameController", GameController::ins},
        {"AudioManager", AudioManager::ins},
        {"Poolers", Poolers::ins},
        {"MultiResolution", MultiResolution::ins},
        {"UI", UI::ins},
        {"UIEditMode", UIEditMode::ins},
        {"TimeController", TimeController::ins},
        {"VisitorController", VisitorController::ins},
        {"CatController", CatController::ins},
        {"HumanController", HumanController::ins},
        {"LoungeController", LoungeController::ins},
        {"FoodFloorController", FoodFloorController::ins},
        {"GardenController", GardenController::ins},
        {"BedroomController", BedroomController::ins},
        {"RooftopController", RooftopController::ins},
        {"UISelectMinigame", UISelectMinigame::ins},
        {"UIVisitorReward", UIVisitorReward::ins},
        {"UICatFoodPopup", UICatFoodPopup::ins},
        {"UIMoreLoves", UIMoreLoves::ins},
        {"ManagerAds", ManagerAds::Ins},
    };
}

// The settings window, reached through the menu that holds it.
const catnook::UISettingPopup* SettingPopup() {
    using namespace catnook;
    const UIMenu* menu = UI::ins ? UIPopup::As<UIMenu>(UI::ins->popup->menu) : nullptr;
    return menu ? menu->setting : nullptr;
}

// The new scene's own flags and lists that say a window is open or an edit
// is under way.
void ExpectNothingOpen() {
    using namespace catnook;
    ASSERT_NE(UI::ins, nullptr);
    EXPECT_FALSE(UI::ins->isOnShowUI);
    ASSERT_NE(UIEditMode::ins, nullptr);
    EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
    EXPECT_FALSE(UIEditMode::ins->isEditFromShop);
    EXPECT_TRUE(UIEditMode::ins->onPutComplete.empty());
    EXPECT_TRUE(UIEditMode::ins->onPutMine.empty());
    EXPECT_TRUE(UIEditMode::ins->onPutCancel.empty());
    ASSERT_NE(UIMoreLoves::ins, nullptr);
    EXPECT_FALSE(UIMoreLoves::ins->isOnShow);
    const UISettingPopup* setting = SettingPopup();
    ASSERT_NE(setting, nullptr);
    EXPECT_FALSE(setting->isOnShow);
    ASSERT_NE(UIVisitorReward::ins, nullptr);
    EXPECT_FALSE(UIVisitorReward::ins->isOnShow);
    ASSERT_NE(UICatFoodPopup::ins, nullptr);
    EXPECT_FALSE(UICatFoodPopup::ins->isOnShow);
    if (UIDraw::ins) {
        EXPECT_FALSE(UIDraw::ins->isOnShow);
    }
}

// A house saved by another player in the current data folder: a few
// hearts, the first furniture and the first cat, the characters chosen.
void SaveAnotherHouse(engine::Storage& storage, int hearts) {
    GameManager::Settings settings;
    catnook::UseGameContent(GameSceneHarness::Content().content, settings);
    GameManager house(storage, settings);
    house.InitData();
    house.PlayerHeart(hearts);
    house.AddOnFirst();
    house.AddFirstCat();
    ASSERT_TRUE(house.SaveLocalData());
    storage.SetInt(catnook::SaveKeys::IsConfigCharacter, 1);
    storage.SetString(catnook::SaveKeys::PlayerCharacter,
                      engine::DumpJson(engine::Json(testing_support::MovedInCharacters())));
}

TEST(GameSceneReload, ASecondLoadOnAnotherDataFolderStartsFromNothingOfTheFirst) {
    GameSceneHarness scene;
    GameManager& first = testing_support::StartFurnished(scene);

    // The first player plays: buys a loveseat for slot 17, goes to the
    // food floor (where taps count), and ends in the settings window, where
    // the log-in would reload the game.
    constexpr int kSofaSlot = 17;
    first.PlayerHeart(5000);
    const auto tap = [&](const char* name, double wait) {
        engine::GameObject* control = scene.harness().Find(name);
        ASSERT_NE(control, nullptr) << name;
        TapOn(scene, *control);
        scene.harness().Advance(wait);
    };
    tap("menuBtn", 0.4);
    tap("shopBtn", 0.4);
    tap("loungeBtn", 1.0);
    catnook::UIShopItem* loveseat = nullptr;
    for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("itemGo")) {
        auto* offer = o->GetComponent<catnook::UIShopItem>();
        if (offer && offer->Type() == static_cast<int>(catnook::LoungeItemType::Sofa) && offer->Index() == 0)
            loveseat = offer;
    }
    ASSERT_NE(loveseat, nullptr);
    TapOn(scene, loveseat->buyBtn->Object());
    scene.harness().Advance(0.5);
    TapOn(scene, Systems(first).loungeController->map.mapPos[kSofaSlot].hintItem->Object());
    scene.harness().Advance(0.3);
    tap("closeBtn", 1.0);  // the edit bar's "Done"
    ASSERT_EQ(first.Map().items[kSofaSlot].itemIndex, 0) << "the loveseat stands";
    const int heartsLeft = first.PlayerHeart();
    ASSERT_LT(heartsLeft, 5000);
    // The shop came back over the menu: both close.
    for (int i = 0; i < 3 && scene.harness().Find("closeBtn"); ++i) tap("closeBtn", 0.5);
    Systems(first).ui->Open(AreaType::FoodFloor);
    ASSERT_TRUE(first.isCanEdit);
    scene.harness().Advance(0.5);
    tap("backBtn", 1.0);  // home from the food floor, behind the flash
    tap("menuBtn", 0.4);
    tap("settingBtn", 0.4);
    ASSERT_TRUE(SettingPopup()->isOnShow);
    ASSERT_TRUE(catnook::UI::ins->isOnShowUI);

    // The app leaves the scene: nothing of it is published any more.
    scene.LeaveScene();
    for (const auto& [name, published] : Published()) EXPECT_EQ(published, nullptr) << name;

    // Another player's data folder, and the same app loads the game again.
    scene.SwitchFolder();
    constexpr int kOtherHearts = 321;
    SaveAnotherHouse(scene.storage(), kOtherHearts);
    ASSERT_EQ(GameManager::ins, nullptr);
    GameManager& second = scene.LoadAgain();
    const engine::World& world = scene.harness().GetWorld();

    for (const auto& [name, published] : Published()) {
        ASSERT_NE(published, nullptr) << name;
        EXPECT_EQ(&published->GetWorld(), &world) << name << " is of the new scene";
    }
    EXPECT_EQ(GameManager::ins, &second);
    EXPECT_EQ(&second.storage(), &scene.storage());
    EXPECT_EQ(catnook::UI::ins, Systems(second).ui);
    EXPECT_EQ(catnook::GameController::ins, Systems(second).gameController);
    ExpectNothingOpen();

    // The house is the other player's: hearts, map and cat.
    EXPECT_EQ(second.PlayerHeart(), kOtherHearts);
    EXPECT_EQ(second.Map().items[kSofaSlot].itemIndex, 1) << "the family sofa of the first furniture";
    ASSERT_EQ(second.PlayerUnlockCat().size(), 1u);
    EXPECT_EQ(second.PlayerUnlockCat()[0].catIndex, 1);
    EXPECT_EQ(second.GetController(), second.loungeController);
    EXPECT_FALSE(second.isCanEdit) << "the lounge takes no taps on its furniture";

    // The new heads-up display counts the new hearts, and only the new
    // scene hears of a change.
    scene.harness().Advance(2);
    EXPECT_EQ(Systems(second).ui->general->loveTxt->GetText(), std::to_string(kOtherHearts));
    second.PlayerHeart(kOtherHearts + 10);
    scene.harness().Advance(2);
    EXPECT_EQ(Systems(second).ui->general->loveTxt->GetText(), std::to_string(kOtherHearts + 10));
    EXPECT_NE(second.PlayerHeart(), heartsLeft);
}

}  // namespace
