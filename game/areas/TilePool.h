#pragma once

namespace engine {
class GameObject;
}

namespace catnook {

class FloorPatternItem;

// Where a tiler's tiles come from: the copies of its own tile template,
// reused. The game's object pools stand behind it.
class TilePool {
public:
    virtual ~TilePool() = default;
    // An active tile under `parent`: a free copy, or a new one.
    virtual FloorPatternItem* GetTile(engine::GameObject* parent) = 0;
    // Every copy of the template back to the pool (inactive).
    virtual void ClearTiles() = 0;
};

}  // namespace catnook
