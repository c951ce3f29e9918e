#pragma once

#include "game/drawing/ISnapShotCommand.h"
#include "game/drawing/SnapshotData.h"

namespace catnook {

class UndoManager;

// A step recorded as two slots of the snapshot ring: the canvas before and after.
class SnapShotCommand final : public ISnapShotCommand {
public:
    explicit SnapShotCommand(UndoManager& manager) : undoManager(manager) {}

    void BeforeCommand() override;
    void AfterCommand() override;
    void Undo() override;
    void Redo() override;

    UndoManager& undoManager;
    const SnapshotData* stateBefore = nullptr;
    const SnapshotData* stateAfter = nullptr;
};

}  // namespace catnook
