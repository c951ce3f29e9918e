/*
 * Builds one child object per bone and moves them from the tracks' poses. Each frame, Update
 * advances the track times and gathers passed events in firing_, Evaluate rebuilds the moved bones
 * from rest values plus timelines, and the handlers are called last. bones_, slots_, shownPart_
 * and scratch_ share the rig's bone index, so SetRig refills them together. Each track's `plays`
 * counter tells Update that a handler changed the track under it.
 */
#include "engine/rig/RigAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// SkinName returns a reference, so the empty answer needs a string that outlives the call.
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
    // Speeds and completion handlers survive a change of rig. Raising `plays` stops an Update in
    // progress from going on with the old rig's events.
    for (Track& track : tracks_) {
        track.pose = -1;
        track.playing = false;
        track.time = 0;
        ++track.plays;
    }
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
    // A second pass, because a bone drawn early may have a parent with a higher index that does
    // not exist yet in the first.
    for (size_t i = 0; i < count; ++i) {
        const int parent = rig_->bones[i].parent;
        if (parent >= 0) bones_[i]->SetParent(bones_[parent]);
    }
    // -1 matches no real part, so the ShowAll below hands every slot that has a part its sprite.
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
    // Names are looked up once here, so later part changes only index an array. A skin may list
    // fewer sprites than the rig has parts: with 5 parts and 3 sprites, parts 3 and 4 draw
    // nothing.
    for (size_t p = 0; p < skinSprites_.size(); ++p)
        skinSprites_[p] = p < sprites.size() ? GetWorld().Sprites().Find(sprites[p]) : kNoSprite;
    // Show sets a sprite only when the part changes, so slots that keep their part must be
    // refreshed here.
    for (size_t b = 0; b < slots_.size(); ++b)
        slots_[b]->SetSprite(shownPart_[b] >= 0 ? skinSprites_[shownPart_[b]] : kNoSprite);
    return true;
}

const std::string& RigAnimation::SkinName() const { return skin_ >= 0 ? rig_->skins[skin_].name : kNoName; }

// Needs a rig: without a base pose it reads the rig's set-up pose.
const std::vector<RigBonePose>& RigAnimation::Rest() const {
    const int pose = tracks_[kBaseTrack].pose;
    return pose >= 0 ? rig_->poses[pose].rest : rig_->setup;
}

void RigAnimation::SetToSetupPose() {
    if (rig_) ShowAll(Rest());
}

// An unknown name becomes -1, which the index overload refuses.
bool RigAnimation::PlayOnTrack(int track, std::string_view pose, float phase) {
    return rig_ && PlayOnTrack(track, rig_->FindPose(pose), phase);
}

bool RigAnimation::PlayOnTrack(int trackIndex, int poseIndex, float phase) {
    if (!rig_ || !ValidTrack(trackIndex) || poseIndex < 0 || poseIndex >= static_cast<int>(rig_->poses.size()))
        return false;
    const RigPose& pose = rig_->poses[poseIndex];
    Track& track = tracks_[trackIndex];
    track.pose = poseIndex;
    track.playing = true;
    track.speed = 1;
    ++track.plays;
    const float f = std::isfinite(phase) ? phase : 0.0f;
    // A loop wraps the phase and a pose played once clamps it. With a duration of 2 s, phase 1.25
    // starts a loop at 0.5 s and -0.25 starts it at 1.5 s, while a pose played once starts at 2 s
    // and 0 s.
    track.time = pose.loop ? (f - std::floor(f)) * pose.duration : std::clamp(f, 0.0f, 1.0f) * pose.duration;

    // Evaluate touches only bones with timelines, so bones that just the previous base pose moved
    // must be put to the new rest values here.
    if (trackIndex == kBaseTrack) ShowAll(pose.rest);
    CollectAnimatedBones();
    Evaluate();
    return true;
}

