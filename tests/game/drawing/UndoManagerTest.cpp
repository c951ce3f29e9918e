/*
 * Drives an undo history with painted marks: a step puts a new red value in the canvas's first
 * pixel, and undo and redo are checked by reading that value back. The fixture owns the canvas,
 * the list of announced undo/redo states and the captured log, while the tests build their own
 * manager or pool over that canvas. Three tests go through the manager with recorded steps; the
 * last one calls the snapshot pool directly.
 */
#include "game/drawing/UndoManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/drawing/SnapShotCommand.h"
#include "tests/support/LogLines.h"

namespace catnook {
namespace {

// A 2x1 canvas whose first pixel's red channel tells the states apart.
class UndoManagerTest : public ::testing::Test {
protected:
    UndoManagerTest() { canvas.Resize(2, 1); }

    // What the manager announces goes to `announced`.
    void Listen(UndoManager& manager) {
        manager.OnChangeHistoryAction.AddListener([this](bool undo, bool redo) { announced.emplace_back(undo, redo); });
    }

    void Paint(uint8_t mark) {
        engine::Image pixels = canvas.Pixels();
        pixels.rgba[0] = mark;
        canvas.CopyFrom(pixels);
    }
    int Mark() const { return canvas.Pixels().rgba[0]; }

    // One recorded step, as the drawing screen records a stroke.
    void Step(UndoManager& manager, uint8_t mark) {
        // The paint must fall between the two calls: the command sees the old mark before it and
        // the new one after it, which gives undo and redo their two ends.
        auto command = std::make_shared<SnapShotCommand>(manager);
        command->BeforeCommand();
        Paint(mark);
        command->AfterCommand();
        manager.AddNewCommandToHistory(command);
    }

    PaintCanvas canvas;
    std::vector<std::pair<bool, bool>> announced;
    testing_support::LogLines log;
};

TEST_F(UndoManagerTest, FourStepsInARingOfFourUndoThreeThenNoMore) {
    UndoManager manager({2, 1}, 4, canvas);
    Listen(manager);
    for (uint8_t mark : {10, 20, 30, 40}) Step(manager, mark);
    EXPECT_EQ(manager.commandHistory.size(), 3u);  // the oldest step was dropped for the fourth

    // Four slots hold the marks 10, 20, 30 and 40, which bound three steps; the starting 0 is
    // gone, so 10 is as far back as undo gets.
    for (int expected : {30, 20, 10}) {
        ASSERT_TRUE(manager.HasUndo());
        manager.Undo();
        EXPECT_EQ(Mark(), expected);
    }
    EXPECT_FALSE(manager.HasUndo());
    EXPECT_TRUE(manager.HasRedo());
    EXPECT_EQ(announced.back(), std::make_pair(false, true));
    manager.Undo();
    EXPECT_EQ(Mark(), 10);
    EXPECT_TRUE(log.HasInfo("don't have undo"));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    for (int expected : {20, 30, 40}) {
        manager.Redo();
        EXPECT_EQ(Mark(), expected);
    }
    EXPECT_FALSE(manager.HasRedo());
    const size_t announcements = announced.size();
    manager.Redo();
    EXPECT_EQ(Mark(), 40);
    EXPECT_TRUE(log.HasInfo("don't have redo"));
    EXPECT_EQ(announced.size(), announcements);  // a redo with nothing ahead stays quiet
}

TEST_F(UndoManagerTest, ANewStepAfterUndoDropsTheStepsAhead) {
    struct Case {
        const char* name;
        int undos;
        std::vector<int> undoTrail;  // marks seen undoing everything after the new step
    };
    const Case cases[] = {
        {"one undo", 1, {20, 10, 0}},
        {"undo to the start", 3, {0}},
    };
    for (const Case& c : cases) {
        // The cases share one canvas, so the mark left by the previous case has to be cleared
        // before the new manager is built.
        Paint(0);
        UndoManager manager({2, 1}, 4, canvas);
        Listen(manager);
        for (uint8_t mark : {10, 20, 30}) Step(manager, mark);
        for (int i = 0; i < c.undos; ++i) manager.Undo();
        // With one undo the canvas is back at 20, so the new step runs from 20 to 99 and the steps
        // to 10 and 20 stay behind it. With three it runs from 0 to 99 and is the only step left.
        Step(manager, 99);
        EXPECT_FALSE(manager.HasRedo()) << c.name;
        EXPECT_EQ(announced.back(), std::make_pair(true, false)) << c.name;
        std::vector<int> trail;
        while (manager.HasUndo()) {
            manager.Undo();
            trail.push_back(Mark());
        }
        EXPECT_EQ(trail, c.undoTrail) << c.name;
        manager.Redo();
        EXPECT_EQ(Mark(), c.undos == 1 ? 10 : 99) << c.name;  // redo from the start replays the first step
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(UndoManagerTest, TheSmallestRingKeepsOneStepAndReInitForgetsAll) {
    UndoManager manager({2, 1}, 2, canvas);
    Listen(manager);
    for (uint8_t mark : {10, 20, 30}) Step(manager, mark);
    // Two slots hold just the last two marks, 20 and 30, so a single undo uses up the history.
    manager.Undo();
    EXPECT_EQ(Mark(), 20);
    EXPECT_FALSE(manager.HasUndo());

    manager.ReInit({2, 1});
    EXPECT_EQ(announced.back(), std::make_pair(false, false));
    EXPECT_TRUE(manager.commandHistory.empty());
    EXPECT_EQ(manager.SnapshotPool().snapshotOrderId, -1);
    Step(manager, 40);
    manager.Undo();
    EXPECT_EQ(Mark(), 20);  // the canvas as it was when the history was emptied
    // These rings keep one step fewer than they have slots; a single slot could keep none, and the
    // constructor throws.
    EXPECT_THROW(UndoManager({2, 1}, 1, canvas), std::out_of_range);
}

TEST_F(UndoManagerTest, ThePoolLogsItsErrorsAndChangesNothing) {
    SnapshotPool pool(canvas);
    pool.Init({2, 1}, 2);
    pool.Undo(nullptr);
    pool.Redo(nullptr);
    EXPECT_TRUE(log.HasError("don't have undo snapshots"));
    EXPECT_TRUE(log.HasError("don't have redo snapshots"));

    Paint(5);
    SnapshotData* first = pool.MakeSnapshot();
    Paint(6);
    SnapshotData* second = pool.MakeSnapshot();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(pool.HasFreeSnapshotSlot());
    EXPECT_EQ(pool.MakeSnapshot(), nullptr);
    EXPECT_TRUE(log.HasError("Don't have free snapshot slot, please free one manually"));

    pool.Undo(second);  // the slot stepped back to holds `first`
    EXPECT_TRUE(log.HasError("wrong snapshot data here"));
    EXPECT_EQ(pool.UndoBackSize(), 1);
    EXPECT_EQ(pool.RedoAheadSize(), 1);

    // Two snapshots were held and one remains; ids count from zero, so the highest is now 0.
    pool.ReleaseFirstSnapshotSlot();
    EXPECT_EQ(pool.maxSnapshotId, 0);
    EXPECT_EQ(pool.UndoBackSize(), 0);
}

}  // namespace
}  // namespace catnook
