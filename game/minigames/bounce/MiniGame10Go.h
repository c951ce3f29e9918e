#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace catnook {

class MiniGame10Controller;

// The ball of the bounce game. It spins all the time, runs down toward a
// lane's marker or straight back up, and watches the areas it passes
// through: the catch zone opens and closes the tap window, the top wall asks
// for the next descent, the bottom wall sends it back if it was hit and
// otherwise holds it there for a short grace before the game is lost.
class MiniGame10Go : public engine::Behaviour {
public:
    static constexpr const char* kClickArea = "ClickArea";
    static constexpr const char* kTopWall = "TopWall";
    static constexpr const char* kBottomWall = "BottomWall";
    // After the ball stops at the bottom a hit still counts for this long.
    static constexpr float kMissGrace = 0.05f;
    // The height a return goes up to.
    static constexpr float kTopY = 4;

    // Degrees per second.
    float speedRotation = 150;
    bool isOnMoveDown = false;
    engine::Vec2 curTarget;
    // Seconds of a move: the last descent's, and the way back up takes as long.
    float moveSpeed = 1;
    // The player hit it on this descent.
    bool isClickOnBall = false;
    // It is in the catch zone on its way down: taps count.
    bool isOnClickEnter = false;
    // Set in the scene: told when the ball is back at the top, is sent back
    // up, or was missed; and the layer of the catch zone and walls.
    MiniGame10Controller* game = nullptr;
    int areaLayer = 0;

    // Back at `position` with no move, no hit and the tap window closed.
    void Place(engine::Vec2 position);
    void OnMoveDown(engine::Vec2 target, float seconds);
    void OnMoveUp();
    // Stops where it is (the game's end).
    void Stop();
    // The grace at the bottom is running.
    bool IsOnMissCheck() const { return missCheckLeft_ > 0; }

protected:
    void Update() override;
    // After the frame's moves: which areas it entered or left.
    void LateUpdate() override;

private:
    struct Areas {
        bool clickArea = false;
        bool topWall = false;
        bool bottomWall = false;
    };
    Areas AreasHere() const;
    void OnBottomWall();

    engine::TweenHandle tween_;
    Areas areas_;
    float missCheckLeft_ = 0;
};

}  // namespace catnook
