#pragma once

#include <memory>

#include "engine/app/App.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"

// An interface-heavy benchmark scene, like a game's windows over the house:
// shop-like windows of scrolled, masked rows (a panel, an icon, a name, a
// price and a button each) under alpha groups, half of them put away, with
// a heads-up bar that stays shown.
void BuildInterfaceBenchScene(engine::World& world, engine::SpriteId icon);

// An app running the interface scene, a few frames in so that caches are
// warm. `sprites` must outlive it.
std::unique_ptr<engine::App> StartInterfaceBench(engine::DisplayMode mode, engine::SpriteLibrary& sprites);
