#pragma once

#include <optional>
#include <string>

#include "game/account/BackendReplies.h"
#include "game/save/GameConfig.h"
#include "game/save/MapConfig.h"
#include "game/save/PlayerCharacterInfo.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerState.h"

namespace catnook {

// The player state as the account's data carries it: the entries of a full
// post, read back. Backups on the device keep the same entries.
struct CloudCopy {
    int playerHeart = 0;
    std::string lastTimeQuit;
    bool isConfigCharacter = false;
    PlayerCharacterInfo characterInfo;
    GameConfig gameConfig;
    MapConfig mapConfig;
    PlayerData playerData;

    // The state's records (the quit moment as saved in it).
    static CloudCopy FromState(const PlayerState& state);
    // The copy in `data`; nothing (logged) without "LastTimeQuit" or when a
    // record cannot be read, for the state needs whole records.
    static std::optional<CloudCopy> FromEntries(const UserDataResult& data);

    // The full post's entries in their order; the character entries only
    // when chosen, "Tutorial" only when `tutorialDone`.
    UserDataEntries Entries(bool tutorialDone) const;
    // Puts the copy into the state, field by field in the order the game
    // takes it from the cloud.
    void ApplyTo(PlayerState& state) const;

    int CatCount() const { return static_cast<int>(playerData.playerUnlockCat.size()); }
};

}  // namespace catnook
