#pragma once

#include "engine/render/SpriteLibrary.h"
#include "engine/rig/RigData.h"
#include "engine/scene/World.h"

// Rig figures standing in interface widgets, as a window shows a cat or a
// visitor: a twelve-part rig with nested bones, `count` figures in a row.
// With `sorted` each widget carries a sorting group (the parts then draw
// in the rig's order); without, the interface draws them in hierarchy
// order. The rig must outlive the world.
engine::RigData BenchPortraitRig(const char* sprite);
void AddBenchPortraits(engine::World& world, const engine::RigData& rig, int count, bool sorted);
