#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/save/PlayerCat.h"

namespace catnook {

// Stand-in for the minigame choice until the minigame frame is built: it
// remembers and logs which cat it was opened for. Published in `ins`.
class UISelectMinigame : public engine::Behaviour {
public:
    static UISelectMinigame* ins;

    ~UISelectMinigame() override;

    void OnStart();
    // Opens the choice of the cat's three minigames.
    void OnShow(const PlayerCat& cat);

    // The cat the choice was last opened for.
    std::optional<int> shownCatIndex;
};

}  // namespace catnook
