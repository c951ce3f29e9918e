/*
 * Takes the pool's current slot as the before state, so a following step adds one slot, not two,
 * and makes room before the after state, since MakeSnapshot returns null when the ring is full.
 */
#include "game/drawing/SnapShotCommand.h"

#include "game/drawing/UndoManager.h"

namespace catnook {

void SnapShotCommand::BeforeCommand() {
    SnapshotPool& pool = undoManager.SnapshotPool();
    stateBefore = pool.HasCurrentSnapshotData() ? pool.GetCurrentSnapshotData() : pool.MakeSnapshot();
}

void SnapShotCommand::AfterCommand() {
    if (!undoManager.SnapshotPool().HasFreeSnapshotSlot()) undoManager.RemoveFirstSnapshotFromHistory();
    stateAfter = undoManager.SnapshotPool().MakeSnapshot();
}

void SnapShotCommand::Undo() { undoManager.SnapshotPool().Undo(stateBefore); }

void SnapShotCommand::Redo() { undoManager.SnapshotPool().Redo(stateAfter); }

}  // namespace catnook
