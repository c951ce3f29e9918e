#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Text;

// A one-line text box. A tap focuses it (the canvas then feeds it the
// frame's typing); it shows its text in its text widget, masked for
// passwords, and a blinking caret while focused; the placeholder shows
// while it is empty. The text is always valid UTF-8: invalid bytes, line
// breaks and other control characters that are typed or pasted are dropped,
// the caret moves and Backspace erases whole characters, and the character
// limit counts characters. Text wider than the box scrolls to keep the caret in view.
class InputField : public Selectable {
public:
    enum class ContentType {
        Standard,
        Password,      // shown as one mask character per character
        IntegerNumber, // digits, with a minus sign only at the start
        Alphanumeric,  // ASCII letters and digits
    };
    static constexpr float kCaretBlinkSeconds = 0.5f;
    static constexpr float kCaretWidth = 2;

    const std::string& GetText() const { return text_; }
    // Replaces the text (cleaned, filtered and cut to the limit as typing
    // would be) and puts the caret at its end; onValueChanged does not run.
    void SetText(std::string_view text);
    // Caret position as a byte offset into GetText(), always on a character boundary.
    size_t CaretPosition() const { return caret_; }
    void MoveCaretToEnd() { caret_ = text_.size(); }

    ContentType GetContentType() const { return contentType_; }
    // Takes effect for what is typed next and for the shown text at once.
    void SetContentType(ContentType type);
    // 0: no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    char32_t MaskCharacter() const { return maskCharacter_; }
    void SetMaskCharacter(char32_t c) { maskCharacter_ = c; }

    Text* TextComponent() const { return textComponent_; }
    void SetTextComponent(Text* text);
    Text* Placeholder() const { return placeholder_; }
    void SetPlaceholder(Text* placeholder);

    bool IsFocused() const;
    // The text after each edit.
    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    // The text when editing ends: Submit, or the focus going elsewhere.
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    // What the text widget shows now (masked, scrolled); for tests and the inspector.
    const std::string& ShownText() const { return shown_; }
    // The caret object while focused (nullptr before the first focus).
    GameObject* Caret() const { return caretObject_; }

    // Called by the canvas.
    void Apply(const TextEvent& event);
    void FocusChanged(bool focused);

protected:
    void OnClick() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::string Filter(std::string_view text) const;
    void Insert(std::string_view text);
    void Changed();
    void Refresh();
    std::string Masked(std::string_view text) const;

    std::string text_;
    size_t caret_ = 0;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    char32_t maskCharacter_ = U'*';
    Text* textComponent_ = nullptr;
    Text* placeholder_ = nullptr;
    GameObject* caretObject_ = nullptr;
    size_t firstShown_ = 0;  // first shown character when the text scrolls
    std::string shown_;
    double focusTime_ = 0;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine::ui
