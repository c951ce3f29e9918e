#pragma once

namespace engine {
class Storage;
}

namespace catnook {

// Reduced motion, for players who find flashes and bounces uncomfortable:
// white flashes become short plain fades and windows fade in without
// popping. A choice for this device, kept in its own device-wide preference,
// never in the save or the cloud copy.
namespace ReducedMotion {

bool IsOn(const engine::Storage& storage);
// Keeps the choice; when it cannot be written, nothing changes.
void Set(engine::Storage& storage, bool on);
// The running game's choice (off without a game scene).
bool Wanted();
// The scale a window pops from (or shrinks to): `scale`, or 1 while motion is reduced.
float PopScale(float scale);

}  // namespace ReducedMotion
}  // namespace catnook
