#pragma once

namespace engine {
class GameObject;
}

namespace catnook {

// The live state of one bowl slot of the food floor, as the food floor
// hands it to the cats.
struct BowlInMap {
    bool isHasBowl = false;
    bool isHasFood = false;
    int bowlIndex = 0;
    // The bowl's figure: eating cats sit under it, drawn just behind it.
    engine::GameObject* item = nullptr;
    int foodIndex = 0;
    int putIndex = 0;
    int foodCount = 0;
    int timeExpired = 0;
};

}  // namespace catnook
