#pragma once

#include <filesystem>

#include "engine/render/SpriteLibrary.h"
#include "game/content/ContentReferences.h"
#include "game/ui/layout/WindowLayouts.h"

namespace testing_support {

// The window layouts the game ships, checked against the art in `sprites`.
inline catnook::WindowLayouts ShippedLayouts(const engine::SpriteLibrary& sprites) {
    return catnook::WindowLayouts::Load(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR),
                                        catnook::ContentReferences::FromLibrary(sprites, {}));
}

}  // namespace testing_support
