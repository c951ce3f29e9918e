#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class SpriteLibrary;
class Storage;
class World;
}  // namespace engine

namespace catnook {

class RooftopController;
struct PatternData;
struct RooftopContent;

// What the name board's picture is read with: the saved file's folder, the
// sprites its cut-out is registered in, and where the drawing screen shows
// each board variant. Without storage or sprites the board shows no picture.
struct RooftopPicture {
    engine::Storage* storage = nullptr;
    engine::SpriteLibrary* sprites = nullptr;
    std::vector<engine::Vec2> posConfigs;
};

// The rooftop's scene objects, back to front: the sky and parapet
// ("Background"), the floor tiler, the furniture ("Items"), the front layer
// ("MainContent": climbing plants, name boards and the board's picture
// "DrawMask"), the hint markers and the weather ("Snow", "Rain"). The
// controller sits on the root "Rooftop", hidden until the area is shown.
// The content and the two pattern catalogues must outlive the scene.
RooftopController& BuildRooftop(engine::World& world, const RooftopContent& content, const PatternData& floorData,
                                const PatternData& wallData, RooftopPicture picture);

}  // namespace catnook
