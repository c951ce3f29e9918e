#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rig/RigData.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentReader.h"
#include "game/common/EnumNames.h"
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

// Appends a problem for each visitor seat of an area's item types (read
// from `file`) that asks for a pose its visitor does not have.
template <class Data>
void CheckVisitorSeats(const std::string& file, const Data& visualData, const VisitorData& visitors,
                       std::vector<ContentProblem>& problems) {
    for (const auto& entry : visualData.data) {
        const std::string type(EnumName(entry.type));
        for (size_t v = 0; v < entry.visitorPositions.size(); ++v) {
            const auto& states = entry.visitorPositions[v].states;
            for (size_t s = 0; s < states.size(); ++s) {
                if (visitors.Pose(states[s].visitorType, states[s].stateIndex)) continue;
                problems.push_back({file,
                                    "data[" + type + "].visitorPositions[" + std::to_string(v) + "].states[" +
                                        std::to_string(s) + "].stateIndex",
                                    "the " + std::string(EnumName(states[s].visitorType)) + " has no pose " +
                                        std::to_string(states[s].stateIndex)});
            }
        }
    }
}

}  // namespace catnook
