#pragma once

#include <string_view>

#include "engine/storage/Storage.h"
#include "engine/storage/StorageWriter.h"
#include "game/save/PlayerCharacterInfo.h"

namespace catnook {

class GameManager;

// The local save of the whole player state: every key written in one go,
// and a load that never fails. Whatever cannot be read is logged by key,
// kept aside if it is a file, and replaced by the new player's value.
class LocalSave {
public:
    static void Write(const GameManager& game, engine::StorageWriter& out);
    static void Load(GameManager& game, engine::Storage& in);
    // A scrambled 1-or-0 flag under the user's key: false when missing, the
    // new player's value (logged) when unreadable.
    static bool ReadFlag(const GameManager& game, engine::Storage& in, std::string_view key, bool newPlayer);
    // The chosen characters (plain JSON under the user's key): none when
    // missing, none (logged, kept aside) when unreadable.
    static PlayerCharacterInfo ReadPlayerCharacter(const GameManager& game, engine::Storage& in);
};

}  // namespace catnook
