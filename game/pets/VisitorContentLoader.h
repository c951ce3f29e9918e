#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/rig/RigData.h"
#include "game/common/ContentReader.h"
#include "game/pets/MovePathData.h"
#include "game/pets/VisitorData.h"
#include "game/pets/VisitorInPorch.h"

namespace catnook {

// Reads a visitor's rig by its name under rigs/ ("visitors/bear"); null when
// the rig has problems (the reader of the rig reports them).
using VisitorRigSource = std::function<std::shared_ptr<const engine::RigData>(const std::string& rig)>;

// Read content/pets/visitors.json, visitor_porch.json and move_paths.json
// (format in content/FORMATS.md).
VisitorData ReadVisitorData(const ContentReader& reader, const VisitorRigSource& rigs);
VisitorInPorch ReadVisitorInPorch(const ContentReader& reader, const VisitorData& visitors);
MovePathData ReadMovePathData(const ContentReader& reader);

}  // namespace catnook
