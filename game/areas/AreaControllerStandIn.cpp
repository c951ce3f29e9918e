/*
 * Draws an area's background as child objects of the component's own object, so that hiding or
 * showing the area only takes switching that one parent.
 */
#include "game/areas/AreaControllerStandIn.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace catnook {

namespace {
// Behind everything the area will hold.
constexpr int kBackgroundOrder = -100;
}  // namespace

void AreaControllerStandIn::Awake() {
    for (const BackgroundPiece& piece : background_) {
        engine::GameObject* object = GetWorld().CreateObject("Background", &Object());
        object->SetLocalPosition(piece.position);
        object->SetSortingOrder(kBackgroundOrder);
        // A piece without its sprite is logged and keeps its empty object, and the loop goes on to
        // the other pieces.
        if (!object->AddComponent<engine::SpriteRenderer>()->SetSprite(piece.sprite))
            engine::Log::Error("No sprite \"" + piece.sprite + "\" for " + Object().Name());
    }
}

void AreaControllerStandIn::HiddenMap() { Object().SetActive(false); }

void AreaControllerStandIn::ShowMap() { Object().SetActive(true); }

void AreaControllerStandIn::LogStarted(const char* controller) const {
    engine::Log::Info(std::string(controller) + " started (stand-in)");
}

}  // namespace catnook
