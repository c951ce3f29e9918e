#pragma once

#include <SDL.h>

#include "engine/app/App.h"

// One frame of the game as the benchmarks time it: 1/60 s stepped (with this
// frame's input, in the output's pixels), the draw list built and submitted.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// Waits until OpenGL has drawn everything asked of it: a software OpenGL
// draws behind the program's back, so a frame is timed to its last pixel,
// and frames run flat out do not pile up in the driver.
inline void FinishOpenGl() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish && SDL_GL_GetCurrentContext()) finish();
}

template <class Feed>
void Frame(engine::App& app, Feed&& feed) {
    app.StepFrame(kFrameSeconds, feed);
    app.Draw();
    FinishOpenGl();
}

inline void Frame(engine::App& app) { Frame(app, [](engine::Input&) {}); }
