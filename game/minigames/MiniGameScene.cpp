/*
 * Builds the minigame part of the scene from layouts and content: the frame with its win, lose and
 * adoption windows, the registry with one controller for each index, and the choice window in the
 * popup layer. BuildMiniGames runs these steps through one Builder, which carries the world, the
 * content and the frame's "games" object between them. The frame has to come first, because every
 * game is handed that object. Windows and games keep pointers or references into the content
 * instead of owning it, and a mismatch between content and code surfaces as an exception while
 * building.
 */
#include "game/minigames/MiniGameScene.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UIMiniGameLose.h"
#include "game/minigames/UIMiniGameWin.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/minigames/arrows/ArrowsScene.h"
#include "game/minigames/arrows/NauAn3Controller.h"
#include "game/minigames/balance/BalanceScene.h"
#include "game/minigames/balance/NauAn1Controller.h"
#include "game/minigames/ball/BallScene.h"
#include "game/minigames/ball/MiniGame8Controller.h"
#include "game/minigames/bounce/BounceScene.h"
#include "game/minigames/bounce/MiniGame10Controller.h"
#include "game/minigames/claws/ClawsScene.h"
#include "game/minigames/claws/MiniGame1Controller.h"
#include "game/minigames/fish/FishScene.h"
#include "game/minigames/fish/MiniGame9Controller.h"
#include "game/minigames/hide/HideScene.h"
#include "game/minigames/hide/MiniGame12Controller.h"
#include "game/minigames/holes/HolesScene.h"
#include "game/minigames/holes/MiniGame5Controller.h"
#include "game/minigames/leap/LeapScene.h"
#include "game/minigames/leap/MiniGame6Controller.h"
#include "game/minigames/mice/MiceScene.h"
#include "game/minigames/mice/MiniGame4Controller.h"
#include "game/minigames/paws/MiniGame11Controller.h"
#include "game/minigames/paws/PawsScene.h"
#include "game/minigames/rub/MiniGame2Controller.h"
#include "game/minigames/rub/RubScene.h"
#include "game/minigames/spots/MiniGame3Controller.h"
#include "game/minigames/spots/SpotsScene.h"
#include "game/minigames/stars/MiniGame7Controller.h"
#include "game/minigames/stars/StarsScene.h"
#include "game/minigames/timing/NauAn2Controller.h"
#include "game/minigames/timing/TimingScene.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Lives only for the length of BuildMiniGames. It holds references to the world and the content,
// and what it builds belongs to the scene, not to the builder.
class Builder {
public:
    Builder(engine::World& world, const MiniGameContent& content) : world_(world), content_(content) {}

    engine::SpriteId Sprite(const char* name) const { return world_.Sprites().Find(name); }

    // Makes a fresh copy of the layout under the parent. With nullptr the copy gets no parent, as
    // the frame's root does.
    WindowLayout Layout(const char* file, GameObject* parent) const {
        return content_.layouts.Get(file).Instantiate(world_, parent);
    }

    // Needs ui.popup to be set already, since the window is made as its child and then registered
    // there, where the rest of the interface can reach it.
    UISelectMinigame& Choice(UI& ui, CatController& cats) {
        const WindowLayout layout = Layout("ui/select_minigame.json", &ui.popup->Object());
        auto* choice = AddWired<UISelectMinigame>(layout.Root(), [&](UISelectMinigame& window) {
            window.Bind(layout);
            // Addresses inside the caller's content, not copies, so the content has to outlive
            // this window.
            window.data = &content_.data;
            window.catData = &content_.catData;
            window.wildCatData = &content_.wildCatData;
        });
        ui.popup->selectMinigame = choice;
        // Called last, once the window is bound, has its data and is known to the popup.
        choice->OnStart(cats);
        return *choice;
    }

    // Must run before Games, because it sets games_. The windows are children of the frame's root,
    // so they share its place over the house's interface.
    UIMiniGame& Layer(UI& ui) {
        const WindowLayout layout = Layout("ui/minigame.json", nullptr);
        // The root is made without a parent and then placed right after the interface: if that has
        // sibling index 3, the frame takes 4.
        GameObject& root = layout.Root();
        // Over the house's interface, under the ads that are laid over everything.
        root.SetSiblingIndex(ui.Object().SiblingIndex() + 1);
        // Kept for Game, which dereferences it for every slot.
        games_ = &layout.BindObject("games");
        auto* layer = AddWired<UIMiniGame>(root, [&](UIMiniGame& l) {
            l.flashIm = &layout.Bind<Image>("flashIm");
            l.textCountIm = &layout.Bind<Image>("textCountIm");
            // Entry k holds the digit k + 1, so a countdown showing 3 needs entry 2.
            l.sprites = {Sprite("minigames/frame/digit_1"), Sprite("minigames/frame/digit_2"),
                         Sprite("minigames/frame/digit_3"), Sprite("minigames/frame/digit_4"),
                         Sprite("minigames/frame/digit_5")};
        });
        // The three windows are added to the root after the digit and the flash, which came with
        // the layout, so those two have to be moved to the end afterwards.
        layer->win = Win(root);
        layer->lose = Lose(root);
        layer->openWildCat = Adoption(root);
        // The digit and the white stay in front of every window.
        layer->textCountIm->Object().SetAsLastSibling();
        // Moved after the digit, so the flash becomes the last child and covers the digit too.
        layer->flashIm->Object().SetAsLastSibling();
        return *layer;
    }

