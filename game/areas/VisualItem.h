#pragma once

#include <string_view>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/areas/IClick.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"

namespace engine {
class GameObject;
}

namespace catnook {

class NightLight;

// One placed piece of furniture on screen, taken from the pool for every
// placement. It knows its anchor slot, who sits on it and whether it is the
// television with a reward waiting or the signboard. Its collider is the tap
// target (tag "Item"); it is off unless the area turns it on.
class VisualItem : public PoolItem, public IClick {
public:
    static constexpr float kHiddenAlpha = 0.3f;  // an item on a position offered for placement

    // The visual template: an object named "VisualItem", tagged "Item", with
    // its sprite renderer, box collider and this component.
    static Prefab Template();

    // Ready for a new placement: no occupants or reward flags, the sprite and
    // sorting order set, a pop-in from scale 0, collider off and fitted.
    void OnSpawn(std::string_view sprite, int order, int indexOfMap);

    // Its picture is drawn; a piece hidden for the day keeps its slots with the picture off.
    bool IsShown() const { return sr && sr->Enabled(); }
    // The picture on or off (a piece hidden for the day, or about to make way
    // for a new one); whoever sits on a piece that is not drawn is not drawn
    // either.
    void SetShown(bool shown);
    // The piece fades with whoever sits on it: the occupants are its children.
    void ShowInMap();    // alpha 1
    void HiddenInMap();  // alpha 0.3
    void ShowCollider2D();
    // Off, except while the television's reward waits.
    void HiddenCollider2D();
    void AutoFillingCollider();

    void SetUpCat(engine::GameObject& cat);
    void SetUpHuman1(engine::GameObject& person);
    void SetUpHuman2(engine::GameObject& person);
    void SetUpVisitor();

    void ShowColliderTv();
    // The reward is gone; the collider stays on only while the tap loop is.
    void HideColliderTv();
    void ShowColliderDraw();
    void HideColliderDraw();

    // The reward television opens its reward; in edit mode (and for any
    // item but the signboard) the tap selects the item for editing; the
    // signboard outside edit mode opens the drawing screen.
    void OnClick() override;

    engine::SpriteRenderer* sr = nullptr;
    // The alpha of the piece and of everyone on it.
    engine::AlphaGroup* fade = nullptr;
    // The light of a lamp piece after dark; off on every other piece.
    NightLight* light = nullptr;
    engine::TweenHandle spawnTween;
    engine::BoxCollider* col = nullptr;
    int indexOfMap = 0;
    bool isHasHuman1 = false;
    bool isHasHuman2 = false;
    bool isHasCat = false;
    bool isHasVisitor = false;
    // The occupants' objects (a cat figure, the people's HumanItem objects).
    engine::GameObject* cat = nullptr;
    engine::GameObject* human1 = nullptr;
    engine::GameObject* human2 = nullptr;
    bool isRewardTv = false;
    bool isDrawable = false;

protected:
    // Back to the pool or hidden: it no longer carries anyone.
    void OnDisable() override;

private:
    void OpenTvReward();
    void SetColliderOn(bool on);
    // The group's alpha: the map's while the picture is drawn, else none.
    void ApplyFade();

    float mapAlpha_ = 1.0f;
};

}  // namespace catnook
