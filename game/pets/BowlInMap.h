#pragma once

namespace catnook {

class BowlItem;
class UIFoodStatusItem;

// What one food-floor slot holds right now; its saved twin is the slot's
// FoodInMapItem, and every change is written to both.
struct BowlInMap {
    bool isHasBowl = false;
    bool isHasFood = false;
    int bowlIndex = 0;  // bowl kind
    BowlItem* item = nullptr;
    int foodIndex = 0;  // food kind
    int putIndex = 0;   // slot
    int foodCount = 0;  // portions left
    int timeExpired = 0;  // seconds until the food spoils
    UIFoodStatusItem* status = nullptr;
};

}  // namespace catnook
