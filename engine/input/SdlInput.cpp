#include "engine/input/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SdlInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p{event.button.x * pixelsPerPoint_.x, event.button.y * pixelsPerPoint_.y};
            if (event.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(p);
            else input.PointerUp(p);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || hasPrimaryFinger_) return;
            input.PointerMove({event.motion.x * pixelsPerPoint_.x, event.motion.y * pixelsPerPoint_.y});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_FingerID id = event.tfinger.fingerId;
            const Vec2 p{event.tfinger.x * output_.x, event.tfinger.y * output_.y};
            if (event.type == SDL_FINGERDOWN) {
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
            if (down) HandleEditingKey(event.key.keysym, input);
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
                left_ = right_ = up_ = down_ = false;
                UpdateTilt(input);
            }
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
        case SDLK_KP_ENTER: input.PressTextKey(TextKey::Submit); return;
        case SDLK_v:
            if (key.mod & KMOD_CTRL) input.PressTextKey(TextKey::Paste);
            return;
        default: return;
    }
}

void SdlInput::UpdateTilt(Input& input) const {
    Vec2 tilt{static_cast<float>(right_) - static_cast<float>(left_), static_cast<float>(up_) - static_cast<float>(down_)};
    const float length = tilt.Length();
    if (length > 1) tilt = tilt / length;
    input.SetAcceleration(tilt);
}

}  // namespace engine
