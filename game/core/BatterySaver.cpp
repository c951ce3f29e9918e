/*
 * Keeps the battery saver choice in storage and turns it into the app's frame pacing. Set writes
 * the choice before it touches the pace, so the two agree even when the write fails, and Apply
 * brings the pace back from storage at start.
 */
#include "game/core/BatterySaver.h"

#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "game/save/SaveKeys.h"

namespace catnook::BatterySaver {
namespace {

void RunAtPace(engine::App& app, bool saver) {
    if (app.Pacing() == engine::FramePacing::Unlimited) return;
    app.SetFramePacing(saver ? engine::FramePacing::Saver : engine::FramePacing::Normal);
}

}  // namespace

// Only a stored 1 means on; a key never written, or another number, reads as off.
bool IsOn(const engine::Storage& storage) { return storage.GetInt(SaveKeys::BatterySaver).value_or(0) == 1; }

void Set(engine::Storage& storage, engine::App& app, bool on) {
    try {
        storage.SetInt(SaveKeys::BatterySaver, on ? 1 : 0);
    } catch (const engine::StorageError& e) {
        // The switch stays where it was, and so does the pace.
        engine::Log::Info(std::string("BatterySaver: the choice cannot be kept: ") + e.what());
        return;
    }
    RunAtPace(app, on);
}

void Apply(const engine::Storage& storage, engine::App& app) { RunAtPace(app, IsOn(storage)); }

}  // namespace catnook::BatterySaver
