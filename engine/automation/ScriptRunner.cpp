/*
 * Plays a parsed script by turning each command into one Automation call, so errors can be traced
 * back to a script line.
 */
#include "engine/automation/ScriptRunner.h"

namespace engine {

void RunScript(const std::vector<ScriptCommand>& commands, Automation& automation) {
    using K = ScriptCommand::Kind;
    for (const ScriptCommand& c : commands) {
        // An earlier command or the game itself may have asked to quit; the remaining commands are
        // then skipped without an error.
        if (automation.GetApp().Quitting()) return;
        try {
            switch (c.kind) {
                case K::Tap: automation.Tap(c.name, c.index); break;
                case K::TapWorld: automation.TapWorld(c.from); break;
                case K::Drag: automation.Drag(c.from, c.to, c.seconds); break;
                case K::Tilt: automation.Tilt(c.from); break;
                case K::Wait: automation.Wait(c.seconds); break;
                case K::WaitFor: automation.WaitFor(c.name, c.seconds); break;
                case K::Advance: automation.Advance(c.seconds); break;
                case K::Clock: automation.SetClock(c.time); break;
                case K::Type: automation.Type(c.text); break;
                case K::Key: automation.PressKey(c.key); break;
                case K::Screenshot: automation.Screenshot(c.path); break;
                case K::Dump: automation.Dump(c.path); break;
                // Returns at once, so commands after quit do not run.
                case K::Quit: automation.Quit(); return;
            }
        } catch (const std::exception& e) {
            // Wraps whatever standard exception the call threw, keeping its message and adding the
            // command's line.
            throw ScriptError(c.line, e.what());
        }
    }
}

}  // namespace engine
