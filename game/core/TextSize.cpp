/*
 * Keeps one text size from a fixed list and hands it to the canvas as a scale. Reading and writing
 * both check the list, so an unlisted percent never reaches the canvas.
 */
#include "game/core/TextSize.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "engine/ui/Canvas.h"
#include "game/save/SaveKeys.h"

namespace catnook::TextSize {
namespace {

bool IsChoice(int percent) { return std::find(kChoices.begin(), kChoices.end(), percent) != kChoices.end(); }

// The canvas takes a factor, so 125 becomes 1.25.
void DrawAt(engine::ui::Canvas& canvas, int percent) { canvas.SetTextScale(static_cast<float>(percent) / 100.0f); }

}  // namespace

int Kept(const engine::Storage& storage) {
    const int kept = storage.GetInt(SaveKeys::TextSize).value_or(kNormal);
    // A stored 110 is not in the list and reads as 100.
    return IsChoice(kept) ? kept : kNormal;
}

void Set(engine::Storage& storage, engine::ui::Canvas& canvas, int percent) {
    if (!IsChoice(percent)) return;
    try {
        storage.SetInt(SaveKeys::TextSize, percent);
    } catch (const engine::StorageError& e) {
        // The texts stay at the size they have.
        engine::Log::Info(std::string("TextSize: the choice cannot be kept: ") + e.what());
        // Leaving before the draw keeps the screen in step with what is stored.
        return;
    }
    DrawAt(canvas, percent);
}

void Apply(const engine::Storage& storage, engine::ui::Canvas& canvas) { DrawAt(canvas, Kept(storage)); }

}  // namespace catnook::TextSize
