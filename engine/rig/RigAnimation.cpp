#include "engine/rig/RigAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
const std::string kNoName;
}

void RigAnimation::SetRig(const RigData* rig) {
    if (rig == rig_) return;
    for (GameObject* bone : bones_) {
        // Hidden now: destruction waits for the end of the frame.
        if (bone->Parent() == &Object()) {
            bone->SetActive(false);
            bone->Destroy();
        }
    }
    bones_.clear();
    slots_.clear();
    rig_ = rig;
    skin_ = -1;
    pose_ = -1;
    playing_ = false;
    time_ = 0;
    if (!rig_) return;

    const size_t count = rig_->bones.size();
    // Made in draw order first (equal sorting orders draw later-made objects
    // on top), then hung under their parents.
    for (size_t i = 0; i < count; ++i) {
        GameObject* bone = GetWorld().CreateObject(rig_->bones[i].name, &Object());
        bone->SetSortingOrder(sortingOrder_);
        bones_.push_back(bone);
        slots_.push_back(bone->AddComponent<SpriteRenderer>());
    }
    for (size_t i = 0; i < count; ++i) {
        const int parent = rig_->bones[i].parent;
        if (parent >= 0) bones_[i]->SetParent(bones_[parent]);
    }
    shownPart_.assign(count, -1);
    scratch_.assign(count, RigBonePose{});
    skinSprites_.assign(rig_->parts.size(), kNoSprite);
    animatedBones_.clear();
    ShowAll(rig_->setup);
}

bool RigAnimation::SetSkin(std::string_view name) {
    if (!rig_) return false;
    const int skin = rig_->FindSkin(name);
    if (skin < 0) return false;
    skin_ = skin;
    const auto& sprites = rig_->skins[skin].sprites;
    for (size_t p = 0; p < skinSprites_.size(); ++p)
        skinSprites_[p] = p < sprites.size() ? GetWorld().Sprites().Find(sprites[p]) : kNoSprite;
    for (size_t b = 0; b < slots_.size(); ++b)
        slots_[b]->SetSprite(shownPart_[b] >= 0 ? skinSprites_[shownPart_[b]] : kNoSprite);
    return true;
}

const std::string& RigAnimation::SkinName() const { return skin_ >= 0 ? rig_->skins[skin_].name : kNoName; }

const std::vector<RigBonePose>& RigAnimation::Rest() const {
    return pose_ >= 0 ? rig_->poses[pose_].rest : rig_->setup;
}

void RigAnimation::SetToSetupPose() {
    if (rig_) ShowAll(Rest());
}

bool RigAnimation::Play(std::string_view pose, float phase) {
    return rig_ && Play(rig_->FindPose(pose), phase);
}

bool RigAnimation::Play(int poseIndex, float phase) {
    if (!rig_ || poseIndex < 0 || poseIndex >= static_cast<int>(rig_->poses.size())) return false;
    const RigPose& pose = rig_->poses[poseIndex];
    pose_ = poseIndex;
    playing_ = true;
    const float f = std::isfinite(phase) ? phase : 0.0f;
    time_ = pose.loop ? (f - std::floor(f)) * pose.duration : std::clamp(f, 0.0f, 1.0f) * pose.duration;

    animatedBones_.clear();
    for (const RigTimeline& t : pose.timelines) {
        if (std::find(animatedBones_.begin(), animatedBones_.end(), t.bone) == animatedBones_.end())
            animatedBones_.push_back(t.bone);
    }
    ShowAll(pose.rest);
    Evaluate();
    return true;
}

const RigPose* RigAnimation::CurrentPose() const { return pose_ >= 0 ? &rig_->poses[pose_] : nullptr; }

void RigAnimation::Update() {
    if (!playing_ || pose_ < 0) return;
    const RigPose& pose = rig_->poses[pose_];
    time_ += GetWorld().Time().DeltaTime() * timeScale_;
    const bool passEnded = time_ >= pose.duration;
    if (passEnded) {
        if (pose.loop) {
            time_ = std::fmod(time_, pose.duration);
        } else {
            time_ = pose.duration;
            playing_ = false;
        }
    }
    Evaluate();
    if (passEnded && onComplete_) {
        // A copy: the handler may set another handler or play another pose.
        auto onComplete = onComplete_;
        onComplete();
    }
}

void RigAnimation::Evaluate() {
    const RigPose& pose = rig_->poses[pose_];
    for (int b : animatedBones_) scratch_[b] = pose.rest[b];
    for (const RigTimeline& t : pose.timelines) t.Apply(time_, pose.duration, pose.loop, scratch_[t.bone]);
    for (int b : animatedBones_) Show(b, scratch_[b]);
}

void RigAnimation::ShowAll(const std::vector<RigBonePose>& poses) {
    for (size_t b = 0; b < bones_.size(); ++b) Show(b, poses[b]);
}

void RigAnimation::Show(size_t bone, const RigBonePose& pose) {
    GameObject* o = bones_[bone];
    o->SetLocalPosition(pose.position);
    o->SetLocalRotation(pose.rotation);
    o->SetLocalScale(pose.scale);
    SpriteRenderer* slot = slots_[bone];
    if (pose.part != shownPart_[bone]) {
        shownPart_[bone] = pose.part;
        slot->SetSprite(pose.part >= 0 ? skinSprites_[pose.part] : kNoSprite);
    }
    slot->SetEnabled(pose.visible && pose.part >= 0);
}

void RigAnimation::SetSortingOrder(int order) {
    sortingOrder_ = order;
    for (GameObject* bone : bones_) bone->SetSortingOrder(order);
}

GameObject* RigAnimation::Bone(std::string_view name) const {
    const int b = rig_ ? rig_->FindBone(name) : -1;
    return b >= 0 ? bones_[b] : nullptr;
}

Vec2 RigAnimation::BoneLocalPosition(std::string_view name) const {
    const GameObject* bone = Bone(name);
    if (!bone) return {};
    Affine m = bone->LocalMatrix();
    for (const GameObject* o = bone->Parent(); o && o != &Object(); o = o->Parent()) m = o->LocalMatrix() * m;
    return m.Translation();
}

SpriteRenderer* RigAnimation::Slot(std::string_view name) const {
    const int b = rig_ ? rig_->FindBone(name) : -1;
    return b >= 0 ? slots_[b] : nullptr;
}

}  // namespace engine
