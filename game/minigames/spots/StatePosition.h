#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace catnook {

// One set of spots of a pose of the spots game: the spot objects, each with
// a child collider tagged "Chan".
struct StatePosition {
    std::vector<engine::GameObject*> cols;
};

}  // namespace catnook
