#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/Enums.h"
#include "game/pets/VisitorData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class RigPortrait;
class UI;
class WindowLayout;

// The window a tapped visitor opens: its portrait, and either the hearts
// of its gift with a got-it button or a note of its visit with an OK button.
class UIVisitorReward : public engine::Behaviour, public engine::SceneSingleton<UIVisitorReward> {
public:
    // World units the portrait frame's height stands for at scale 1.
    static constexpr float kPortraitHeight = 2.0f;

    // The window of `layout` (ui/visitor_reward.json) under the interface
    // root, below the white flash, published in ins. `visitors` must outlive
    // it. Throws ContentError when the layout lacks a widget the window binds.
    static UIVisitorReward& Install(UI& ui, const WindowLayout& layout, const VisitorData& visitors);

    // Opens for a visitor of `type` called `name` in `pose`; with the gift,
    // `action` runs when the player takes it.
    void OnShow(const VisitorSkinAsset& pose, VisitorType type, const std::string& name, bool isCanGetLove,
                std::function<void()> action);
    // Takes the gift: the action, the reward sound, the hearts; then closes.
    void GotIt();
    // Closes without a gift.
    void Ok();

    bool isOnShow = false;
    // The visitor's rig, playing its first pose.
    RigPortrait* graphic = nullptr;
    engine::GameObject* rewardGo = nullptr;
    engine::GameObject* visitGo = nullptr;
    engine::ui::Text* rewardTxt = nullptr;
    engine::ui::Text* visitTxt = nullptr;
    engine::ui::Text* showTxt = nullptr;
    engine::ui::Button* gotIt = nullptr;
    engine::ui::Button* okBtn = nullptr;
    std::function<void()> callBack;
    int rewardValue = 0;
    engine::GameObject* rect = nullptr;
    const VisitorData* visitorData = nullptr;

protected:
    void Awake() override;

private:
    void ShowPortrait(const VisitorAvt& avt, const std::string& name);
    void Close();
};

}  // namespace catnook
