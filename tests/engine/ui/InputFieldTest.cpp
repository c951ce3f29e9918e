/*
 * Types, pastes and moves the caret in a text field, then checks the stored text, the caret, the
 * label the player sees and the notifications. Text and keys are queued on the input and take
 * effect when a frame runs, and they reach the field only while it has the focus. A fixed text
 * measure stands in for real fonts, so scrolling and caret positions can be worked out by hand.
 * The clipboard and the on-screen keyboard are replaced by members of the fixture, which the tests
 * set or read.
 */
#include <string>
#include <vector>

#include "engine/support/SceneFixture.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using ContentType = ui::InputField::ContentType;

// A 200x60 field in the middle of the screen with a text and a placeholder
// filling it; every character measures 10 units, so 20 fit.
class InputFieldTest : public SceneFixture {
protected:
    InputFieldTest() {
        // Counts characters and not bytes, so a multibyte character is also 10 units wide. The
        // font size is passed on as the height.
        world.Canvas().SetTextMeasure([](std::string_view text, const std::string&, float fontSize) {
            return Vec2{10.0f * static_cast<float>(utf8::CountCharacters(text)), fontSize};
        });
        // The member is read when the field pastes, so a test may fill it after queuing the key,
        // as long as no frame has run yet.
        world.Canvas().SetClipboard([this] { return clipboard; });
        // Records each request to show or hide the keyboard, in order.
        world.Canvas().SetTextInputHook([this](bool on) { keyboard.push_back(on); });
        GameObject* o = world.CreateUiObject("pwTxt");
        o->Rect()->SetSize({200, 60});
        o->AddComponent<ui::Image>();
        field = o->AddComponent<ui::InputField>();
        field->SetTextComponent(AddLabel(o, "text"));
        field->SetPlaceholder(AddLabel(o, "placeholder"));
        field->OnValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
        field->OnEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    // The focus ends before the recorders below go away.
    ~InputFieldTest() override { world.Canvas().Focus(nullptr); }

    ui::Text* AddLabel(GameObject* parent, const char* name) {
        GameObject* o = world.CreateUiObject(name, parent);
        // The label fills its parent and is left-aligned below, so in the 200-wide field its text
        // starts at x -100.
        o->Rect()->SetAnchors(ui::Anchor::Stretch);
        o->Rect()->SetSizeDelta({0, 0});
        auto* text = o->AddComponent<ui::Text>();
        text->SetAlign(TextAlign::Left);
        return text;
    }
    // The middle of the 1280x720 screen, where the field lies.
    void Focus() { TapScreen({640, 360}); }
    void Type(const std::string& text) {
        input.TypeText(text);
        Step();
    }
    void Press(TextKey key) {
        input.PressTextKey(key);
        Step();
    }

    ui::InputField* field = nullptr;
    std::string clipboard;
    std::vector<bool> keyboard;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

// Events to play on a starting text, and the text and caret expected afterwards. A limit of 0
// means no limit.
struct EditCase {
    const char* name;
    const char* start;
    std::vector<TextEvent> events;
    const char* text;
    // "añ€" takes 1 + 2 + 3 bytes, so a caret behind it is at 6.
    size_t caret;  // bytes
    int limit = 0;
    ContentType type = ContentType::Standard;
};

// The key is only a filler here: the test looks at it just when IsKey() holds.
TextEvent Typed(const char* text) { return {text, TextKey::Backspace}; }
TextEvent Key(TextKey key) { return {{}, key}; }

class InputFieldEditTest : public InputFieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputFieldEditTest, EditsTheText) {
    const EditCase& c = GetParam();
    field->SetCharacterLimit(c.limit);
    field->SetContentType(c.type);
    // The caret starts behind this text, which the backspace and paste cases rely on.
    field->SetText(c.start);
    Focus();
    for (const TextEvent& e : c.events) {
        if (e.IsKey()) input.PressTextKey(e.key);
        else input.TypeText(e.text);
    }
    // Set after the events are queued and before the frame that handles them, so a queued paste
    // finds it.
    clipboard = "ab\r\ncd\n";
    // One frame handles the whole queue, so text and keys have to be applied in the order they
    // came in.
    Step();
    EXPECT_EQ(field->GetText(), c.text);
    EXPECT_EQ(field->CaretPosition(), c.caret);
}

// Two Lefts from the end of "añ€😀" put the caret at byte 3, and Backspace then takes the two-byte
// ñ and leaves it at 1. With a limit of 3, the Japanese text keeps three characters of three bytes
// each, so the caret is at 9. In the broken input, \xc3 opens a two-byte character that "(" cannot
// finish, so the byte goes and "(" stays. An integer field drops a minus that is not in front, and
// also a digit typed before the minus.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldEditTest,
    ::testing::Values(
        EditCase{"TypingAppendsAtTheCaret", "", {Typed("ca"), Typed("t")}, "cat", 3},
        EditCase{"BackspaceOnEmptyDoesNothing", "", {Key(TextKey::Backspace), Key(TextKey::Backspace)}, "", 0},
        EditCase{"BackspaceAtTheStartKeepsTheText", "cat", {Key(TextKey::Home), Key(TextKey::Backspace)}, "cat", 0},
        EditCase{"DeleteAtTheEndKeepsTheText", "cat", {Key(TextKey::Delete)}, "cat", 3},
        EditCase{"CaretStopsAtBothEnds", "ab",
                 {Key(TextKey::Left), Key(TextKey::Left), Key(TextKey::Left), Typed("<"), Key(TextKey::End),
                  Key(TextKey::Right), Typed(">")},
                 "<ab>", 4},
        EditCase{"BackspaceErasesAWholeMultibyteCharacter", "añ€😀", {Key(TextKey::Backspace)}, "añ€", 6},
        EditCase{"CaretStepsOverMultibyteCharacters", "añ€😀",
                 {Key(TextKey::Left), Key(TextKey::Left), Key(TextKey::Backspace)}, "a€😀", 1},
        EditCase{"DeleteErasesTheWholeCharacterAfterTheCaret", "😀x", {Key(TextKey::Home), Key(TextKey::Delete)}, "x", 0},
        EditCase{"PasteDropsLineBreaks", "", {Key(TextKey::Paste)}, "abcd", 4},
        EditCase{"PasteGoesInAtTheCaret", "XY", {Key(TextKey::Left), Key(TextKey::Paste)}, "XabcdY", 5},
        EditCase{"ControlCharactersAndBrokenBytesAreDropped", "", {Typed("a\tb\x01\xff\xc3(c\x7f")}, "ab(c", 4},
        EditCase{"TheLimitCountsCharactersNotBytes", "", {Typed("日本語テキスト")}, "日本語", 9, 3},
        EditCase{"PasteIsCutAtTheLimit", "x", {Key(TextKey::Paste)}, "xab", 3, 3},
        EditCase{"IntegersTakeDigitsAndALeadingMinus", "", {Typed("-1a2-3"), Key(TextKey::Home), Typed("9")}, "-123", 0,
                 0, ContentType::IntegerNumber},
        EditCase{"AlphanumericTakesAsciiLettersAndDigits", "", {Typed("a_b-1 é2")}, "ab12", 4, 0,
                 ContentType::Alphanumeric}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, PasswordsShowOneMaskPerCharacter) {
    field->SetContentType(ContentType::Password);
    field->SetText("pä😀s");
    EXPECT_EQ(field->GetText(), "pä😀s");
    // Four masks for eight bytes: they are counted per character, while GetText above keeps
    // returning the real text.
    EXPECT_EQ(field->TextComponent()->GetText(), "****");
    Focus();
    Type("w");
    EXPECT_EQ(field->TextComponent()->GetText(), "*****");
    // The eye button shows the password in plain.
    field->SetContentType(ContentType::Standard);
    // Changing the type redraws the label at once, without a frame, and loses none of the text.
    EXPECT_EQ(field->TextComponent()->GetText(), "pä😀sw");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    // The reference stays good throughout, as the placeholder is only switched on and off.
    GameObject& placeholder = field->Placeholder()->Object();
    EXPECT_TRUE(placeholder.ActiveSelf());
    Focus();
    Type("a");
    EXPECT_FALSE(placeholder.ActiveSelf());
    Press(TextKey::Backspace);
    EXPECT_TRUE(placeholder.ActiveSelf());
}

TEST_F(InputFieldTest, OnlyTheFocusedFieldTakesTyping) {
    // Typing with nothing focused is dropped, not kept for the field that gets the focus later.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(keyboard, std::vector<bool>{true});
    Type("cat");
    // Three characters typed together are reported as one change.
    EXPECT_EQ(changes, (std::vector<std::string>{"cat"}));
    // A press anywhere else ends the editing.
    TapScreen({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"cat"}));
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    Type("dog");
    // The text and the end-of-edit report both stay at "cat" once the focus is gone.
    EXPECT_EQ(field->GetText(), "cat");
}

