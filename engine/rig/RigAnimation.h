#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class SpriteRenderer;

// Shows a rig on its object: one child object per bone, each with a sprite
// renderer, made in the rig's draw order so that parts of one figure stack
// back to front and the figure sorts, hides and fades like any other object.
// Plays poses on the world's scaled time, on two tracks:
//   track 0, the base: a pose with its rest values and moves (idle, walk);
//   track 1, the overlay: a pose whose moves go on top of what track 0 shows
//     (a shake over idle). Only the moves count there: its timelines add to
//     the base's rotation and position, multiply its scale and replace its
//     part and visibility; its rest values and `show` list are not used.
// Each track has its own time, speed, completion handler and events.
//
// A figure is usually pooled: SetRig once, then SetSkin and Play each time it
// is shown. Nothing is allocated per frame.
class RigAnimation : public Behaviour {
public:
    static constexpr int kBaseTrack = 0;
    static constexpr int kOverlayTrack = 1;
    static constexpr int kTrackCount = 2;

    // Builds the part objects (a different rig replaces them; nullptr removes
    // them). Starts in the rig's set-up pose with no skin and no pose playing.
    void SetRig(const RigData* rig);
    const RigData* Rig() const { return rig_; }

    // Selects the sprites of every slot; false (and no change) for an unknown name.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const;

    // Every bone and slot to its rest values: the base pose's, or the rig's
    // set-up pose when no base pose is set. Playing poses go on from where
    // they were at the next frame.
    void SetToSetupPose();

    // Plays a pose on the base track from `phase` (fraction of its duration,
    // so a room of figures need not move in step) at speed 1, and shows it at
    // once; false when the rig has no such pose.
    bool Play(std::string_view pose, float phase = 0) { return PlayOnTrack(kBaseTrack, pose, phase); }
    bool Play(int poseIndex, float phase = 0) { return PlayOnTrack(kBaseTrack, poseIndex, phase); }
    // The same on any track; false also for a track out of range.
    bool PlayOnTrack(int track, std::string_view pose, float phase = 0);
    bool PlayOnTrack(int track, int poseIndex, float phase = 0);
    // Empties a track. The overlay's bones go back to what the base shows;
    // emptying the base leaves the bones where they are (SetToSetupPose then
    // shows the rig's set-up pose).
    void ClearTrack(int track);
    void ClearTracks();
    // Holds the base track where it is.
    void Stop() { tracks_[kBaseTrack].playing = false; }

    // The base track's pose, whether it runs, and seconds into its pass.
    const RigPose* CurrentPose() const { return TrackPose(kBaseTrack); }
    bool IsPlaying() const { return IsTrackPlaying(kBaseTrack); }
    float PoseTime() const { return TrackTime(kBaseTrack); }
    // The same for any track (nullptr, false, 0 when empty or out of range).
    const RigPose* TrackPose(int track) const;
    bool IsTrackPlaying(int track) const;
    float TrackTime(int track) const;

    // Playback speed of a track's current pose (1.2 plays 20 % faster); each
    // Play starts at 1, so set it after playing. Negative counts as 0.
    float Speed(int track = kBaseTrack) const;
    void SetSpeed(float speed, int track = kBaseTrack);

    // Speed of the whole figure on top of the world's time scale and the
    // tracks' own speeds (negative counts as 0).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Called each time a pass of the track's pose ends: once when a pose
    // played once reaches its end (it then stays on its last frame), at every
    // wrap of a looping pose.
    void SetOnComplete(std::function<void()> onComplete, int track = kBaseTrack);
    // Called with the event's name as a playing track's time passes one of
    // its pose's events (RigPose::events), once per pass; an event at the
    // time a pose starts from is told in its first frame. Events come before
    // the track's completion in the same frame. The handler may play other
    // poses; the rest of that track's events this frame are then dropped.
    void SetOnEvent(std::function<void(std::string_view name)> onEvent) { onEvent_ = std::move(onEvent); }

    // Sorting order of every part (parts do not inherit their figure's).
    void SetSortingOrder(int order);
    int SortingOrder() const { return sortingOrder_; }

    // The object of a bone; nullptr when there is none. Its Position() is the
    // bone's world position.
    GameObject* Bone(std::string_view name) const;
    // The bone's origin in this object's local space; (0, 0) when there is none.
    Vec2 BoneLocalPosition(std::string_view name) const;
    SpriteRenderer* Slot(std::string_view name) const;
    // The world-space box around every part drawn now; empty (zero size) when none is.
    Rect DrawnBounds() const;

protected:
    void Update() override;

private:
    struct Track {
        int pose = -1;
        float time = 0;
        float speed = 1;
        bool playing = false;
        uint32_t plays = 0;  // counts Play and Clear calls, so handlers can tell the track changed
        std::function<void()> onComplete;
    };
    // What one frame's advance of a track brought.
    struct Advance {
        bool passEnded = false;
        size_t firstEvent = 0;  // into firing_
    };

    const std::vector<RigBonePose>& Rest() const;
    bool ValidTrack(int track) const { return track >= 0 && track < kTrackCount; }
    void CollectAnimatedBones();
    Advance AdvanceTrack(Track& track, float dt);
    void ShowAll(const std::vector<RigBonePose>& poses);
    void Show(size_t bone, const RigBonePose& pose);
    void Evaluate();

    const RigData* rig_ = nullptr;
    std::vector<GameObject*> bones_;
    std::vector<SpriteRenderer*> slots_;
    std::vector<int> shownPart_;           // by bone: the part its slot shows now
    std::vector<SpriteId> skinSprites_;    // by part
    std::vector<RigBonePose> scratch_;     // by bone
    std::vector<int> animatedBones_;       // bones the tracks' timelines move
    std::vector<const RigEvent*> firing_;  // events passed this frame
    std::array<Track, kTrackCount> tracks_;
    int skin_ = -1;
    float timeScale_ = 1;
    int sortingOrder_ = 0;
    std::function<void(std::string_view)> onEvent_;
};

}  // namespace engine
