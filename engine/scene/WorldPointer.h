#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/Input.h"

namespace engine {

class Collider;
class GameObject;
class World;
struct PointerEvent;

// Gives the pointer to the world's PointerHandlers (see there); World::Step
// runs it after the interface.
class WorldPointer {
public:
    explicit WorldPointer(World& world) : world_(world) {}

    void Process(const Input& input);

private:
    enum class Call { Down, Drag, Up };
    // The object holding the press now, or nullptr.
    GameObject* Target() const;
    PointerEvent EventAt(Vec2 screen, Collider* collider);
    Collider* FrontmostAt(Vec2 screen) const;
    void Send(Call call, const PointerEvent& event);

    World& world_;
    int targetId_ = 0;  // the object pressed, by instance id (it may go away during the press)
    Vec2 pressWorld_;
    Vec2 lastWorld_;
    Vec2 lastScreen_;
};

}  // namespace engine
