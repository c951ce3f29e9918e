#pragma once

namespace engine {
class World;
}

namespace catnook {

class BedroomController;
struct BedroomContent;
struct PatternData;

// The bedroom's scene objects, back to front: the wall and floor tilers, the
// skirting board between them, the furniture ("Items"), the front layer
// ("MainContent": the curtains), the hint markers and the weather ("Snow",
// "Rain"). The controller sits on the root "Bedroom", hidden until the area
// is shown. The content and the two pattern catalogues must outlive the scene.
BedroomController& BuildBedroom(engine::World& world, const BedroomContent& content, const PatternData& floorData,
                                const PatternData& wallData);

}  // namespace catnook
