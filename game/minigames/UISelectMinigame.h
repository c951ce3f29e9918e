#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerWildCatInfo.h"

namespace catnook {

class CatController;

// Stand-in for the minigame choice until the minigame frame is built: it
// remembers and logs which cat it was opened for. Published in `ins`.
class UISelectMinigame : public engine::Behaviour, public engine::SceneSingleton<UISelectMinigame> {
public:
    // Publishes ins and opens whenever the player asks the cats to play.
    void OnStart(CatController& cats);
    // Opens the choice of the cat's three minigames.
    void OnShow(const PlayerCat& cat);
    // Opens the one minigame a stray offers; winning it may adopt the stray.
    void OnShowWildCatMiniGame(const PlayerWildCatInfo& wildCat);

    // The cat the choice was last opened for.
    std::optional<int> shownCatIndex;
    // The stray the offer was last opened for.
    std::optional<PlayerWildCatInfo> shownWildCat;
};

}  // namespace catnook
