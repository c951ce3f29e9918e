#pragma once

#include <array>

namespace engine {
class Storage;
}
namespace engine::ui {
class Canvas;
}

namespace catnook {

// How large the interface's texts are drawn, in percent of their authored
// size. Like the battery saver it is a choice for this device (eyes and
// screen), so it lives in its own device-wide preference and never travels
// with the save or the cloud copy.
namespace TextSize {

inline constexpr int kNormal = 100;
inline constexpr std::array<int, 3> kChoices{100, 125, 150};

// The kept choice; kNormal when none is kept or the kept value is not a choice.
int Kept(const engine::Storage& storage);
// Keeps the choice and draws the canvas's texts at it from the next frame;
// when the choice cannot be written, or is not one, nothing changes.
void Set(engine::Storage& storage, engine::ui::Canvas& canvas, int percent);
// Draws the canvas's texts at the kept choice.
void Apply(const engine::Storage& storage, engine::ui::Canvas& canvas);

}  // namespace TextSize
}  // namespace catnook
