#pragma once

#include <string_view>

#include "engine/render/Image.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Storage.h"
#include "game/drawing/PaintCanvas.h"

namespace catnook {

// Making, reading back, loading and saving the signboard's canvas. Pictures
// are PNG files in the data folder, written whole through the game's storage.
namespace TextureUtility {

// ⌈width⌉ x ⌈height⌉ pixels, all transparent: a screen of fractional size still gets covered.
void CreateRenderTexture(PaintCanvas& canvas, float width, float height);
// Keeps the picture when the size already matches, else a new blank one.
void UpdateRenderTextureSize(PaintCanvas& canvas, float width, float height);
// A copy of the canvas's pixels.
engine::Image ToTexture2D(const PaintCanvas& canvas);

// Puts the saved picture `fileName` on the canvas; without one the canvas
// is blank. The picture covered the screen it was painted on as `view`
// shows the world, so one painted on a window of another size is scaled
// by the two screens' pixels per unit, centre on centre: what was painted
// keeps its proportions and its place on the board. A file that is not a
// whole PNG also leaves it blank: the file is moved aside (never
// overwritten unseen) and the log says why. True when a picture was loaded.
bool LoadFromDiskOrClear(PaintCanvas& canvas, engine::Storage& storage, std::string_view fileName,
                         const engine::Camera& view);
// Writes the canvas as PNG under `fileName`, replacing the file at once.
// A failure is logged and leaves the previous file; false then.
bool SaveTexture(const PaintCanvas& canvas, engine::Storage& storage, std::string_view fileName);

}  // namespace TextureUtility
}  // namespace catnook
