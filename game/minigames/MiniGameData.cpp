/*
 * Looks up a card, checking the loaded size too, since fewer than kCount cards may be present.
 */
#include "game/minigames/MiniGameData.h"

#include <stdexcept>

namespace catnook {

const MiniGameInfo& MiniGameData::Get(int index) const {
    if (index < 0 || index >= kCount || static_cast<size_t>(index) >= data.size()) throw std::out_of_range("index");
    return data[static_cast<size_t>(index)];
}

}  // namespace catnook