TEST_F(InputFieldTest, SubmitAndHidingEndTheEditing) {
    Focus();
    Type("a");
    Press(TextKey::Submit);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
    Focus();
    field->Object().SetActive(false);
    // Hiding the field releases the focus immediately; no frame has run since.
    EXPECT_EQ(world.Canvas().FocusedField(), nullptr);
    EXPECT_EQ(ended.size(), 2u);
    // Each of the two edits turns the keyboard on once and off once.
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputFieldTest, TheFocusLetsGoOfAFieldThatIsDestroyed) {
    Focus();
    field->Object().Destroy();
    Step();
    EXPECT_EQ(world.Canvas().FocusedField(), nullptr);
    Type("x");  // nothing to type into, and no crash
    EXPECT_EQ(keyboard.back(), false);
}

// Tab walks the fields that take typing in hierarchy order, skipping a
// hidden one and a switched-off one, and comes round from the last to the
// first; with the interface's input off it moves nothing.
TEST_F(InputFieldTest, TabMovesTheFocusToTheNextFieldThatTakesTyping) {
    // Adds a further field at the top level, complete enough to take typing. They overlap in the
    // middle of the screen, so the test sets the focus directly and not with a tap.
    const auto add = [&](const char* name) {
        GameObject* o = world.CreateUiObject(name);
        o->AddComponent<ui::Image>();
        auto* f = o->AddComponent<ui::InputField>();
        f->SetTextComponent(AddLabel(o, "text"));
        return f;
    };
    ui::InputField* hidden = add("hidden");
    hidden->Object().SetActive(false);
    // The hierarchy order is now the fixture's field, "hidden", "off" and "last", so one Tab from
    // the first has two fields to skip.
    add("off")->SetInteractable(false);
    ui::InputField* last = add("last");
    const auto tab = [&] {
        input.PressKey(engine::Key::Tab);
        Step();
        return world.Canvas().FocusedField();
    };

    EXPECT_EQ(tab(), nullptr) << "nothing focused, nothing to move";
    world.Canvas().Focus(field);
    EXPECT_EQ(tab(), last);
    EXPECT_EQ(tab(), field);
    world.Canvas().HitTester().SetEnabled(false);
    EXPECT_EQ(tab(), field);
}

