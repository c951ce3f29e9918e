/*
 * Shows a rig figure inside an interface widget. Create builds the figure as a child and works out
 * a base position and scale from the widget's box; Place applies an offset and a factor on top of
 * them. Show and Hide switch the whole widget.
 */
#include "game/ui/RigPortrait.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingGroup.h"

namespace catnook {

RigPortrait& RigPortrait::Create(engine::GameObject& widget, const engine::RigData* rig, float figureHeight) {
    auto* portrait = widget.AddComponent<RigPortrait>();
    portrait->group = widget.GetComponent<engine::AlphaGroup>();
    if (!portrait->group) portrait->group = widget.AddComponent<engine::AlphaGroup>(1.0f);
    widget.AddComponent<engine::ui::SortingGroup>();
    // Interface units are reference pixels, the rig's are world units.
    engine::GameObject* figure = widget.GetWorld().CreateObject("figure", &widget);
    if (const engine::ui::RectTransform* rect = widget.Rect()) {
        const engine::Rect box = rect->LocalRect();
        // The figure's origin goes to the middle of the box's bottom edge. A box 200 high and a
        // figure of 4 units give a scale of 50.
        portrait->basePosition_ = {box.Center().x, box.Min().y};
        if (figureHeight > 0) portrait->baseScale_ = box.h / figureHeight;
    }
    portrait->anim = figure->AddComponent<engine::RigAnimation>();
    portrait->anim->SetRig(rig);
    portrait->Place({0, 0}, 1);
    return *portrait;
}

bool RigPortrait::Show(std::string_view skin) {
    if (!anim->SetSkin(skin)) {
        engine::Log::Error("RigPortrait: the rig has no skin \"" + std::string(skin) + "\"");
        // An unknown skin hides the widget, so the previous skin does not stay on view.
        Hide();
        return false;
    }
    anim->SetToSetupPose();
    // Stopped before the alpha is set, or the running fade would lower it again.
    GetWorld().Tweens().KillTarget(group);  // a fade-out of the last showing
    group->SetAlpha(1);
    Object().SetActive(true);
    return true;
}

void RigPortrait::Hide() { Object().SetActive(false); }

bool RigPortrait::IsShown() const { return Object().ActiveSelf(); }

void RigPortrait::Place(engine::Vec2 offset, float scale) {
    engine::GameObject& figure = anim->Object();
    figure.SetLocalPosition(basePosition_ + offset);
    figure.SetLocalScale(engine::Vec2{1, 1} * (baseScale_ * scale));
}

}  // namespace catnook
