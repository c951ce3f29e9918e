/*
 * Tests the path from a JSON window description to live widgets. Read checks the text and builds a
 * template, Instantiate creates its objects in a world, and the resulting layout finds widgets by
 * name or path and type. Part takes a subtree out as a template of its own, for entries that are
 * built many times. Problems in the text are gathered into one ContentError, each with the file,
 * the widget's path and a message, and the broken-layout cases check those three parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/ContentTestSupport.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/ContentError.h"
#include "game/content/ContentReader.h"
#include "game/ui/layout/LayoutTemplate.h"

namespace catnook {
namespace {

using testing::HasProblem;

// No such file is opened: the name is handed to the reader along with the parsed text and comes
// back in the reported problems.
constexpr const char* kFile = "ui/test.json";

// A small window: a title, a close button, a password field, two tabs and a
// list with an entry template.
const char* kWindow = R"({
  "name": "login", "kind": "Image", "sprite": "s/a", "anchor": "Center", "size": [600, 400], "alphaGroup": 1,
  "children": [
    { "name": "titleTxt", "kind": "Text", "anchor": "StretchTop", "size": [0, 60], "text": "Log in",
      "fontSize": 40, "align": "Left", "color": "#5a3e36" },
    { "name": "closeBtn", "kind": "Button", "anchor": "TopRight", "position": [-10, -10], "size": [80, 80],
      "sprite": "s/a", "pressedSprite": "s/b" },
    { "name": "pwTxt", "kind": "InputField", "size": [300, 60], "textWidget": "text", "placeholder": "hint",
      "contentType": "Password", "characterLimit": 32,
      "children": [
        { "name": "text", "kind": "Text", "anchor": "Stretch", "align": "Left" },
        { "name": "hint", "kind": "Text", "anchor": "Stretch", "text": "Password" } ] },
    { "name": "tabs", "anchor": "StretchBottom", "size": [0, 80], "toggleGroup": {},
      "stack": { "axis": "Horizontal", "spacing": 10 },
      "children": [
        { "name": "tab0", "kind": "Toggle", "size": [100, 60], "group": "tabs", "isOn": true, "mark": "selectGo",
          "children": [ { "name": "selectGo", "kind": "Image", "anchor": "Stretch" } ] },
        { "name": "tab1", "kind": "Toggle", "size": [100, 60], "group": "tabs", "mark": "selectGo",
          "children": [ { "name": "selectGo", "kind": "Image", "anchor": "Stretch" } ] } ] },
    { "name": "list", "kind": "ScrollView", "anchor": "Left", "size": [200, 200], "content": "content",
      "children": [
        { "name": "content", "anchor": "StretchTop", "stack": { "fitContent": true },
          "children": [
            { "name": "itemGo", "kind": "Button", "active": false, "size": [200, 50],
              "children": [ { "name": "label", "kind": "Text", "anchor": "Stretch" } ] } ] } ] }
  ]
})";

class WindowLayoutTest : public ::testing::Test {
protected:
    WindowLayoutTest() {
        // A sprite named in a layout has to be registered before Read, or it is reported as not
        // drawn. Their 64 by 32 size also becomes the size of an image that gives none.
        for (const char* name : {"s/a", "s/b"}) {
            engine::SpriteInfo info;
            info.name = name;
            info.size = {64, 32};
            sprites.Register(info);
        }
    }

    LayoutTemplate Read(const std::string& text) {
        const ContentReader reader(kFile, ContentJson::parse(text), references);
        return LayoutTemplate::Read(reader);
    }
    // Gives an empty list when the text reads without error, so a HasProblem check on it then
    // fails instead of passing unnoticed.
    std::vector<ContentProblem> ProblemsOf(const std::string& text) {
        try {
            Read(text);
        } catch (const ContentError& e) {
            return e.Problems();
        }
        return {};
    }
    void Tap(engine::Vec2 px) {
        // Press and release go in before a single step, so that one frame sees a whole tap.
        // BeginFrame then starts the next input frame, which keeps this tap out of a later step.
        input.PointerDown(px);
        input.PointerUp(px);
        world.Step(1.0f / 60, input);
        input.BeginFrame();
    }

    const ContentReferences references = testing::FixtureReferences();
    // The world is built from this library, so the library must be declared first. C++ builds
    // members in the order of declaration and destroys them in reverse, so it also outlives the
    // world.
    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    engine::Input input;
};

TEST_F(WindowLayoutTest, WindowsBindTheirFieldsByName) {
    const WindowLayout layout = Read(kWindow).Instantiate(world);
    EXPECT_EQ(layout.Root().Name(), "login");
    auto& title = layout.Bind<engine::ui::Text>("titleTxt");
    EXPECT_EQ(title.GetText(), "Log in");
    EXPECT_EQ(title.Align(), engine::TextAlign::Left);
    EXPECT_EQ(title.GetColor(), engine::Color::Hex(0x5a3e36));

    auto& close = layout.Bind<engine::ui::Button>("closeBtn");
    // The file says nothing about sound, so this is the default for a button.
    EXPECT_TRUE(close.PlaysClickSound());
    EXPECT_EQ(close.Looks().pressedSprite, sprites.Find("s/b"));
    int clicks = 0;
    close.AddListener([&] { ++clicks; });
    // Scripts tap controls by their object names.
    const auto found = world.FindAllActive("closeBtn");
    // ASSERT, not EXPECT, because front() on an empty result below would be undefined.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(engine::SceneInspector(world).IsTapReachable(*found.front()));
    // The tap point comes from the button's place on the screen, so the click goes through real
    // hit testing and not straight to the listener.
    Tap(engine::SceneInspector(world).ScreenRect(*found.front())->Center());
    EXPECT_EQ(clicks, 1);

    auto& password = layout.Bind<engine::ui::InputField>("pwTxt");
    EXPECT_EQ(password.GetContentType(), engine::ui::InputField::ContentType::Password);
    EXPECT_EQ(password.CharacterLimit(), 32);
    password.SetText("secret");
    // The field writes into the child that textWidget names, and the Password type shows one star
    // for each of the six letters of "secret".
    EXPECT_EQ(layout.Bind<engine::ui::Text>("pwTxt/text").GetText(), "******");
    // The placeholder gives way as soon as the field has text.
    EXPECT_FALSE(layout.BindObject("hint").ActiveSelf());
}

TEST_F(WindowLayoutTest, TogglesJoinTheirGroupAndListsScroll) {
    const WindowLayout layout = Read(kWindow).Instantiate(world);
    auto& tab0 = layout.Bind<engine::ui::Toggle>("tab0");
    auto& tab1 = layout.Bind<engine::ui::Toggle>("tab1");
    EXPECT_TRUE(tab0.IsOn());
    // Both tabs hold a selectGo, so the name alone would be ambiguous and the path has to include
    // the tab.
    EXPECT_TRUE(layout.BindObject("tab0/selectGo").ActiveSelf());
    EXPECT_FALSE(layout.BindObject("tab1/selectGo").ActiveSelf());
    // Only tab1 is clicked. That tab0 goes off and loses its mark shows that both joined the group
    // named in the file.
    tab1.Click();
    EXPECT_FALSE(tab0.IsOn());
    EXPECT_FALSE(layout.BindObject("tab0/selectGo").ActiveSelf());
    // The stack put the tabs side by side.
    EXPECT_FLOAT_EQ(tab1.Object().Position().x - tab0.Object().Position().x, 110);

    auto& list = layout.Bind<engine::ui::ScrollView>("list");
    EXPECT_EQ(list.Content(), layout.BindObject("content").Rect());
    EXPECT_FALSE(layout.BindObject("itemGo").ActiveSelf());
}

TEST_F(WindowLayoutTest, BindingErrorsNameTheFileAndTheWidget) {
    const WindowLayout layout = Read(kWindow).Instantiate(world);
    struct Case {
        std::function<void()> bind;
        std::string widget;
        std::string message;
    };
    // Covers the ways a bind can fail: an unknown name, a widget of another kind, a name that
    // occurs twice and a path that leads nowhere. The ambiguous name must be refused rather than
    // bound to the first match, since the caller could not tell which widget it got.
    const std::vector<Case> cases = {
        {[&] { layout.Bind<engine::ui::Button>("menuBtn"); }, "menuBtn", "no widget of this name"},
        {[&] { layout.Bind<engine::ui::Button>("titleTxt"); }, "titleTxt", "is a Text, not a Button"},
        {[&] { layout.Bind<engine::ui::InputField>("closeBtn"); }, "closeBtn", "is a Button, not an InputField"},
        {[&] { layout.BindObject("selectGo"); }, "selectGo", "2 widgets have this name; bind it by a longer path"},
        {[&] { layout.BindObject("tab2/selectGo"); }, "tab2/selectGo", "no widget at this path"},
    };
    for (const Case& c : cases) {
        try {
            c.bind();
            ADD_FAILURE() << c.widget << " bound";
        } catch (const ContentError& e) {
            EXPECT_TRUE(HasProblem(e.Problems(), kFile, c.widget, c.message));
            EXPECT_NE(std::string(e.what()).find(kFile), std::string::npos);
        }
    }
}

TEST_F(WindowLayoutTest, PartsBuildPooledEntriesAgainAndAgain) {
    const LayoutTemplate window = Read(kWindow);
    const WindowLayout layout = window.Instantiate(world);
    // The entry becomes a template of its own, separate from the inactive itemGo that already sits
    // in the window.
    const LayoutTemplate entry = window.Part("itemGo");
    engine::GameObject& content = layout.BindObject("content");
    for (int i = 0; i < 3; ++i) {
        const WindowLayout item = entry.Instantiate(world, &content);
        // Each copy starts inactive because its template says "active": false, so it has to be
        // switched on.
        item.Root().SetActive(true);
        // The name is looked up inside this copy, so the labels of the other entries do not make
        // it ambiguous.
        item.Bind<engine::ui::Text>("label").SetText("offer " + std::to_string(i));
    }
    // The window's own itemGo counts too: 1 + 3 copies make 4. Index 3 is therefore the last copy,
    // made with i = 2, which carries "offer 2".
    EXPECT_EQ(content.ChildCount(), 4u);
    EXPECT_EQ(content.Child(3)->GetComponentInChildren<engine::ui::Text>()->GetText(), "offer 2");
    EXPECT_THROW(window.Part("nothing"), ContentError);
}

TEST_F(WindowLayoutTest, PivotFollowsTheAnchorAndSizeTheSprite) {
    // The heart gives neither pivot nor size, so these come from its anchor and sprite. The bar's
    // null size counts as not given, which leaves its width to the margins: 1280 - 10 - 10 = 1260.
    // The panel spans the parent from 0.25 to 0.75 across and fully in height, with a margin of 5
    // on each side: 640 - 10 = 630 and 720 - 10 = 710.
    const WindowLayout layout = Read(R"({"name": "hud", "anchor": "Stretch", "children": [
        {"name": "heart", "kind": "Image", "sprite": "s/a", "anchor": "TopLeft", "position": [20, -20]},
        {"name": "bar", "kind": "Image", "anchor": "StretchBottom", "margins": [10, 0, 10, 0], "size": null},
        {"name": "panel", "anchor": {"min": [0.25, 0], "max": [0.75, 1]}, "margins": 5}]})")
                                     .Instantiate(world);
    const auto& heart = *layout.BindObject("heart").Rect();
    EXPECT_EQ(heart.Pivot(), (engine::Vec2{0, 1}));
    EXPECT_EQ(heart.Size(), (engine::Vec2{64, 32}));
    // Layout positions count upwards, so -20 from the top edge lies below it, while the screen
    // rect counts down from the top and gives y = 20.
    const auto rect = *engine::SceneInspector(world).ScreenRect(layout.BindObject("heart"));
    EXPECT_FLOAT_EQ(rect.x, 20);
    EXPECT_FLOAT_EQ(rect.y, 20);
    EXPECT_FLOAT_EQ(layout.BindObject("bar").Rect()->Size().x, 1260);
    EXPECT_EQ(layout.BindObject("panel").Rect()->Size(), (engine::Vec2{630, 710}));
}

// One broken layout and the problem it must cause. The entry joins widget names with '/' and then
// adds the field after a '.', so "w/okBtn.anchor" is the anchor of okBtn inside w. An entry
// without a field points at the widget as a whole.
struct BrokenCase {
    const char* name;
    const char* json;
    const char* entry;
    const char* message;
};

// Built on the window fixture to reuse its sprites and ProblemsOf.
class BrokenLayoutTest : public WindowLayoutTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLayoutTest, IsAStartUpErrorNamingFileAndWidget) {
    const BrokenCase& c = GetParam();
    EXPECT_TRUE(HasProblem(ProblemsOf(c.json), kFile, c.entry, c.message));
}

// The entry shows where a problem is pinned. A missing root name leaves it empty, as there is no
// name to build a path from. A name with '/' is refused because paths use that sign as a
// separator. A wrong range is put on one field, as with the slider, where max 1 is not above min
// 2, or on the whole anchor, where min 0.8 lies beyond max 0.2. An input field looks for its text
// widget below itself, while a toggle looks for its group in the whole file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayoutTest,
    ::testing::Values(
        BrokenCase{"MissingName", R"({"kind": "Image"})", "", "missing required field \"name\""},
        BrokenCase{"SlashInName", R"({"name": "a/b"})", "name", "may not contain '/'"},
        BrokenCase{"UnknownKind", R"({"name": "w", "kind": "Label"})", "w.kind", "unknown widget kind \"Label\""},
        BrokenCase{"UnknownField", R"({"name": "w", "kind": "Image", "colour": "#ffffff"})", "w.colour",
                   "unknown field"},
        BrokenCase{"FieldOfAnotherKind", R"({"name": "w", "kind": "Image", "text": "hi"})", "w.text",
                   "not a field of an Image widget"},
        BrokenCase{"BadAnchorName", R"({"name": "w", "children": [{"name": "okBtn", "anchor": "Middle"}]})",
                   "w/okBtn.anchor", "unknown anchor \"Middle\""},
        BrokenCase{"AnchorOutsideTheParent", R"({"name": "w", "anchor": {"min": [0, 0], "max": [1.5, 1]}})",
                   "w.anchor.max", "between 0 and 1"},
        BrokenCase{"AnchorMinBeyondMax", R"({"name": "w", "anchor": {"min": [0.8, 0], "max": [0.2, 1]}})",
                   "w.anchor", "min lies beyond max"},
        BrokenCase{"AnchorOfTheWrongType", R"({"name": "w", "anchor": [0, 1]})", "w.anchor",
                   "expected an anchor name"},
        BrokenCase{"BadColour", R"({"name": "w", "kind": "Text", "color": "pink"})", "w.color",
                   "expected a colour \"#rrggbb\""},
        BrokenCase{"SpriteNotDrawn", R"({"name": "w", "kind": "Image", "sprite": "s/zzz"})", "w.sprite",
                   "is not drawn"},
        BrokenCase{"TwoSiblingsOfOneName", R"({"name": "w", "children": [{"name": "a"}, {"name": "a"}]})", "w/a",
                   "two children of w are named \"a\""},
        BrokenCase{"MarginsWithSize", R"({"name": "w", "anchor": "Stretch", "margins": 4, "size": [1, 1]})",
                   "w.margins", "give one or the other"},
        BrokenCase{"InputWithoutTextWidget", R"({"name": "nameTxt", "kind": "InputField"})", "nameTxt",
                   "missing required field \"textWidget\""},
        BrokenCase{"InputTextWidgetMissing",
                   R"({"name": "nameTxt", "kind": "InputField", "textWidget": "label"})", "nameTxt.textWidget",
                   "no widget named \"label\" below nameTxt"},
        BrokenCase{"InputTextWidgetNotAText",
                   R"({"name": "nameTxt", "kind": "InputField", "textWidget": "bg",
                       "children": [{"name": "bg", "kind": "Image"}]})",
                   "nameTxt.textWidget", "\"bg\" is an Image, not a Text"},
        BrokenCase{"ToggleGroupMissing", R"({"name": "w", "children": [{"name": "t", "kind": "Toggle", "group": "row"}]})",
                   "w/t.group", "no widget named \"row\" in the file"},
        BrokenCase{"ToggleGroupNotAGroup",
                   R"({"name": "row", "children": [{"name": "t", "kind": "Toggle", "group": "row"}]})", "row/t.group",
                   "has no toggleGroup"},
        BrokenCase{"ScrollContentMissing", R"({"name": "list", "kind": "ScrollView", "content": "items"})",
                   "list.content", "no widget named \"items\""},
        BrokenCase{"ScrollWithoutAxis",
                   R"({"name": "list", "kind": "ScrollView", "content": "c", "vertical": false, "children": [{"name": "c"}]})",
                   "list", "needs horizontal or vertical"},
        BrokenCase{"SliderRangeUpsideDown", R"({"name": "s", "kind": "Slider", "min": 2, "max": 1})", "s.max",
                   "must be above min"},
        BrokenCase{"NegativeCharacterLimit",
                   R"({"name": "f", "kind": "InputField", "textWidget": "t", "characterLimit": -1,
                       "children": [{"name": "t", "kind": "Text"}]})",
                   "f.characterLimit", "out of range"},
        BrokenCase{"UnknownStackField", R"({"name": "w", "stack": {"gap": 4}})", "w.stack.gap", "unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLayoutTest, OneBrokenWidgetDoesNotHideTheProblemsOfOthers) {
    // Two siblings are broken in different ways. Both problems must come back from a single read,
    // so the reader has to go on after the first one and throw at the end.
    const auto problems = ProblemsOf(R"({"name": "w", "children": [
        {"name": "a", "anchor": "Nowhere"}, {"name": "b", "kind": "Image", "sprite": "s/zzz"}]})");
    EXPECT_TRUE(HasProblem(problems, kFile, "w/a.anchor", "unknown anchor"));
    EXPECT_TRUE(HasProblem(problems, kFile, "w/b.sprite", "is not drawn"));
}

TEST_F(WindowLayoutTest, AMissingOrBrokenFileIsAnError) {
    try {
        // The reader is built inside the try block, so the test holds whether its constructor or
        // Read notices the missing file. The entry is empty because the problem concerns the whole
        // file and not a widget in it.
        LayoutTemplate::Read(ContentReader(std::filesystem::path("/nonexistent-content"), "ui/hud.json", references));
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_TRUE(HasProblem(e.Problems(), "ui/hud.json", "", "missing"));
    }
}

}  // namespace
}  // namespace catnook
