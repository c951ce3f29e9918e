/*
 * Reads and writes one stored preference and turns it into the scale windows pop from. Wanted and
 * PopScale go through the running game manager's storage, while IsOn and Set take the storage they
 * are given.
 */
#include "game/core/ReducedMotion.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "game/core/GameManager.h"
#include "game/save/SaveKeys.h"

namespace catnook::ReducedMotion {

// Only a stored 1 counts as on.
bool IsOn(const engine::Storage& storage) { return storage.GetInt(SaveKeys::ReducedMotion).value_or(0) == 1; }

void Set(engine::Storage& storage, bool on) {
    try {
        storage.SetInt(SaveKeys::ReducedMotion, on ? 1 : 0);
    } catch (const engine::StorageError& e) {
        engine::Log::Info(std::string("ReducedMotion: the choice cannot be kept: ") + e.what());
    }
}

bool Wanted() { return GameManager::ins && IsOn(GameManager::ins->storage()); }

float PopScale(float scale) { return Wanted() ? 1.0f : scale; }

}  // namespace catnook::ReducedMotion
