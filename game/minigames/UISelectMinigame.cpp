#include "game/minigames/UISelectMinigame.h"

#include <string>

#include "engine/core/Log.h"
#include "game/pets/CatController.h"

namespace catnook {

void UISelectMinigame::OnStart(CatController& cats) {
    Publish();
    // Through ins: at teardown the choice may go before the cats.
    cats.onShowMinigames.AddListener([](const PlayerCat& cat) {
        if (ins) ins->OnShow(cat);
    });
    cats.onShowWildCatMiniGame.AddListener([](const PlayerWildCatInfo& wildCat) {
        if (ins) ins->OnShowWildCatMiniGame(wildCat);
    });
}

void UISelectMinigame::OnShow(const PlayerCat& cat) {
    shownCatIndex = cat.catIndex;
    engine::Log::Info("UISelectMinigame (stand-in): minigames of cat " + std::to_string(cat.catIndex));
}

void UISelectMinigame::OnShowWildCatMiniGame(const PlayerWildCatInfo& wildCat) {
    shownWildCat = wildCat;
    engine::Log::Info("UISelectMinigame (stand-in): minigame " + std::to_string(wildCat.miniGameIndex) +
                      " of stray " + std::to_string(wildCat.catIndex));
}

}  // namespace catnook
