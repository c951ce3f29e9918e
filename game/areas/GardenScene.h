#pragma once

namespace engine {
class World;
}

namespace catnook {

class GardenController;
struct GardenContent;

// The garden's scene objects, back to front: the lawn ("Background"), the
// furniture ("Items"), the hedge ("Front"), the hint markers and the
// weather ("Snow", "Rain"). The controller sits on the root "Garden", hidden
// until the area is shown. The content must outlive the scene.
GardenController& BuildGarden(engine::World& world, const GardenContent& content);

}  // namespace catnook