    // Fills every registry slot, so MiniGame::SetUpController finds a controller for each index
    // from 0 to 14. All the games are built up front, under the registry's object, and opening one
    // later only shows and preloads it.
    void Games() {
        GameObject* registryObject = world_.CreateObject("MiniGame");
        auto* registry = registryObject->AddComponent<MiniGame>();
        for (int index = 0; index < MiniGameData::kCount; ++index)
            registry->controllers[static_cast<size_t>(index)] = Game(*registryObject, index);
    }

private:
    UIMiniGameWin* Win(GameObject& root) {
        const WindowLayout layout = Layout("ui/minigame_win.json", &root);
        return AddWired<UIMiniGameWin>(layout.Root(), [&](UIMiniGameWin& win) {
            win.rewardText = &layout.Bind<Text>("rewardText");
            win.xRewardTxt = &layout.Bind<Text>("xRewardTxt");
            win.acceptBtn = &AsDefault(layout.Bind<Button>("acceptBtn"));
            win.doubleRewardBtn = &layout.Bind<Button>("doubleRewardBtn");
        });
    }

    // The window has two refusing buttons and two button groups, btnGo1 and btnGo2. Each name here
    // must exist in the layout file, as the binding goes by name.
    UIMiniGameLose* Lose(GameObject& root) {
        const WindowLayout layout = Layout("ui/minigame_lose.json", &root);
        return AddWired<UIMiniGameLose>(layout.Root(), [&](UIMiniGameLose& lose) {
            lose.noBtn = &layout.Bind<Button>("noBtn");
            lose.noBtn2 = &layout.Bind<Button>("noBtn2");
            lose.retryBtn = &layout.Bind<Button>("retryBtn");
            lose.btnGo1 = &layout.BindObject("btnGo1");
            lose.btnGo2 = &layout.BindObject("btnGo2");
        });
    }

    // Reuses the "buyCat" part of the cat box shop's layout instead of a layout of its own, so a
    // change to that part also changes this window. The wiring goes through UIPopupBuyCat::Bind,
    // which takes the cat rig as well.
    UIPopupBuyCat* Adoption(GameObject& root) {
        const WindowLayout layout = content_.layouts.Get("ui/boxCatShop.json").Part("buyCat").Instantiate(world_, &root);
        return AddWired<UIPopupBuyCat>(layout.Root(), [&](UIPopupBuyCat& popup) {
            UIPopupBuyCat::Bind(layout, popup, content_.catRig);
        });
    }

    // The case numbers are the minigame indices used by the cards, so a reordering here has to be
    // matched in the content. The cat games' controllers are numbered from 1: index 8 builds the
    // fish game, whose controller is MiniGame9Controller.
    MiniGameController* Game(GameObject& registry, int index) {
        // Get throws std::out_of_range if the content has no card for this index, so a list of 14
        // cards stops the build at index 13 or 14 at the latest.
        const MiniGameSlot slot{world_, content_, content_.data.Get(index), registry, *games_};
        switch (index) {
            case 0: return &BuildClawsGame(slot);
            case 1: return &BuildRubGame(slot);
            case 2: return &BuildSpotsGame(slot);
            case 3: return &BuildMiceGame(slot);
            case 4: return &BuildHolesGame(slot);
            case 5: return &BuildLeapGame(slot);
            case 6: return &BuildStarsGame(slot);
            case 7: return &BuildBallGame(slot);
            case 8: return &BuildFishGame(slot);
            case 9: return &BuildBounceGame(slot);
            case 10: return &BuildPawsGame(slot);
            case 11: return &BuildHideGame(slot);
            case 12: return &BuildBalanceGame(slot);
            case 13: return &BuildTimingGame(slot);
            case 14: return &BuildArrowsGame(slot);
            // Not reached while kCount is 15. If it is raised to 16 and a sixteenth card is added,
            // index 15 ends up here until it gets a case.
            default: throw std::out_of_range("no minigame " + std::to_string(index));
        }
    }

    engine::World& world_;
    const MiniGameContent& content_;
    GameObject* games_ = nullptr;
};

}  // namespace

// The content must stay alive and in place for as long as the scene, since the choice window keeps
// pointers into it. The returned frame belongs to the world.
UIMiniGame& BuildMiniGames(engine::World& world, UI& ui, CatController& cats, const MiniGameContent& content) {
    Builder b(world, content);
    UIMiniGame& layer = b.Layer(ui);
    b.Games();
    b.Choice(ui, cats);
    return layer;
}

}  // namespace catnook
