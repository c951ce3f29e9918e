/*
 * Copies the canvas into a fixed ring of slots and puts stored states back. Init sizes the ring
 * and has to come before the first snapshot; snapshotOrderId marks the current slot and
 * maxSnapshotId the last one that may be taken. MakeSnapshot moves forward, Undo and Redo walk
 * between stored slots, and Restore writes the pixels the caller expects there.
 */
#include "game/drawing/SnapshotPool.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace catnook {

void SnapshotPool::Init(engine::Vec2 size, int slots) {
    if (slots < 1) throw std::out_of_range("historySize");
    historySize = slots;
    ResetStatus();
    snapshotHistory.assign(static_cast<size_t>(historySize), SnapshotData{});
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    for (SnapshotData& slot : snapshotHistory) {
        slot.image.width = width;
        slot.image.height = height;
        slot.image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    }
}

void SnapshotPool::ResetStatus() {
    undoBackSize_ = 0;
    redoAheadSize_ = 0;
    snapshotOrderId = -1;
    maxSnapshotId = historySize - 1;
    for (SnapshotData& slot : snapshotHistory) slot.Release();
}

SnapshotData* SnapshotPool::GetCurrentSnapshotData() {
    return snapshotOrderId < 0 ? nullptr : &snapshotHistory[static_cast<size_t>(snapshotOrderId)];
}

SnapshotData* SnapshotPool::MakeSnapshot() {
    if (snapshotOrderId == maxSnapshotId) {
        engine::Log::Error("Don't have free snapshot slot, please free one manually");
        return nullptr;
    }
    IncrementLoopId();
    SnapshotData& slot = snapshotHistory[static_cast<size_t>(snapshotOrderId)];
    slot.image = cameraTargetTexture->Pixels();
    ++undoBackSize_;
    // States that had been undone can no longer be redone: later snapshots overwrite their slots.
    redoAheadSize_ = 0;
    return &slot;
}

void SnapshotPool::ReleaseFirstSnapshotSlot() {
    // With 3 slots filled the limit is 2; releasing slot 0 moves it to (2 + 1) % 3 = 0, so the
    // next snapshot may overwrite slot 0.
    maxSnapshotId = (maxSnapshotId + 1) % historySize;
    --undoBackSize_;
}

void SnapshotPool::Undo(const SnapshotData* expected) {
    if (undoBackSize_ <= 0) {
        engine::Log::Error("don't have undo snapshots");
        return;
    }
    --undoBackSize_;
    ++redoAheadSize_;
    DecrementLoopId();
    Restore(expected);
}

void SnapshotPool::Redo(const SnapshotData* expected) {
    if (redoAheadSize_ <= 0) {
        engine::Log::Error("don't have redo snapshots");
        return;
    }
    --redoAheadSize_;
    ++undoBackSize_;
    IncrementLoopId();
    Restore(expected);
}

void SnapshotPool::Restore(const SnapshotData* expected) {
    // A mismatch is only logged: the expected state still goes on the canvas if its size fits and
    // its pixels have not been released.
    if (GetCurrentSnapshotData() != expected) engine::Log::Error("wrong snapshot data here");
    if (!expected) return;
    const engine::Image& image = expected->image;
    if (image.width != cameraTargetTexture->Width() || image.height != cameraTargetTexture->Height() ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        engine::Log::Error("snapshot does not fit the canvas, nothing restored");
        return;
    }
    cameraTargetTexture->CopyFrom(image);
}

void SnapshotPool::IncrementLoopId() { snapshotOrderId = (snapshotOrderId + 1) % historySize; }

// Adding historySize keeps the remainder from going negative: with 3 slots, 0 becomes (0 - 1 + 3)
// % 3 = 2.
void SnapshotPool::DecrementLoopId() { snapshotOrderId = (snapshotOrderId - 1 + historySize) % historySize; }

}  // namespace catnook
