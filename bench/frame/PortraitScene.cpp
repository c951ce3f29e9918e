/*
 * Builds a synthetic rig and fills an interface world with figures that share it.
 * AddBenchPortraits hands each figure the rig's address, and both functions must agree on the skin
 * name "default".
 */
#include "PortraitScene.h"

#include <string>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingGroup.h"

using namespace engine;

RigData BenchPortraitRig(const char* sprite) {
    // Bone, parent: a body with head, ears, eyes, legs and tail, like a cat.
    const std::pair<const char*, int> bones[] = {
        {"tail", 1},     {"body", -1},   {"leg_back", 1}, {"leg_front", 1}, {"head", 1},      {"ear_left", 4},
        {"ear_right", 4}, {"eye_left", 4}, {"eye_right", 4}, {"nose", 4},     {"whiskers", 9}, {"bubble", 4}};
    RigData rig;
    RigSkin skin{"default", {}};
    // A parent is an index into this same table, -1 for the root, and may come later: tail (0)
    // hangs from body (1). Reordering the rows means renumbering the parents.
    for (const auto& [name, parent] : bones) {
        const int part = static_cast<int>(rig.parts.size());
        rig.parts.push_back(name);
        rig.bones.push_back({name, parent});
        RigBonePose pose;
        // Spreads the parts over four columns: part 6 gives 6 % 4 = 2, so x = 0.05 * 2 - 0.1 = 0.
        pose.position = {0.05f * static_cast<float>(part % 4) - 0.1f, parent < 0 ? 0.4f : 0.1f};
        pose.part = part;
        rig.setup.push_back(pose);
        skin.sprites.push_back(sprite);
    }
    rig.skins.push_back(skin);
    return rig;
}

void AddBenchPortraits(World& world, const RigData& rig, int count, bool sorted) {
    for (int i = 0; i < count; ++i) {
        GameObject* widget = world.CreateUiObject("portrait" + std::to_string(i));
        widget->Rect()->SetSizeDelta({200, 200});
        // Widgets 200 wide stand 300 apart, so four of them run from -450 to 450, centred.
        widget->SetLocalPosition({-450.0f + 300.0f * static_cast<float>(i), 0});
        if (sorted) widget->AddComponent<ui::SortingGroup>();
        GameObject* figure = world.CreateObject("figure", widget);
        figure->SetLocalPosition({0, -100});
        figure->SetLocalScale(100.0f);  // canvas units per world unit
        auto* anim = figure->AddComponent<RigAnimation>();
        anim->SetRig(&rig);
        anim->SetSkin("default");
    }
}
