#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class SpriteRenderer;

// Shows a rig on its object: one child object per bone, each with a sprite
// renderer, made in the rig's draw order so that parts of one figure stack
// back to front and the figure sorts, hides and fades like any other object.
// Plays one pose at a time on the world's scaled time.
//
// A figure is usually pooled: SetRig once, then SetSkin and Play each time it
// is shown. Nothing is allocated per frame.
class RigAnimation : public Behaviour {
public:
    // Builds the part objects (a different rig replaces them; nullptr removes
    // them). Starts in the rig's set-up pose with no skin and no pose playing.
    void SetRig(const RigData* rig);
    const RigData* Rig() const { return rig_; }

    // Selects the sprites of every slot; false (and no change) for an unknown name.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const;

    // Every bone and slot to its rest values: the current pose's, or the rig's
    // set-up pose when no pose was played. A playing pose goes on from where it
    // was at the next frame.
    void SetToSetupPose();

    // Plays a pose from `phase` (fraction of its duration, so a room of
    // figures need not move in step) and shows it at once; false when the
    // rig has no such pose.
    bool Play(std::string_view pose, float phase = 0);
    bool Play(int poseIndex, float phase = 0);
    // Holds the figure where it is.
    void Stop() { playing_ = false; }
    const RigPose* CurrentPose() const;
    bool IsPlaying() const { return playing_; }
    // Seconds into the current pass.
    float PoseTime() const { return time_; }

    // Speed of this figure on top of the world's time scale (negative counts as 0).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Called each time a pass ends: once when a pose played once reaches its
    // end (it then stays on its last frame), at every wrap of a looping pose.
    void SetOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }

    // Sorting order of every part (parts do not inherit their figure's).
    void SetSortingOrder(int order);
    int SortingOrder() const { return sortingOrder_; }

    // The object of a bone; nullptr when there is none. Its Position() is the
    // bone's world position.
    GameObject* Bone(std::string_view name) const;
    // The bone's origin in this object's local space; (0, 0) when there is none.
    Vec2 BoneLocalPosition(std::string_view name) const;
    SpriteRenderer* Slot(std::string_view name) const;

protected:
    void Update() override;

private:
    const std::vector<RigBonePose>& Rest() const;
    void ShowAll(const std::vector<RigBonePose>& poses);
    void Show(size_t bone, const RigBonePose& pose);
    void Evaluate();

    const RigData* rig_ = nullptr;
    std::vector<GameObject*> bones_;
    std::vector<SpriteRenderer*> slots_;
    std::vector<int> shownPart_;           // by bone: the part its slot shows now
    std::vector<SpriteId> skinSprites_;    // by part
    std::vector<RigBonePose> scratch_;     // by bone
    std::vector<int> animatedBones_;       // bones the current pose's timelines move
    int skin_ = -1;
    int pose_ = -1;
    float time_ = 0;
    float timeScale_ = 1;
    bool playing_ = false;
    int sortingOrder_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace engine
