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

}  // namespace catnook
