#pragma once

namespace engine {

// Which way up a scene is played. A phone turns its screen; on the desktop an
// upright scene shows in an upright frame inside the window (App::ScreenFrame).
enum class ScreenOrientation { Landscape, Portrait };

}  // namespace engine
