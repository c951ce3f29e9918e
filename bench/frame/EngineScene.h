#pragma once

#include <memory>

#include "engine/app/App.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"

// The benchmark scene built with the engine: 300 moving, turning, scaled and
// faded sprites and 30 texts, the same picture BareSdlLoop draws.
void BuildEngineBenchScene(engine::World& world, engine::SpriteId ball);

// The ball sprite of bench/frame/ball.svg.
engine::SpriteId RegisterBenchBall(engine::SpriteLibrary& sprites);

// An app running the benchmark scene, a few frames in so that caches are warm.
// `sprites` must outlive it.
std::unique_ptr<engine::App> StartEngineBench(engine::DisplayMode mode, engine::SpriteLibrary& sprites);
