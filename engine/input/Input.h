#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// The primary pointer this frame. Position in window pixels (y down).
struct PointerState {
    Vec2 position;
    bool pressed = false;   // went down this frame
    bool held = false;      // is down now
    bool released = false;  // went up this frame
};

// Editing keys a text field reacts to. Paste asks the canvas's clipboard hook
// for the text, so the app sends it for Ctrl+V (or a phone's paste action).
enum class TextKey { Backspace, Delete, Left, Right, Home, End, Submit, Paste };

// Keys the interface acts on by themselves: Escape closes, Enter confirms,
// Tab moves to the next input field.
enum class Key { Escape, Enter, Tab };

// One thing typed this frame, in the order it happened: text (UTF-8, from
// the platform's text input events) or an editing key.
struct TextEvent {
    std::string text;  // empty for a key
    TextKey key = TextKey::Backspace;
    bool IsKey() const { return text.empty(); }
};

// Input as the game reads it. The app fills it from SDL events; the harness
// fills it directly. Touches act as the pointer.
class Input {
public:
    const PointerState& Pointer() const { return pointer_; }
    int TouchCount() const { return touchCount_; }
    // Device tilt in g (x right, y up); on desktop keys, a mouse drag or a
    // game controller's stick stand in.
    Vec2 Acceleration() const { return acceleration_; }
    // A letter key ('a' to 'z') went down this frame (keyboards only; not
    // typing, which comes as text events).
    bool KeyPressed(char letter) const { return keysPressed_.find(letter) != std::string::npos; }

    // Called once at the start of every frame, before events are fed.
    void BeginFrame() {
        pointer_.pressed = false;
        pointer_.released = false;
        textEvents_.clear();
        keysPressed_.clear();
        keys_.clear();
    }

    void PointerDown(Vec2 p) { pointer_.position = p; pointer_.pressed = true; pointer_.held = true; }
    void PointerMove(Vec2 p) { pointer_.position = p; }
    void PointerUp(Vec2 p) { pointer_.position = p; pointer_.released = true; pointer_.held = false; }
    void SetTouchCount(int n) { touchCount_ = n; }
    void SetAcceleration(Vec2 a) { acceleration_ = a; }
    void PressKey(char letter) { keysPressed_.push_back(letter); }

    // Typing this frame; the focused input field takes it.
    const std::vector<TextEvent>& TextEvents() const { return textEvents_; }
    void TypeText(std::string utf8) {
        if (!utf8.empty()) textEvents_.push_back({std::move(utf8), TextKey::Backspace});
    }
    void PressTextKey(TextKey key) { textEvents_.push_back({{}, key}); }

    // The interface keys pressed this frame.
    bool KeyPressed(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
    void PressKey(Key key) { keys_.push_back(key); }

private:
    PointerState pointer_;
    int touchCount_ = 0;
    Vec2 acceleration_;
    std::vector<TextEvent> textEvents_;
    std::string keysPressed_;
    std::vector<Key> keys_;
};

}  // namespace engine
