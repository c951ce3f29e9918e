#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "game/drawing/PaintCanvas.h"
#include "game/drawing/SnapshotData.h"

namespace catnook {

// A ring of stored canvas states. The slots from just after the oldest kept
// state up to the current one are in use; undo and redo walk the current
// slot back and forth, a new snapshot takes the next slot and forgets what
// lay ahead. When the current slot reaches maxSnapshotId the ring is full
// and the oldest slot has to be released first.
class SnapshotPool {
public:
    explicit SnapshotPool(PaintCanvas& canvas) : cameraTargetTexture(&canvas) {}

    void Init(engine::Vec2 size, int historySize);
    void ResetStatus();

    int UndoBackSize() const { return undoBackSize_; }
    int RedoAheadSize() const { return redoAheadSize_; }

    bool HasCurrentSnapshotData() const { return snapshotOrderId >= 0; }
    SnapshotData* GetCurrentSnapshotData();
    // Copies the canvas into the next slot; none (and an error line) when the ring is full.
    SnapshotData* MakeSnapshot();
    bool HasFreeSnapshotSlot() const { return snapshotOrderId != maxSnapshotId; }
    void ReleaseFirstSnapshotSlot();
    bool HasUndo() const { return undoBackSize_ > 0; }
    bool HasRedo() const { return redoAheadSize_ > 0; }
    // Step back (forward) one slot and put `expected` on the canvas.
    void Undo(const SnapshotData* expected);
    void Redo(const SnapshotData* expected);
    void IncrementLoopId();
    void DecrementLoopId();

    PaintCanvas* cameraTargetTexture;
    std::vector<SnapshotData> snapshotHistory;
    int historySize = 0;
    int snapshotOrderId = -1;
    int maxSnapshotId = 0;

private:
    void Restore(const SnapshotData* expected);

    int undoBackSize_ = 0;
    int redoAheadSize_ = 0;
};

}  // namespace catnook
