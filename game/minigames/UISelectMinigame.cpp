#include "game/minigames/UISelectMinigame.h"

#include <string>

#include "engine/core/Log.h"

namespace catnook {

UISelectMinigame* UISelectMinigame::ins = nullptr;

UISelectMinigame::~UISelectMinigame() {
    if (ins == this) ins = nullptr;
}

void UISelectMinigame::OnStart() { ins = this; }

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
