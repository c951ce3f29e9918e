#include "game/minigames/MiniGameScene.h"

#include <string>
#include <utility>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/StandInMiniGame.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UIMiniGameLose.h"
#include "game/minigames/UIMiniGameWin.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/minigames/UIStandInMiniGame.h"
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

// The cat sits in front of the background.
constexpr int kCatSortingOrder = 10;

class Builder {
public:
    Builder(engine::World& world, const MiniGameContent& content) : world_(world), content_(content) {}

    engine::SpriteId Sprite(const char* name) const { return world_.Sprites().Find(name); }

    WindowLayout Layout(const char* file, GameObject* parent) const {
        return content_.layouts.Get(file).Instantiate(world_, parent);
    }

    UISelectMinigame& Choice(UI& ui, CatController& cats) {
        const WindowLayout layout = Layout("ui/select_minigame.json", &ui.popup->Object());
        auto* choice = AddWired<UISelectMinigame>(layout.Root(), [&](UISelectMinigame& window) {
            window.Bind(layout);
            window.data = &content_.data;
            window.catData = &content_.catData;
            window.wildCatData = &content_.wildCatData;
        });
        ui.popup->selectMinigame = choice;
        choice->OnStart(cats);
        return *choice;
    }

    UIMiniGame& Layer(UI& ui) {
        const WindowLayout layout = Layout("ui/minigame.json", nullptr);
        GameObject& root = layout.Root();
        // Over the house's interface, under the ads that are laid over everything.
        root.SetSiblingIndex(ui.Object().SiblingIndex() + 1);
        games_ = &layout.BindObject("games");
        auto* layer = AddWired<UIMiniGame>(root, [&](UIMiniGame& l) {
            l.flashIm = &layout.Bind<Image>("flashIm");
            l.textCountIm = &layout.Bind<Image>("textCountIm");
            l.sprites = {Sprite("minigames/frame/digit_1"), Sprite("minigames/frame/digit_2"),
                         Sprite("minigames/frame/digit_3"), Sprite("minigames/frame/digit_4"),
                         Sprite("minigames/frame/digit_5")};
        });
        layer->win = Win(root);
        layer->lose = Lose(root);
        layer->openWildCat = Adoption(root);
        // The digit and the white stay in front of every window.
        layer->textCountIm->Object().SetAsLastSibling();
        layer->flashIm->Object().SetAsLastSibling();
        return *layer;
    }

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
            win.acceptBtn = &layout.Bind<Button>("acceptBtn");
            win.doubleRewardBtn = &layout.Bind<Button>("doubleRewardBtn");
        });
    }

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

    UIPopupBuyCat* Adoption(GameObject& root) {
        const WindowLayout layout = content_.layouts.Get("ui/boxCatShop.json").Part("buyCat").Instantiate(world_, &root);
        return AddWired<UIPopupBuyCat>(layout.Root(), [&](UIPopupBuyCat& popup) {
            UIPopupBuyCat::Bind(layout, popup, content_.catRig);
        });
    }

    MiniGameController* Game(GameObject& registry, int index) {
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
            default: return StandIn(registry, index);
        }
    }

    // STAND-IN: every slot plays the stand-in game until its own is built.
    MiniGameController* StandIn(GameObject& registry, int index) {
        const MiniGameInfo& info = content_.data.Get(index);
        GameObject* gameObject = world_.CreateObject("MiniGame" + std::to_string(index), &registry);
        gameObject->SetActive(false);
        GameObject* bg = world_.CreateObject("bg", gameObject);
        bg->AddComponent<engine::SpriteRenderer>()->SetSprite(info.upright ? "minigames/frame/bg_portrait"
                                                                           : "minigames/frame/bg_landscape");
        GameObject* cat = world_.CreateObject("model", gameObject);
        cat->SetLocalScale(StandInMiniGame::kCatScale);
        auto* model = cat->AddComponent<engine::RigAnimation>();
        model->SetRig(&content_.catRig);
        model->SetSortingOrder(kCatSortingOrder);

        const WindowLayout layout = Layout("ui/minigame_stand_in.json", games_);
        layout.Root().SetName("standIn" + std::to_string(index));
        const MiniGameHelp help = BuildMiniGameHelp(world_, content_.layouts, layout.Root());
        auto* game = gameObject->AddComponent<StandInMiniGame>();
        auto* ui = AddWired<UIStandInMiniGame>(layout.Root(), [&](UIStandInMiniGame& u) {
            u.closeBtn = &layout.Bind<Button>("closeBtn");
            u.tutorialBtn = &layout.Bind<Button>("Tutorial");
            u.tut = help.popup;
            u.standInWin = &layout.Bind<Button>("standInWin");
            u.standInLose = &layout.Bind<Button>("standInLose");
            u.gameName = &layout.Bind<Text>("gameName");
            u.gameIcon = &layout.Bind<Image>("gameIcon");
            u.heartIm = &layout.Bind<Image>("heartIm");
            u.boltIm = &layout.Bind<Image>("boltIm");
            u.helpPicture = help.picture;
            u.helpTxt = help.text;
            u.heartEmpty = Sprite("minigames/frame/mark_heart_empty");
            u.heartFull = Sprite("minigames/frame/mark_heart_full");
            u.boltEmpty = Sprite("minigames/frame/mark_bolt_empty");
            u.boltFull = Sprite("minigames/frame/mark_bolt_full");
            u.game = game;
        });
        game->info = &info;
        game->ui = ui;
        game->model = model;
        game->bg = bg;
        return game;
    }

    engine::World& world_;
    const MiniGameContent& content_;
    GameObject* games_ = nullptr;
};

}  // namespace

UIMiniGame& BuildMiniGames(engine::World& world, UI& ui, CatController& cats, const MiniGameContent& content) {
    Builder b(world, content);
    UIMiniGame& layer = b.Layer(ui);
    b.Games();
    b.Choice(ui, cats);
    return layer;
}

}  // namespace catnook
