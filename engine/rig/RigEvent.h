#pragma once

#include <string>

namespace engine {

// A named moment of a pose ("jump" when the feet leave the ground), told to
// the figure's event handler as its playing time passes it.
struct RigEvent {
    float time = 0;  // seconds into the pose
    std::string name;
};

}  // namespace engine
