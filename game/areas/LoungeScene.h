#pragma once

namespace engine {
class World;
}

namespace catnook {

class LoungeController;
struct LoungeContent;
struct PatternData;

// The lounge's scene objects, back to front: the wall and floor tilers, the
// skirting board between them, the furniture ("Items"), the front layer
// ("MainContent": door, door mat, the television's heart), the hint markers
// and the weather at the windows ("Snow", "Rain"). The controller sits on
// the root "Lounge", hidden until the area is shown and wired to all of
// them; nothing is drawn until it starts. The content and the two pattern
// catalogues must outlive the scene.
LoungeController& BuildLounge(engine::World& world, const LoungeContent& content, const PatternData& floorData,
                              const PatternData& wallData);

}  // namespace catnook
