/*
 * Shows a stray with its bubble and, on a tap, offers its minigame after a short delay. The figure
 * keeps only the stray's index; the record is looked up in the game manager's list whenever it is
 * needed, so a stray that has left is found to be null.
 */
#include "game/pets/WildCat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/pets/CatController.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/UI.h"
#include "game/world/TimeScene.h"

namespace catnook {

Prefab WildCat::Template(const engine::RigData& rig, const engine::Input& input, std::string bubble) {
    return Prefab::Of<WildCat>(kObjectName, [&rig, &input, bubble](engine::GameObject& object, WildCat& cat) {
        SetUpFigure(object, cat, rig, input);
        cat.bubble = bubble;
    });
}

void WildCat::OnShow(int asset, int index, int orderLayer) {
    catIndex = index;
    ShowPose(asset, orderLayer);
    notification->SetSortingOrder(kBubbleOrder + orderLayer + 2);
    // A missing sprite is logged, and the bubble object is still switched on and placed.
    if (!notiObj->SetSprite(bubble)) engine::Log::Error("WildCat: no bubble sprite \"" + bubble + "\"");
    notification->SetActive(true);
    notification->SetLocalPosition(BubbleOverHead());
}

// The pointer leads into the saved list itself, so use it at once: adding or removing strays can
// invalidate it.
PlayerWildCatInfo* WildCat::FindWildCat(int catIndex) {
    if (!GameManager::ins) return nullptr;
    auto& strays = GameManager::ins->PlayerWildCatData().data;
    auto it = std::find_if(strays.begin(), strays.end(),
                           [catIndex](const PlayerWildCatInfo& s) { return s.catIndex == catIndex; });
    return it == strays.end() ? nullptr : &*it;
}

void WildCat::OnClick() {
    if ((UI::ins && UI::ins->isOnShowUI) || (UIMoreLoves::ins && UIMoreLoves::ins->isOnShow)) return;
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Meow);
    // Quick taps restart the delay, so only the last one raises the event.
    delayTween.Kill();
    // Looked up when the window opens: the stray may have left meanwhile.
    delayTween = GetWorld().Tweens().DelayedCall(kOpenGamesDelay, [index = catIndex] {
        if (PlayerWildCatInfo* stray = FindWildCat(index); stray && CatController::ins)
            CatController::ins->onShowWildCatMiniGame.Invoke(*stray);
    });
}

}  // namespace catnook
