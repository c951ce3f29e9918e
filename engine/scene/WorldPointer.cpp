/*
 * Turns pointer input into down, drag and up calls on one world object. A press picks the target,
 * which then receives the drags and the release wherever the pointer goes. The last position is
 * shared state that each event both reads and updates.
 */
#include "engine/scene/WorldPointer.h"

#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

// The target is kept as an id, so one destroyed between frames comes back as null and Send does
// nothing.
GameObject* WorldPointer::Target() const { return targetId_ ? world_.FindById(targetId_) : nullptr; }

Collider* WorldPointer::FrontmostAt(Vec2 screen) const {
    const auto hits = world_.QueryPoint(world_.Camera().ScreenToWorld(screen));
    return hits.empty() ? nullptr : hits.front();
}

// Builds an event and moves the last position on, so it must be called once per event: a move from
// world x 2 to 5 gives a delta of 3, and a repeat would give 0.
PointerEvent WorldPointer::EventAt(Vec2 screen, Collider* collider) {
    PointerEvent event;
    event.screen = screen;
    event.world = world_.Camera().ScreenToWorld(screen);
    event.pressWorld = pressWorld_;
    event.delta = event.world - lastWorld_;
    event.collider = collider;
    lastWorld_ = event.world;
    lastScreen_ = screen;
    return event;
}

void WorldPointer::Send(Call call, const PointerEvent& event) {
    GameObject* target = Target();
    if (!target || !target->ActiveInHierarchy()) return;
    // Handlers may add components: call the ones there now.
    std::vector<PointerHandler*> handlers;
    for (const auto& c : target->Components()) {
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
    }
    for (PointerHandler* h : handlers) {
        switch (call) {
            case Call::Down: h->OnPointerDown(event); break;
            case Call::Drag: h->OnDrag(event); break;
            case Call::Up: h->OnPointerUp(event); break;
        }
    }
}

void WorldPointer::Process(const Input& input) {
    const PointerState& pointer = input.Pointer();
    if (pointer.pressed) {
        // A press whose release never came ends where it was last seen.
        if (targetId_) Send(Call::Up, EventAt(lastScreen_, FrontmostAt(lastScreen_)));
        targetId_ = 0;
        // An interface control under the pointer keeps it.
        if (world_.Canvas().ControlAt(pointer.position)) return;
        Collider* hit = FrontmostAt(pointer.position);
        // Climbs from the collider's object to the nearest ancestor with an active handler, so a
        // parent can handle presses on its children's colliders.
        for (GameObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent()) {
            if (HasHandler(*o)) {
                targetId_ = o->InstanceId();
                break;
            }
        }
        if (!targetId_) return;
        // Setting the last position too makes the delta of the down event zero.
        pressWorld_ = lastWorld_ = world_.Camera().ScreenToWorld(pointer.position);
        Send(Call::Down, EventAt(pointer.position, hit));
    } else if (targetId_ && pointer.held && pointer.position != lastScreen_) {
        // The event carries the collider under the pointer now, which may differ from the one
        // pressed.
        Send(Call::Drag, EventAt(pointer.position, FrontmostAt(pointer.position)));
    }
    // Not an else branch, so a press and release within one frame send both down and up.
    if (targetId_ && pointer.released) {
        Send(Call::Up, EventAt(pointer.position, FrontmostAt(pointer.position)));
        targetId_ = 0;
    }
}

}  // namespace engine
