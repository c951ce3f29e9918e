#pragma once

#include <list>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "game/drawing/ISnapShotCommand.h"
#include "game/drawing/PaintCanvas.h"
#include "game/drawing/SnapshotPool.h"

namespace catnook {

// The canvas's undo and redo: a list of recorded steps over the snapshot
// ring, with the last applied step marked active.
class UndoManager {
public:
    using Node = std::list<std::shared_ptr<ISnapShotCommand>>::iterator;

    // `size` in pixels, `snapshotCount` slots in the ring (at least 2: one
    // step needs its before and after).
    UndoManager(engine::Vec2 size, int snapshotCount, PaintCanvas& canvas);

    catnook::SnapshotPool& SnapshotPool() { return pool_; }
    const catnook::SnapshotPool& SnapshotPool() const { return pool_; }

    // Empties the history (each time the drawing screen opens) and announces.
    void ReInit(engine::Vec2 size);
    void AddNewCommandToHistory(std::shared_ptr<ISnapShotCommand> command);
    void Undo();
    bool HasUndo() const { return activeNode != commandHistory.end(); }
    void Redo();
    bool HasRedo() const;
    void RemoveFirstSnapshotFromHistory();
    void RemoveAllSnapshotAfterActive();

    // (undo possible, redo possible) after every change of the history.
    engine::Event<bool, bool> OnChangeHistoryAction;

    std::list<std::shared_ptr<ISnapShotCommand>> commandHistory;
    Node activeNode;  // commandHistory.end() = nothing to undo

private:
    void Announce() const;

    catnook::SnapshotPool pool_;
};

}  // namespace catnook
