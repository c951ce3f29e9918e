/*
 * Matches swipes to arrows: SwipeAngle turns a movement into degrees, and CheckAngle tests them
 * against a direction, such as the one GetDirection asks for.
 */
#include "game/minigames/arrows/Arrow.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace catnook {

Direction Arrow::GetDirection() const {
    // A blue arrow wants its own direction; any other wants the opposite, so Left asks for Right.
    if (isBlue) return direction;
    switch (direction) {
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
    }
    throw std::out_of_range("direction");
}

// Negating dx puts zero degrees at left: (-1, 0) gives 0, (0, 1) gives 90 and (1, 0) gives 180.
float SwipeAngle(float dx, float dy) { return std::atan2(dy, -dx) * 180 / std::numbers::pi_v<float>; }

bool CheckAngle(float angle, Direction direction) {
    switch (direction) {
        case Direction::Left: return angle >= -30 && angle <= 30;
        case Direction::Up: return angle >= 60 && angle <= 120;
        // Right straddles the jump between 180 and -180, hence the "or". Angles between sectors,
        // such as 45, match no direction.
        case Direction::Right: return angle >= 150 || angle <= -150;
        case Direction::Down: return angle >= -120 && angle <= -60;
    }
    throw std::out_of_range("direction");
}

}  // namespace catnook
