/*
 * Keeps the canvas's recorded steps in a list, where activeNode marks the last applied one. Undo
 * moves the mark back, redo moves it forward, and adding a step first drops those that were
 * undone. The mark at end() means that no step is applied, even when the list still holds steps to
 * redo.
 */
#include "game/drawing/UndoManager.h"

#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/drawing/SnapShotCommand.h"

namespace catnook {

UndoManager::UndoManager(engine::Vec2 size, int snapshotCount, PaintCanvas& canvas)
    : activeNode(commandHistory.end()), pool_(canvas) {
    if (snapshotCount < 2) throw std::out_of_range("snapshotCount");
    pool_.Init(size, snapshotCount);
}

void UndoManager::ReInit(engine::Vec2) {
    pool_.ResetStatus();
    commandHistory.clear();
    activeNode = commandHistory.end();
    Announce();
}

// A new step ends the redo branch. With steps A, B, C and B active, C is dropped, D is appended
// and becomes active.
void UndoManager::AddNewCommandToHistory(std::shared_ptr<ISnapShotCommand> command) {
    if (activeNode != commandHistory.end() && std::next(activeNode) != commandHistory.end()) {
        RemoveAllSnapshotAfterActive();
    } else if (activeNode == commandHistory.end() && !commandHistory.empty()) {
        // The list has steps but all of them are undone, so none of them may stay before the new
        // one.
        commandHistory.clear();
    }
    commandHistory.push_back(std::move(command));
    activeNode = std::prev(commandHistory.end());
    Announce();
}

void UndoManager::Undo() {
    if (activeNode != commandHistory.end()) {
        (*activeNode)->Undo();
        // Undoing the first step leaves no step before it, so the mark goes to end(), from where
        // Redo starts again at begin().
        activeNode = activeNode == commandHistory.begin() ? commandHistory.end() : std::prev(activeNode);
    } else {
        engine::Log::Info("don't have undo");
    }
    Announce();
}

void UndoManager::Redo() {
    // For an empty list begin() equals end(), so the check below covers that case too.
    Node next = activeNode != commandHistory.end() ? std::next(activeNode) : commandHistory.begin();
    if (next == commandHistory.end()) {
        engine::Log::Info("don't have redo");
        return;
    }
    (*next)->Redo();
    activeNode = next;
    Announce();
}

bool UndoManager::HasRedo() const {
    if (activeNode == commandHistory.end()) return !commandHistory.empty();
    return std::next(activeNode) != commandHistory.end();
}

void UndoManager::RemoveFirstSnapshotFromHistory() {
    if (commandHistory.empty() || !dynamic_cast<SnapShotCommand*>(commandHistory.front().get())) {
        engine::Log::Error("didn't remove any snapshots, probably cause an error here");
        return;
    }
    pool_.ReleaseFirstSnapshotSlot();
    // A tiny ring can drop the very step that is active: then nothing is left to undo.
    if (activeNode == commandHistory.begin()) activeNode = commandHistory.end();
    // Erasing a node invalidates iterators to it, so activeNode has to be moved off the front
    // before this.
    commandHistory.pop_front();
}

// Pops from the back until the active step is last. With the mark at end() no node ever matches,
// so the whole list is emptied.
void UndoManager::RemoveAllSnapshotAfterActive() {
    while (!commandHistory.empty() && std::prev(commandHistory.end()) != activeNode) commandHistory.pop_back();
}

void UndoManager::Announce() const {
    if (!OnChangeHistoryAction.Empty()) OnChangeHistoryAction.Invoke(HasUndo(), HasRedo());
}

}  // namespace catnook
