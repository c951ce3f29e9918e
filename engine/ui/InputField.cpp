/*
 * Edits one line of UTF-8 text and shows the part of it around the caret in a label. Typing
 * arrives through Apply, which changes text_ and caret_, redraws with Refresh and then notifies
 * listeners if the text differs. SetText and typing share Insert, so the same character rules hold
 * for both. caret_ is a byte offset into text_ and must stay on a character boundary, while
 * firstShown_ counts characters. The canvas holds the focus and reports changes through
 * FocusChanged.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Line breaks, tabs and the other control characters have no place in a one-line field.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::SetText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    firstShown_ = 0;
    // The caret is at 0 here, which lets a leading minus into an integer field. No change event is
    // sent.
    Insert(text);
    caret_ = text_.size();
    Refresh();
}

void InputField::SetContentType(ContentType type) {
    // Text already held is not filtered again; the new type applies to later inserts and to
    // masking.
    contentType_ = type;
    Refresh();
}

// Zero means no limit, and text already longer is left alone.
void InputField::SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetWrap(false);
    Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

bool InputField::IsFocused() const { return GetWorld().Canvas().FocusedField() == this; }

void InputField::Insert(std::string_view typed) {
    const std::string clean = utf8::Sanitize(typed);
    size_t count = utf8::CountCharacters(text_);
    for (size_t i = 0; i < clean.size(); i = utf8::NextCharacter(clean, i)) {
        const char32_t c = utf8::Decode(clean, i);
        if (IsControl(c)) continue;
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (contentType_ == ContentType::IntegerNumber) {
            const bool digit = c >= '0' && c <= '9';
            // Typing -12-3 into an empty integer field leaves -123: the second minus comes at
            // caret 3 and is skipped.
            const bool leadingMinus = c == '-' && caret_ == 0 && !text_.starts_with('-');
            if (!digit && !leadingMinus) continue;
            // Nothing may go in front of the minus sign.
            if (digit && caret_ == 0 && text_.starts_with('-')) continue;
        }
        if (contentType_ == ContentType::Alphanumeric && !IsAsciiAlnum(c)) continue;
        const size_t length = utf8::NextCharacter(clean, i) - i;
        // The caret moves by the character's bytes, but count goes up by one, as the limit is in
        // characters.
        text_.insert(caret_, clean, i, length);
        caret_ += length;
        ++count;
    }
}

void InputField::Apply(const TextEvent& event) {
    const std::string before = text_;
    const double now = GetWorld().Time().UnscaledSeconds();
    if (!event.IsKey()) {
        Insert(event.text);
    } else {
        switch (event.key) {
            case TextKey::Backspace:
                if (caret_ > 0) {
                    const size_t previous = utf8::PreviousCharacter(text_, caret_);
                    text_.erase(previous, caret_ - previous);
                    caret_ = previous;
                }
                break;
            case TextKey::Delete:
                if (caret_ < text_.size()) text_.erase(caret_, utf8::NextCharacter(text_, caret_) - caret_);
                break;
            case TextKey::Left: caret_ = utf8::PreviousCharacter(text_, caret_); break;
            case TextKey::Right: caret_ = utf8::NextCharacter(text_, caret_); break;
            case TextKey::Home: caret_ = 0; break;
            case TextKey::End: caret_ = text_.size(); break;
            case TextKey::Paste: Insert(GetWorld().Canvas().ClipboardText()); break;
            // Returns early because Focus already leads to FocusChanged, which refreshes and
            // invokes onEndEdit_.
            case TextKey::Submit: GetWorld().Canvas().Focus(nullptr); return;
        }
    }
    // The caret stays lit while the player types or moves it.
    focusTime_ = now;
    Refresh();
    if (text_ != before) onValueChanged_.Invoke(text_);
}

void InputField::FocusChanged(bool focused) {
    if (focused) {
        caret_ = text_.size();
        focusTime_ = GetWorld().Time().UnscaledSeconds();
    }
    Refresh();
    if (!focused) onEndEdit_.Invoke(text_);
}

void InputField::OnClick() { GetWorld().Canvas().Focus(this); }

void InputField::OnDisable() {
    if (IsFocused()) GetWorld().Canvas().Focus(nullptr);
    Selectable::OnDisable();
}

// Runs each frame to blink the caret and follow changes to the label's size or font.
void InputField::LateUpdate() { Refresh(); }

std::string InputField::Masked(std::string_view text) const {
    const std::string mask = utf8::Encode(maskCharacter_);
    std::string out;
    // One mask per character, not per byte, so character positions in the mask match those in
    // text_.
    for (size_t n = utf8::CountCharacters(text); n > 0; --n) out += mask;
    return out;
}

void InputField::Refresh() {
    if (placeholder_) placeholder_->Object().SetActive(text_.empty());
    if (!textComponent_) return;
    const Canvas& canvas = GetWorld().Canvas();
    const Text& label = *textComponent_;
    const std::string display = contentType_ == ContentType::Password ? Masked(text_) : text_;
    // A byte offset into text_ does not fit the masked text, so the caret is turned into a
    // character index.
    const size_t caretChar = utf8::CountCharacters(std::string_view(text_).substr(0, caret_));
    const size_t chars = utf8::CountCharacters(display);
    auto offset = [&](size_t k) { return utf8::OffsetOfCharacter(display, k); };
    auto width = [&](size_t from, size_t to) {
        return canvas.MeasureText(std::string_view(display).substr(offset(from), offset(to) - offset(from)), label.Font(),
                                  label.DrawnFontSize());
    };
    // With 10-unit characters, a 50-unit area and the caret after all 8, firstShown_ rises to 3;
    // after one is deleted at the end it falls back to 2, filling the space again.
    const Rect area = label.LocalRect();

    // Scroll so the caret is in view, showing as much text as fits.
    if (firstShown_ > caretChar) firstShown_ = caretChar;
    while (firstShown_ < caretChar && width(firstShown_, caretChar) > area.w) ++firstShown_;
    while (firstShown_ > 0 && width(firstShown_ - 1, chars) <= area.w) --firstShown_;
    size_t last = caretChar;
    while (last < chars && width(firstShown_, last + 1) <= area.w) ++last;
    shown_ = display.substr(offset(firstShown_), offset(last) - offset(firstShown_));
    textComponent_->SetText(shown_);

    const bool focused = IsFocused();
    if (!focused) {
        if (caretObject_) caretObject_->SetActive(false);
        return;
    }
    // Made on the first focus and later hidden rather than destroyed; it is no raycast target, so
    // taps reach what lies behind it.
    if (!caretObject_) {
        caretObject_ = GetWorld().CreateUiObject("caret", &textComponent_->Object());
        auto* image = caretObject_->AddComponent<Image>();
        image->SetRaycastTarget(false);
        image->SetColor(label.GetColor());
    }
    const double blink = GetWorld().Time().UnscaledSeconds() - focusTime_;
    // Lit for the first half of each cycle, so resetting focusTime_ begins a lit half.
    caretObject_->SetActive(std::fmod(blink, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds);
    const float shownWidth = canvas.MeasureText(shown_, label.Font(), label.DrawnFontSize());
    float start = area.x;
    // A 60 wide text centred in a 100 wide area starts 20 in from the left.
    if (label.Align() == TextAlign::Center) start += (area.w - shownWidth) * 0.5f;
    if (label.Align() == TextAlign::Right) start += area.w - shownWidth;
    RectTransform& caretRect = *caretObject_->Rect();
    caretRect.SetAnchors(Anchor::Center, true);
    caretRect.SetSize({kCaretWidth, label.DrawnFontSize()});
    // The caret is anchored to the label's centre, so the centre is taken off the position counted
    // from area.x.
    caretObject_->SetLocalPosition({start + width(firstShown_, caretChar) - area.Center().x, 0});
}

}  // namespace engine::ui
