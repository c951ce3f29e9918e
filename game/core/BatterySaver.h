#pragma once

namespace engine {
class App;
class Storage;
}  // namespace engine

namespace catnook {

// The battery saver: the game runs at 30 frames a second instead of 60. It is
// a choice for this device, not for the player's house, so it lives in its
// own device-wide preference and never travels with the save or the cloud copy.
namespace BatterySaver {

bool IsOn(const engine::Storage& storage);
// Keeps the choice and runs at its pace from the next frame; when the choice
// cannot be written, nothing changes.
void Set(engine::Storage& storage, engine::App& app, bool on);
// Runs at the kept choice's pace; frames a developer asked to run unlimited stay so.
void Apply(const engine::Storage& storage, engine::App& app);

}  // namespace BatterySaver
}  // namespace catnook
