#pragma once

#include "engine/app/SceneLoad.h"

namespace catnook {

class WindowLayouts;

// Stand-in for the game scene "Main" until the game manager builds the real
// one: a cat on a rug, a message and a button, enough to see the loop, the
// interface and the tap order (a control takes a tap before the house does),
// under the game's interface frame with two placeholder areas.
//   messageTxt  the message at the top
//   petBtn      "Pet the cat": the cat bounces, the message counts the pets
//   Cat         the cat in the house, with a collider: tapping it says "Meow!"
//   Lounge      the area with the cat; FoodFloor, three bowls
//   the heads-up display (menuBtn opens a window over the house,
//   catFoodFloorBtn and backBtn travel between the areas behind the flash)
// The white start-up cover fades for 0.3 s before taps reach the house.
void BuildPlaceholderHouse(engine::SceneLoad& load, const WindowLayouts& layouts);

}  // namespace catnook