TEST_F(InputFieldTest, CaretBlinksAtTheEndOfTheText) {
    Focus();
    Type("abc");
    GameObject* caret = field->Caret();
    // Stops the test here if there is no caret, as the lines below dereference it.
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->ActiveSelf());
    // Left-aligned in a 200-wide box: the text starts at -100, three characters in.
    EXPECT_FLOAT_EQ(caret->LocalPosition().x, -100 + 30);
    // The caret is off 0.6 seconds after the typing and on again at 1.1.
    StepSeconds(0.6f);
    EXPECT_FALSE(caret->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_TRUE(caret->ActiveSelf());
    TapScreen({100, 100});
    // Losing the focus hides the caret, whatever phase the blink was in.
    EXPECT_FALSE(caret->ActiveSelf());
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInView) {
    Focus();
    Type("abcdefghijklmnopqrstuvwxy");  // 25 characters, 20 fit
    // 25 characters need 250 units and the field has 200, so the first five scroll out and the
    // caret sits at the right edge, x 100.
    EXPECT_EQ(field->ShownText(), "fghijklmnopqrstuvwxy");
    EXPECT_FLOAT_EQ(field->Caret()->LocalPosition().x, 100);
    Press(TextKey::Home);
    // Home moves the view back just far enough to show the caret, now at the left edge.
    EXPECT_EQ(field->ShownText(), "abcdefghijklmnopqrst");
    EXPECT_FLOAT_EQ(field->Caret()->LocalPosition().x, -100);
    Press(TextKey::End);
    // Ten deletions in one frame leave 15 characters. They fit again, so the view has to return to
    // the start and not stay scrolled with empty space on the right.
    for (int i = 0; i < 10; ++i) input.PressTextKey(TextKey::Backspace);
    Step();
    EXPECT_EQ(field->ShownText(), "abcdefghijklmno");
}

TEST_F(InputFieldTest, TheLargerTextSizeShowsFewerCharactersAndATallerCaret) {
    // Characters as wide as a third of the drawn font size: 20 fit at the
    // label's 32, 10 at twice that.
    world.Canvas().SetTextMeasure([](std::string_view text, const std::string&, float fontSize) {
        // 32 * 0.3125 is 10 units per character. At scale 2 the drawn size is 64 and a character
        // takes 20, so the 200-wide field shows 10.
        return Vec2{fontSize * 0.3125f * static_cast<float>(utf8::CountCharacters(text)), fontSize};
    });
    world.Canvas().SetTextScale(2);
    Focus();
    Type("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(field->ShownText(), "pqrstuvwxy");
    EXPECT_FLOAT_EQ(field->Caret()->LocalPosition().x, 100);
    // The caret is as tall as the drawn font size, 2 * 32.
    EXPECT_FLOAT_EQ(field->Caret()->Rect()->Size().y, 64);
}

}  // namespace
}  // namespace engine::test
