/*
 * Sorts SDL events by type and turns them into calls on Input. Mouse and finger events become
 * pointer calls in output pixels, while one key press may feed text events, letter keys, interface
 * keys and the held arrows. Arrows, mouse drag and stick each keep their own state, and UpdateTilt
 * adds them up again when one changes, so no source overwrites another. Positions and drag
 * distances depend on the sizes last given to SetOutput.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

SdlInput::~SdlInput() { CloseControllers(); }

// Emptying the list lets the destructor run after an explicit call without closing a controller
// twice. Input keeps its last tilt until the next UpdateTilt.
void SdlInput::CloseControllers() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    stick_ = {};
}

void SdlInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p{event.button.x * pixelsPerPoint_.x, event.button.y * pixelsPerPoint_.y};
            // Press and release both reset the drag, so the tilt starts from zero and springs back
            // when the button goes up.
            dragging_ = event.type == SDL_MOUSEBUTTONDOWN;
            dragStartX_ = p.x;
            dragTilt_ = 0;
            if (event.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(p);
            else input.PointerUp(p);
            UpdateTilt(input);
            return;
        }
        case SDL_MOUSEMOTION: {
            // While a finger is the pointer, mouse motion must not pull it away.
            if (event.motion.which == SDL_TOUCH_MOUSEID || hasPrimaryFinger_) return;
            const Vec2 p{event.motion.x * pixelsPerPoint_.x, event.motion.y * pixelsPerPoint_.y};
            input.PointerMove(p);
            if (!dragging_) return;
            // With an output 1280 wide, full tilt takes 320 pixels: a drag of 160 to the right
            // gives 0.5, one of 400 is held to 1.
            dragTilt_ = std::clamp((p.x - dragStartX_) / (kDragShareForFullTilt * output_.x), -1.0f, 1.0f);
            UpdateTilt(input);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_FingerID id = event.tfinger.fingerId;
            // SDL gives finger positions as shares of the window, 0..1, so they scale by the
            // output size and not by pixelsPerPoint_: 0.5 of 1280 is 640.
            const Vec2 p{event.tfinger.x * output_.x, event.tfinger.y * output_.y};
            if (event.type == SDL_FINGERDOWN) {
                // A finger reported down twice still counts once in the touch count.
                if (std::find(fingers_.begin(), fingers_.end(), id) == fingers_.end()) fingers_.push_back(id);
                if (!hasPrimaryFinger_) {
                    hasPrimaryFinger_ = true;
                    primaryFinger_ = id;
                    input.PointerDown(p);
                }
            } else if (event.type == SDL_FINGERMOTION) {
                if (hasPrimaryFinger_ && id == primaryFinger_) input.PointerMove(p);
            } else {
                fingers_.erase(std::remove(fingers_.begin(), fingers_.end(), id), fingers_.end());
                if (hasPrimaryFinger_ && id == primaryFinger_) {
                    // Fingers still down are not promoted; the next one to go down becomes the
                    // pointer.
                    hasPrimaryFinger_ = false;
                    input.PointerUp(p);
                }
            }
            input.SetTouchCount(static_cast<int>(fingers_.size()));
            return;
        }
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            // Runs for key repeats too, so a held Backspace goes on deleting; the letter keys
            // below skip repeats.
            if (down) HandleEditingKey(event.key.keysym, input);
            const SDL_Keycode sym = event.key.keysym.sym;
            // SDL's codes for letter keys are lowercase ASCII, so the cast gives 'a' to 'z' even
            // with Shift held.
            if (down && !event.key.repeat && sym >= SDLK_a && sym <= SDLK_z) input.PressKey(static_cast<char>(sym));
            if (down) HandleInterfaceKey(event.key, input);
            switch (event.key.keysym.sym) {
                case SDLK_LEFT: left_ = down; break;
                case SDLK_RIGHT: right_ = down; break;
                case SDLK_UP: up_ = down; break;
                case SDLK_DOWN: down_ = down; break;
                default: return;
            }
            UpdateTilt(input);
            return;
        }
        case SDL_WINDOWEVENT:
            // Keys held while the window loses focus never report their release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The stick keeps its lean here, since only keys and drag lose their release with
                // the focus.
                left_ = right_ = up_ = down_ = false;
                dragging_ = false;
                dragTilt_ = 0;
                UpdateTilt(input);
            }
            return;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
            HandleController(event, input);
            return;
        default:
            return;
    }
}

void SdlInput::HandleEditingKey(const SDL_Keysym& key, Input& input) {
    switch (key.sym) {
        case SDLK_BACKSPACE: input.PressTextKey(TextKey::Backspace); return;
        case SDLK_DELETE: input.PressTextKey(TextKey::Delete); return;
        case SDLK_LEFT: input.PressTextKey(TextKey::Left); return;
        case SDLK_RIGHT: input.PressTextKey(TextKey::Right); return;
        case SDLK_HOME: input.PressTextKey(TextKey::Home); return;
        case SDLK_END: input.PressTextKey(TextKey::End); return;
        case SDLK_RETURN:
        // Enter goes out twice: as Submit for a text field here, and as Key::Enter from
        // HandleInterfaceKey.
        case SDLK_KP_ENTER: input.PressTextKey(TextKey::Submit); return;
        case SDLK_v:
            // A plain v is typed text and arrives through SDL_TEXTINPUT instead.
            if (key.mod & KMOD_CTRL) input.PressTextKey(TextKey::Paste);
            return;
        default: return;
    }
}

// All open controllers share one stick_, so the latest axis event wins.
void SdlInput::HandleController(const SDL_Event& event, Input& input) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // The index of a device added; SDL reports the ones present at start-up this way too.
        if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) controllers_.push_back(c);
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The instance id of the one that went.
        for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != event.cdevice.which) continue;
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            break;
        }
        // A removed controller sends no more axis events, so its last lean would stay in the tilt.
        // Another one still leaning shows again with its next event.
        stick_ = {};
        UpdateTilt(input);
        return;
    }
    const Uint8 axis = event.caxis.axis;
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // The axis runs from -32768 to 32767, so the lowest value falls just below -1 without the
    // clamp.
    float lean = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
    // Each axis is cut by itself and not rescaled: 5000 is 0.15 and becomes 0, 10000 stays 0.31.
    if (std::abs(lean) < kStickDeadZone) lean = 0;
    // The stick's y grows downwards, tilt's upwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = lean;
    else stick_.y = -lean;
    UpdateTilt(input);
}

// Tab is let through on repeat, so holding it walks on through the input fields.
void SdlInput::HandleInterfaceKey(const SDL_KeyboardEvent& key, Input& input) {
    // A held Escape or Enter would close window after window.
    if (key.repeat && key.keysym.sym != SDLK_TAB) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE: input.PressKey(Key::Escape); return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.PressKey(Key::Enter); return;
        case SDLK_TAB: input.PressKey(Key::Tab); return;
        default: return;
    }
}

void SdlInput::UpdateTilt(Input& input) const {
    // Opposite arrows held together cancel out.
    Vec2 tilt{static_cast<float>(right_) - static_cast<float>(left_), static_cast<float>(up_) - static_cast<float>(down_)};
    tilt = tilt + Vec2{dragTilt_, 0} + stick_;
    const float length = tilt.Length();
    // Right and up together give (1, 1), shortened to about (0.71, 0.71); a smaller tilt passes
    // unchanged, so half a lean stays half.
    if (length > 1) tilt = tilt / length;
    input.SetAcceleration(tilt);
}

}  // namespace engine
