/*
 * Shows whether the finger is on a star by switching its scale between enlarged and plain.
 */
#include "game/minigames/stars/MinGame7Star.h"

#include "engine/scene/GameObject.h"

namespace catnook {

void MinGame7Star::ShowHighLight() { Object().SetLocalScale(kHighlightScale); }

void MinGame7Star::ShowNormal() { Object().SetLocalScale(1); }

}  // namespace catnook