void RigAnimation::ClearTrack(int trackIndex) {
    if (!ValidTrack(trackIndex)) return;
    Track& track = tracks_[trackIndex];
    const bool hadPose = track.pose >= 0;
    track.pose = -1;
    track.playing = false;
    track.time = 0;
    ++track.plays;
    if (!hadPose || !rig_) return;
    // The overlay's bones back to the base (over the old list of moved bones).
    if (trackIndex != kBaseTrack) Evaluate();
    CollectAnimatedBones();
}

void RigAnimation::ClearTracks() {
    // The overlay goes first, while the base still has its pose, so its bones return to what the
    // base shows and not to the set-up pose.
    for (int t = kTrackCount - 1; t >= 0; --t) ClearTrack(t);
}

const RigPose* RigAnimation::TrackPose(int track) const {
    return ValidTrack(track) && tracks_[track].pose >= 0 ? &rig_->poses[tracks_[track].pose] : nullptr;
}

bool RigAnimation::IsTrackPlaying(int track) const { return ValidTrack(track) && tracks_[track].playing; }

float RigAnimation::TrackTime(int track) const { return ValidTrack(track) ? tracks_[track].time : 0.0f; }

float RigAnimation::Speed(int track) const { return ValidTrack(track) ? tracks_[track].speed : 0.0f; }

void RigAnimation::SetSpeed(float speed, int track) {
    // The comparison also turns NaN into 0.
    if (ValidTrack(track)) tracks_[track].speed = speed > 0 ? speed : 0;
}

void RigAnimation::SetOnComplete(std::function<void()> onComplete, int track) {
    if (ValidTrack(track)) tracks_[track].onComplete = std::move(onComplete);
}

void RigAnimation::CollectAnimatedBones() {
    animatedBones_.clear();
    for (const Track& track : tracks_) {
        if (track.pose < 0) continue;
        for (const RigTimeline& t : rig_->poses[track.pose].timelines) {
            // Both tracks, or several timelines of one pose, may move the same bone; it is listed
            // once.
            if (std::find(animatedBones_.begin(), animatedBones_.end(), t.bone) == animatedBones_.end())
                animatedBones_.push_back(t.bone);
        }
    }
}

// Moves one track's time on and appends the events it passed to firing_. In a 1 s loop at 0.9 s, a
// step of 0.3 s ends at 0.2 s and gathers events from 0.9 to 1 and from 0 up to, but not
// including, 0.2. An event at exactly 0.2 comes next frame, whose range includes its start, so it
// is told once.
RigAnimation::Advance RigAnimation::AdvanceTrack(Track& track, float dt) {
    Advance out;
    // Set before the early return: the previous track's events end where this one's begin, even
    // when this track is idle.
    out.firstEvent = firing_.size();
    if (!track.playing || track.pose < 0) return out;
    const RigPose& pose = rig_->poses[track.pose];
    const float from = track.time;
    track.time += dt * track.speed;
    out.passEnded = track.time >= pose.duration;
    bool wrapped = false;
    if (out.passEnded) {
        if (pose.loop) {
            track.time = std::fmod(track.time, pose.duration);
            wrapped = true;
        } else {
            track.time = pose.duration;
            track.playing = false;
        }
    }
    // Passed: from the old time (itself included) to the new one; after a
    // pass ended, to the end of the pass (included) and, after a wrap, on
    // from the start of the next one.
    auto pass = [&](float lo, float hi, bool hiIncluded) {
        for (const RigEvent& e : pose.events) {
            if (e.time >= lo && (e.time < hi || (hiIncluded && e.time <= hi))) firing_.push_back(&e);
        }
    };
    if (!out.passEnded) {
        pass(from, track.time, false);
    } else {
        pass(from, pose.duration, true);
        if (wrapped) pass(0, track.time, false);
    }
    return out;
}

