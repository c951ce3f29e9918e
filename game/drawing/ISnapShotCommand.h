#pragma once

namespace catnook {

// One undoable step of the canvas.
class ISnapShotCommand {
public:
    virtual ~ISnapShotCommand() = default;
    virtual void BeforeCommand() = 0;  // remember the state before the step
    virtual void AfterCommand() = 0;   // remember the state after it
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

}  // namespace catnook
