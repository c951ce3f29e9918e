#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/SpriteFolder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/scene/CheckedContent.h"
#include "game/pets/Cat.h"
#include "game/pets/CatPoses.h"
#include "game/pets/CatRig.h"

namespace catnook::test {

// The smallest rectangle around everything added to it; empty until then.
class Box {
public:
    void Add(engine::Vec2 p) {
        lo_ = empty_ ? p : engine::Vec2{std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
        hi_ = empty_ ? p : engine::Vec2{std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
        empty_ = false;
    }
    void Add(const engine::Rect& r) {
        Add(r.Min());
        Add(r.Max());
    }
    void Add(const Box& b) {
        if (!b.empty_) Add(b.Get());
    }
    bool Empty() const { return empty_; }
    engine::Rect Get() const { return {lo_.x, lo_.y, hi_.x - lo_.x, hi_.y - lo_.y}; }

private:
    bool empty_ = true;
    engine::Vec2 lo_, hi_;
};

// The content the game ships with its art's sizes and pivots, and figures to
// measure poses with: a cat on the shipped rig, or any other rig, at the origin.
class ShippedCatFigure {
public:
    ShippedCatFigure() : content_(CheckedContent::Load(CATNOOK_SOURCE_CONTENT_DIR, CatSeatPoseNames()).content) {
        engine::LoadSpriteFolder(sprites_, std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
        world_ = std::make_unique<engine::World>(sprites_);
        anim_ = world_->CreateObject("Cat")->AddComponent<engine::RigAnimation>();
        anim_->SetRig(&content_.catRig);
        other_ = world_->CreateObject("Other")->AddComponent<engine::RigAnimation>();
    }

    const GameContent& Content() const { return content_; }

    // A sprite's rectangle when its pivot stands at `at`.
    engine::Rect SpriteRect(const std::string& sprite, engine::Vec2 at) const {
        const auto& info = sprites_.Info(sprites_.Find(sprite));
        const engine::Vec2 size = info.size / engine::SpriteRenderer::kPixelsPerUnit;
        return {at.x - info.pivot.x * size.x, at.y - info.pivot.y * size.y, size.x, size.y};
    }

    // The picture's file.
    std::filesystem::path SpritePath(const std::string& sprite) const { return sprites_.Info(sprites_.Find(sprite)).path; }

    // Shows a pose (its index in the rig's pose list) in a skin, at a point
    // of its loop (a fraction of its duration).
    void Show(int pose, const std::string& skin, float phase) {
        anim_->SetSkin(skin);
        anim_->Play(pose, phase);
    }

    // What the shown pose draws, in the figure's space.
    Box Drawn() const { return DrawnOn(*anim_); }
    // What one bone of the shown pose draws; empty when it draws nothing.
    Box DrawnBy(const std::string& bone) const { return DrawnBy(*anim_, bone); }

    // What another rig (a visitor's) draws in its first skin, in a pose at a
    // point of its loop, standing at the origin.
    Box DrawnFigure(const engine::RigData& rig, const std::string& pose, float phase) {
        other_->SetRig(&rig);
        if (!rig.skins.empty()) other_->SetSkin(rig.skins.front().name);
        other_->Play(pose, phase);
        return DrawnOn(*other_);
    }

    // The biggest bubble picture where the figure puts its bubble in the shown pose.
    engine::Rect Bubble() const {
        const engine::Vec2 at = anim_->BoneLocalPosition(CatRig::kBubbleBone) + engine::Vec2{0, Cat::kBubbleHeight};
        engine::Rect biggest;
        for (const auto& sprite : Cat::kBubbleSprites) {
            const engine::Rect r = SpriteRect(sprite, at);
            if (r.w * r.h > biggest.w * biggest.h) biggest = r;
        }
        return biggest;
    }

private:
    static Box DrawnOn(const engine::RigAnimation& anim) {
        Box all;
        for (const auto& bone : anim.Rig()->bones) all.Add(DrawnBy(anim, bone.name));
        return all;
    }
    static Box DrawnBy(const engine::RigAnimation& anim, const std::string& bone) {
        Box box;
        const engine::SpriteRenderer* slot = anim.Slot(bone);
        if (!slot || !slot->IsActiveAndEnabled() || slot->Sprite() == engine::kNoSprite) return box;
        const engine::Rect local = slot->LocalBounds();
        const engine::Affine m = slot->Object().WorldMatrix();
        for (engine::Vec2 corner : {local.Min(), local.Max(), engine::Vec2{local.x, local.Max().y},
                                    engine::Vec2{local.Max().x, local.y}})
            box.Add(m.Apply(corner));
        return box;
    }

    GameContent content_;
    engine::SpriteLibrary sprites_;
    std::unique_ptr<engine::World> world_;  // before the sprites and the rig it shows go
    engine::RigAnimation* anim_ = nullptr;
    engine::RigAnimation* other_ = nullptr;
};

}  // namespace catnook::test