void RigAnimation::Update() {
    if (!rig_) return;
    const float dt = GetWorld().Time().DeltaTime() * timeScale_;
    firing_.clear();
    std::array<Advance, kTrackCount> advances;
    std::array<uint32_t, kTrackCount> plays;
    bool playing = false;
    for (int t = 0; t < kTrackCount; ++t) {
        // Read before advancing, since a pose played once clears its flag on the frame it ends,
        // and that last frame must still be shown and told.
        playing = playing || tracks_[t].playing;
        advances[t] = AdvanceTrack(tracks_[t], dt);
        plays[t] = tracks_[t].plays;
    }
    // A held figure stays as it is (SetToSetupPose after Stop holds too).
    if (!playing) return;
    // Before the handlers, so they see the bones at the new time and a pose they start is not
    // overwritten.
    Evaluate();

    const RigData* rig = rig_;
    for (int t = 0; t < kTrackCount; ++t) {
        // If the base passed two events and the overlay one, entries 0 and 1 belong to the base
        // and entry 2 to the overlay.
        const size_t end = t + 1 < kTrackCount ? advances[t + 1].firstEvent : firing_.size();
        // Copies of the handlers: they may set other handlers or play other poses.
        for (size_t i = advances[t].firstEvent; i < end && onEvent_ && tracks_[t].plays == plays[t]; ++i) {
            auto onEvent = onEvent_;
            onEvent(firing_[i]->name);
            // firing_ points into the old rig's events, so nothing more is read from it. SetRig
            // raises `plays` too, so a switch to another rig and back is also noticed.
            if (rig_ != rig) return;
        }
        // An event handler that played or cleared this track also cancels its completion.
        if (tracks_[t].plays != plays[t] || !advances[t].passEnded || !tracks_[t].onComplete) continue;
        auto onComplete = tracks_[t].onComplete;
        onComplete();
        if (rig_ != rig) return;
    }
}

void RigAnimation::Evaluate() {
    const std::vector<RigBonePose>& rest = Rest();
    // Timelines add and multiply, so each frame starts again from rest or the moves would pile up.
    // Rest rotation 10 with base +5 and overlay +3 gives 18 every time. The overlay is applied
    // last, so its part and visibility win.
    for (int b : animatedBones_) scratch_[b] = rest[b];
    for (const Track& track : tracks_) {
        if (track.pose < 0) continue;
        const RigPose& pose = rig_->poses[track.pose];
        for (const RigTimeline& t : pose.timelines) t.Apply(track.time, pose.duration, pose.loop, scratch_[t.bone]);
    }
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
    // shownPart_ remembers the slot's part, so the sprite is set only on a change.
    if (pose.part != shownPart_[bone]) {
        shownPart_[bone] = pose.part;
        slot->SetSprite(pose.part >= 0 ? skinSprites_[pose.part] : kNoSprite);
    }
    slot->SetEnabled(pose.visible && pose.part >= 0);
}

void RigAnimation::SetSortingOrder(int order) {
    // Kept for the bones a later SetRig makes.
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
    // Parent matrices multiply from the left, up to but not including the figure's own object.
    // Unturned and unscaled, a bone at (1, 0) under a parent at (0, 2) gives (1, 2).
    for (const GameObject* o = bone->Parent(); o && o != &Object(); o = o->Parent()) m = o->LocalMatrix() * m;
    return m.Translation();
}

SpriteRenderer* RigAnimation::Slot(std::string_view name) const {
    const int b = rig_ ? rig_->FindBone(name) : -1;
    return b >= 0 ? slots_[b] : nullptr;
}

Rect RigAnimation::DrawnBounds() const {
    bool any = false;
    Vec2 lo, hi;
    for (const SpriteRenderer* slot : slots_) {
        if (!slot || !slot->IsActiveAndEnabled() || slot->Sprite() == kNoSprite) continue;
        const Rect r = TransformedBounds(slot->Object().WorldMatrix(), slot->LocalBounds());
        // The first drawn box seeds both corners; starting from (0, 0) would stretch the result to
        // the world origin.
        lo = any ? Vec2{std::min(lo.x, r.x), std::min(lo.y, r.y)} : r.Min();
        hi = any ? Vec2{std::max(hi.x, r.x + r.w), std::max(hi.y, r.y + r.h)} : r.Max();
        any = true;
    }
    return any ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{};
}

}  // namespace engine
