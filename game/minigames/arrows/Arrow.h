#pragma once

namespace catnook {

// Where a swipe must go.
enum class Direction { Left = 0, Up = 1, Right = 2, Down = 3 };
enum class PositionType { Left = 0, Right = 1 };

// A falling arrow of the arrow game: drawn pointing `direction`; a blue one
// is swiped the way it points, a red one the opposite way.
struct Arrow {
    Direction direction = Direction::Left;
    PositionType positionType = PositionType::Left;
    bool isBlue = true;

    Direction GetDirection() const;
};

// The swipe's angle in degrees (-180..180) from its vector to the left:
// left 0, up 90, right +-180, down -90.
float SwipeAngle(float dx, float dy);
// The angle lies in the direction's window (left and right 30 degrees either
// way, up and down 60 to 120). Throws std::out_of_range ("direction") for a
// value outside Direction.
bool CheckAngle(float angle, Direction direction);

}  // namespace catnook
