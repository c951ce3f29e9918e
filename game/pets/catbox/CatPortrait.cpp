/*
 * Builds a cat figure as a child of an interface widget, then shows or hides it by switching the
 * widget object on or off. Create fits the figure to the widget once; Show can then be called
 * repeatedly with different cats.
 */
#include "game/pets/catbox/CatPortrait.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingGroup.h"
#include "game/pets/CatRig.h"

namespace catnook {

CatPortrait& CatPortrait::Create(engine::GameObject& widget, const engine::RigData& rig) {
    auto* portrait = widget.AddComponent<CatPortrait>();
    portrait->group = widget.GetComponent<engine::AlphaGroup>();
    // An alpha group already on the widget is reused, so fades made through it reach the portrait
    // too.
    if (!portrait->group) portrait->group = widget.AddComponent<engine::AlphaGroup>(1.0f);
    widget.AddComponent<engine::ui::SortingGroup>();
    // Interface units are reference pixels, the rig's are world units.
    engine::GameObject* figure = widget.GetWorld().CreateObject("figure", &widget);
    if (const engine::ui::RectTransform* rect = widget.Rect()) {
        const engine::Rect box = rect->LocalRect();
        figure->SetLocalPosition({box.Center().x, box.Min().y});
        // One scale serves both axes, so the cat keeps its proportions: a widget 340 units high
        // gives 340 / 1.7 = 200.
        figure->SetLocalScale(engine::Vec2{box.h, box.h} * (1.0f / kFigureHeight));
    }
    portrait->anim = figure->AddComponent<engine::RigAnimation>();
    portrait->anim->SetRig(&rig);
    return *portrait;
}

bool CatPortrait::Show(int catIndex) {
    if (!anim->SetSkin(CatRig::SkinName(catIndex))) {
        engine::Log::Error("CatPortrait: the cat rig has no skin \"" + CatRig::SkinName(catIndex) + "\" for cat " +
                           std::to_string(catIndex));
        // Hidden on failure, so that the cat of an earlier showing does not stay in view.
        Hide();
        return false;
    }
    anim->SetToSetupPose();
    // The fade must be killed before alpha is set, or it would go on lowering the value.
    GetWorld().Tweens().KillTarget(group);  // a fade-out of the last showing
    group->SetAlpha(1);
    Object().SetActive(true);
    return true;
}

void CatPortrait::Hide() { Object().SetActive(false); }

bool CatPortrait::IsShown() const { return Object().ActiveSelf(); }

}  // namespace catnook
