/*
 * Fills and runs the window that opens when a visitor is tapped. Install binds the widgets once
 * and leaves the window hidden; OnShow then picks the gift or the visit side, and GotIt or Ok ends
 * the showing through Close. The amount to pay and the action wait in rewardValue and callBack
 * between OnShow and GotIt. isOnShow guards both buttons, while UI's isOnShowUI tells other code
 * that a window is open.
 */
#include "game/pets/UIVisitorReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/RigPortrait.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

UIVisitorReward& UIVisitorReward::Install(UI& ui, const WindowLayout& layout, const VisitorData& visitors) {
    engine::GameObject& root = layout.Root();
    // Under the white flash, like every window.
    if (ui.flashIm) root.SetSiblingIndex(ui.flashIm->Object().SiblingIndex());
    root.SetActive(false);
    auto* window = root.AddComponent<UIVisitorReward>();
    window->graphic = &RigPortrait::Create(layout.BindObject("graphic"), nullptr, kPortraitHeight);
    window->graphic->Hide();
    window->rect = &layout.BindObject("rect");
    window->rewardGo = &layout.BindObject("rewardGo");
    window->visitGo = &layout.BindObject("visitGo");
    window->rewardTxt = &layout.Bind<engine::ui::Text>("rewardTxt");
    window->visitTxt = &layout.Bind<engine::ui::Text>("visitTxt");
    window->showTxt = &layout.Bind<engine::ui::Text>("showTxt");
    // One of the two shows: the gift's got-it or the visit's OK.
    window->gotIt = &AsDefault(layout.Bind<engine::ui::Button>("gotIt"));
    window->okBtn = &AsDefault(layout.Bind<engine::ui::Button>("okBtn"));
    window->visitorData = &visitors;
    window->Publish();
    return *window;
}

// Uses both buttons unchecked, so Install must have bound them before this runs.
void UIVisitorReward::Awake() {
    gotIt->AddListener([this] { GotIt(); });
    okBtn->AddListener([this] { Ok(); });
}

void UIVisitorReward::OnShow(const VisitorSkinAsset& pose, VisitorType type, const std::string& name,
                             bool isCanGetLove, std::function<void()> action) {
    Object().SetActive(true);
    isOnShow = true;
    if (UI::ins) UI::ins->isOnShowUI = true;
    callBack = std::move(action);
    const VisitorInfo* info = visitorData ? visitorData->Find(type) : nullptr;
    // An unknown type passes an empty portrait: ShowPortrait logs it and hides the picture, and
    // the window still opens with its text.
    ShowPortrait(info ? info->avt : VisitorAvt{}, name);
    rewardGo->SetActive(isCanGetLove);
    visitGo->SetActive(!isCanGetLove);
    if (isCanGetLove) {
        rewardValue = pose.reward;
        rewardTxt->SetText(std::to_string(pose.reward));
        showTxt->SetText(name + " gives you");
    } else {
        rewardValue = 0;
        visitTxt->SetText(name + " visits your home!");
    }
}

void UIVisitorReward::ShowPortrait(const VisitorAvt& avt, const std::string& name) {
    const engine::RigData* rig = avt.asset.get();
    // Checked ahead because front() on an empty skin list is undefined and the last line plays
    // pose 0.
    if (!rig || rig->skins.empty() || rig->poses.empty()) {
        engine::Log::Error("UIVisitorReward: no portrait rig for the " + name);
        graphic->Hide();
        return;
    }
    if (graphic->anim->Rig() != rig) graphic->anim->SetRig(rig);
    if (!graphic->Show(rig->skins.front().name)) return;
    graphic->Place(avt.position, avt.scaleSize);
    graphic->anim->Play(0);
}

void UIVisitorReward::GotIt() {
    // Close turns isOnShow false, so a second press pays nothing.
    if (!isOnShow) return;
    if (callBack) callBack();
    if (UI::ins) UI::ins->PlayAudio(ClipType::Reward);
    // With 120 hearts and a gift of 5 the player ends at 125. The amount is zeroed afterwards, so
    // it does not linger until the next showing.
    if (GameManager::ins) GameManager::ins->PlayerHeart(GameManager::ins->PlayerHeart() + rewardValue);
    rewardValue = 0;
    Close();
}

void UIVisitorReward::Ok() {
    if (!isOnShow) return;
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    Close();
}

void UIVisitorReward::Close() {
    Object().SetActive(false);
    isOnShow = false;
    if (UI::ins) UI::ins->isOnShowUI = false;
}

}  // namespace catnook
