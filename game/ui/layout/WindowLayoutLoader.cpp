/*
 * Reads a window layout file into a tree of WidgetSpecs and checks it on the way. ReadWidget goes
 * down the tree: it takes the name and kind, checks which fields that kind may have, reads the
 * common fields, then those of the kind, then the children. Fail abandons the widget being read,
 * while Report notes a problem and lets the reading go on, so one run can find many. Once the tree
 * stands, CheckReferences looks at the names widgets give for each other, which Builder in
 * LayoutTemplate.cpp later relies on.
 */
#include "game/ui/layout/WindowLayoutLoader.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace catnook {

namespace {

using engine::Vec2;
using Slider = engine::ui::Slider;
using InputField = engine::ui::InputField;
using StackLayout = engine::ui::StackLayout;

// Names as written in the file with their values. Lookup goes through the entries in order, and
// ByName lists them in that same order in its message.
template <class E>
using NameTable = std::vector<std::pair<std::string_view, E>>;

// Also read backwards by NameOf, and walked by CheckFields to learn whether a field belongs to
// another kind. A new kind needs an entry here and a case in FieldsOf.
const NameTable<WidgetKind> kKinds = {
    {"Object", WidgetKind::Object},         {"Image", WidgetKind::Image},   {"Text", WidgetKind::Text},
    {"Button", WidgetKind::Button},         {"Toggle", WidgetKind::Toggle}, {"Slider", WidgetKind::Slider},
    {"InputField", WidgetKind::InputField}, {"ScrollView", WidgetKind::ScrollView},
};

// Two corners in fractions of the parent, with y growing upwards. An axis where min equals max is
// pinned to a point; one where they differ stretches with the parent.
struct AnchorPreset {
    Vec2 min, max;
};

// StretchTop, for example, runs from (0, 1) to (1, 1): the full width, pinned to the top edge.
const NameTable<AnchorPreset> kAnchors = {
    {"TopLeft", {{0, 1}, {0, 1}}},          {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},         {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},       {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},      {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchMiddle", {{0, 0.5f}, {1, 0.5f}}}, {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},      {"StretchCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},     {"Stretch", {{0, 0}, {1, 1}}},
};

const NameTable<engine::TextAlign> kAligns = {
    {"Left", engine::TextAlign::Left}, {"Center", engine::TextAlign::Center}, {"Right", engine::TextAlign::Right}};
const NameTable<Slider::Direction> kDirections = {{"LeftToRight", Slider::Direction::LeftToRight},
                                                  {"RightToLeft", Slider::Direction::RightToLeft},
                                                  {"BottomToTop", Slider::Direction::BottomToTop},
                                                  {"TopToBottom", Slider::Direction::TopToBottom}};
const NameTable<InputField::ContentType> kContentTypes = {{"Standard", InputField::ContentType::Standard},
                                                          {"Password", InputField::ContentType::Password},
                                                          {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                                          {"Alphanumeric", InputField::ContentType::Alphanumeric}};
const NameTable<StackLayout::Axis> kAxes = {{"Vertical", StackLayout::Axis::Vertical},
                                            {"Horizontal", StackLayout::Axis::Horizontal}};
const NameTable<StackLayout::Align> kStackAligns = {
    {"Start", StackLayout::Align::Start}, {"Center", StackLayout::Align::Center}, {"End", StackLayout::Align::End}};

// Does not return for an unknown name, since Fail throws. The alignment "Middle" gives: unknown
// alignment "Middle" (one of Left, Center, Right).
template <class E>
E ByName(const ContentNode& node, const NameTable<E>& table, std::string_view what) {
    const std::string name = node.String();
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    std::string known;
    for (const auto& [key, value] : table) known += (known.empty() ? "" : ", ") + std::string(key);
    node.Fail("unknown " + std::string(what) + " \"" + name + "\" (one of " + known + ")");
}

// The reverse of ByName, for messages. The fallback is not empty, because KindWithArticle looks at
// the first letter.
template <class E>
std::string_view NameOf(const NameTable<E>& table, E value) {
    for (const auto& [key, v] : table) {
        if (v == value) return key;
    }
    return "?";
}

// "an Image", "a Button".
std::string KindWithArticle(WidgetKind kind) {
    const std::string_view name = NameOf(kKinds, kind);
    const bool vowel = std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
}

// The kinds that may not set blocksTaps. A ScrollView is left out and so may set it.
bool IsControl(WidgetKind kind) {
    return kind == WidgetKind::Button || kind == WidgetKind::Toggle || kind == WidgetKind::Slider ||
           kind == WidgetKind::InputField;
}

// Which fields each kind takes, besides the ones every widget takes.
const std::vector<std::string_view> kCommonFields = {"name",   "kind",      "active",     "anchor", "pivot",
                                                     "position", "size",    "margins",    "scale",  "alphaGroup",
                                                     "mask",   "blocksTaps", "toggleGroup", "stack",  "children"};
// These lists must keep step with the code that reads the fields: a field that is read but not
// listed here is still reported by CheckFields.
const std::vector<std::string_view> kGraphicFields = {"sprite", "color", "slice", "raycastTarget"};
const std::vector<std::string_view> kTextFields = {"text", "font", "fontSize", "align", "wrap", "color", "raycastTarget"};
const std::vector<std::string_view> kButtonFields = {"pressedSprite", "disabledSprite", "pressedColor",
                                                     "disabledColor", "clickSound",     "interactable"};
// Added on top of the button fields, which is where a toggle's `interactable` comes from.
const std::vector<std::string_view> kToggleFields = {"isOn", "mark", "group"};
const std::vector<std::string_view> kSliderFields = {"min",  "max",    "value",       "wholeNumbers",
                                                     "direction", "fill", "handle", "interactable"};
const std::vector<std::string_view> kInputFields = {"textWidget", "placeholder", "characterLimit", "contentType",
                                                    "interactable"};
const std::vector<std::string_view> kScrollFields = {"content", "viewport", "horizontal", "vertical", "inertia",
                                                     "decelerationRate"};

// The views in the set point at string literals, so the set stays valid after the return.
std::set<std::string_view> FieldsOf(WidgetKind kind) {
    std::set<std::string_view> fields(kCommonFields.begin(), kCommonFields.end());
    auto add = [&](const std::vector<std::string_view>& more) { fields.insert(more.begin(), more.end()); };
    switch (kind) {
        case WidgetKind::Object: break;
        case WidgetKind::Image: add(kGraphicFields); break;
        case WidgetKind::Text: add(kTextFields); break;
        case WidgetKind::Button: add(kGraphicFields); add(kButtonFields); break;
        case WidgetKind::Toggle: add(kGraphicFields); add(kButtonFields); add(kToggleFields); break;
        case WidgetKind::Slider: add(kGraphicFields); add(kSliderFields); break;
        case WidgetKind::InputField: add(kGraphicFields); add(kInputFields); break;
        case WidgetKind::ScrollView: add(kGraphicFields); add(kScrollFields); break;
    }
    return fields;
}

// Reports each wrong field and goes on, so several show up in one run. On a Button, "wrap" is "not
// a field of a Button widget" because Text has it, while a misspelt "colr" is an "unknown field".
void CheckFields(const ContentNode& node, WidgetKind kind) {
    const auto fields = FieldsOf(kind);
    for (const auto& [key, value] : node.Members()) {
        if (fields.contains(key)) continue;
        bool elsewhere = false;
        for (const auto& [name, other] : kKinds) elsewhere = elsewhere || FieldsOf(other).contains(key);
        value.Report(elsewhere ? "not a field of " + KindWithArticle(kind) + " widget" : "unknown field");
    }
}

// A number for all four sides, or [left, bottom, right, top].
std::array<float, 4> ReadFourSides(const ContentNode& node, bool allowNegative) {
    std::array<float, 4> sides{};
    std::vector<float> values;
    try {
        // Tries the plain number first: 12 becomes {12, 12, 12, 12}. If the node is no number, the
        // failure leads to the list form below.
        values.push_back(node.Float());
        values.resize(4, values[0]);
    } catch (const ContentEntryError&) {
        std::vector<ContentNode> items;
        try {
            items = node.Items();
        } catch (const ContentEntryError&) {
        }
        // `items` is still empty when the node is no list either, so this one message covers a
        // wrong type as well as a list of the wrong length.
        if (items.size() != 4) node.Fail("expected a number or [left, bottom, right, top]");
        for (const auto& item : items) values.push_back(item.Float());
    }
    for (size_t i = 0; i < 4; ++i) {
        // Slices and paddings refuse negative sides; margins allow them, which lets a widget reach
        // beyond its parent.
        if (!allowNegative && values[i] < 0) node.Fail("may not be negative");
        sides[i] = values[i];
    }
    return sides;
}

// Both ends are allowed, as the edges of the parent are exactly 0 and 1.
Vec2 ReadFraction(const ContentNode& node) {
    const Vec2 v = node.Vector();
    if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) node.Fail("expected fractions between 0 and 1");
    return v;
}

// A preset name, or the box {"min": [x, y], "max": [x, y]} in fractions of the parent.
void ReadAnchor(const ContentNode& node, WidgetSpec& widget) {
    // Only finds out whether the node is text. The name is looked up outside the try, so a
    // misspelt preset fails with the list of known names and is not mistaken for a box.
    bool isName = true;
    try {
        (void)node.String();
    } catch (const ContentEntryError&) {
        isName = false;
    }
    if (isName) {
        const AnchorPreset preset = ByName(node, kAnchors, "anchor");
        widget.anchorMin = preset.min;
        widget.anchorMax = preset.max;
        return;
    }
    // Asks for the members only to give a message that names both accepted forms when the node is
    // neither.
    try {
        (void)node.Members();
    } catch (const ContentEntryError&) {
        node.Fail("expected an anchor name or {\"min\": [x, y], \"max\": [x, y]}");
    }
    node.ExpectKeys({"min", "max"});
    const Vec2 min = ReadFraction(node.Field("min"));
    const Vec2 max = ReadFraction(node.Field("max"));
    // Equal values pass, since they pin that axis to a point.
    if (min.x > max.x || min.y > max.y) node.Fail("anchor min lies beyond max");
    widget.anchorMin = min;
    widget.anchorMax = max;
}

float ReadAlpha(const ContentNode& node) {
    const float alpha = node.Float();
    if (alpha < 0 || alpha > 1) node.Fail("expected an alpha between 0 and 1");
    return alpha;
}

// The slash separates names in widget paths, and WindowLayout::BindObject splits at it, so a name
// containing one could not be bound.
std::string ReadName(const ContentNode& node) {
    const std::string name = node.String();
    if (name.empty()) node.Fail("a widget needs a name");
    if (name.find('/') != std::string::npos) node.Fail("a widget name may not contain '/'");
    return name;
}

// A field left out reads the same as an empty one. For references to other widgets both mean that
// there is none.
std::string StringOr(const ContentNode& node, std::string_view key) {
    auto field = node.OptionalField(key);
    return field ? field->String() : std::string();
}

// Keeps "no colour given" apart from white, because Builder makes a control with neither sprite
// nor colour clear.
std::optional<engine::Color> ColorOr(const ContentNode& node, std::string_view key) {
    auto field = node.OptionalField(key);
    if (!field) return std::nullopt;
    return field->Color();
}

void ReadGraphic(const ContentNode& node, GraphicSpec& graphic) {
    graphic.sprite = node.SpriteOr("sprite");
    graphic.color = ColorOr(node, "color");
    if (auto slice = node.OptionalField("slice")) graphic.slice = ReadFourSides(*slice, false);
    graphic.raycastTarget = node.BoolOr("raycastTarget", true);
}

// Object and Text return early because they have no background; the other kinds go on to the
// graphic fields and then to their own. Fields left out keep the defaults of the spec, apart from
// a slider's value.
void ReadKindFields(const ContentNode& node, WidgetSpec& w) {
    switch (w.kind) {
        case WidgetKind::Object: return;
        case WidgetKind::Text:
            w.text.text = StringOr(node, "text");
            w.text.font = StringOr(node, "font");
            w.text.fontSize = node.FloatOr("fontSize", w.text.fontSize);
            // The default of 32 passes, so a failure here means the field is present and can carry
            // the message.
            if (w.text.fontSize <= 0) node.Field("fontSize").Fail("must be above 0");
            if (auto align = node.OptionalField("align")) w.text.align = ByName(*align, kAligns, "alignment");
            w.text.wrap = node.BoolOr("wrap", false);
            w.graphic.color = ColorOr(node, "color");
            w.graphic.raycastTarget = node.BoolOr("raycastTarget", true);
            return;
        default: break;
    }
    ReadGraphic(node, w.graphic);
    // Also read for images and scroll views, where CheckFields reports the field; Builder applies
    // it only to controls.
    w.interactable = node.BoolOr("interactable", true);
    if (w.kind == WidgetKind::Button || w.kind == WidgetKind::Toggle) {
        w.button.pressedSprite = node.SpriteOr("pressedSprite");
        w.button.disabledSprite = node.SpriteOr("disabledSprite");
        w.button.pressedColor = ColorOr(node, "pressedColor");
        w.button.disabledColor = ColorOr(node, "disabledColor");
        w.button.clickSound = node.BoolOr("clickSound", true);
    }
    if (w.kind == WidgetKind::Toggle) {
        w.toggle.isOn = node.BoolOr("isOn", false);
        w.toggle.mark = StringOr(node, "mark");
        w.toggle.group = StringOr(node, "group");
    }
    if (w.kind == WidgetKind::Slider) {
        auto& s = w.slider;
        s.min = node.FloatOr("min", s.min);
        s.max = node.FloatOr("max", s.max);
        if (s.min >= s.max) node.Field("max").Fail("must be above min");
        // Starts from min and not from the spec's 0, which would lie outside a range such as
        // 5..10.
        s.value = node.FloatOr("value", s.min);
        if (s.value < s.min || s.value > s.max) node.Field("value").Fail("lies outside min..max");
        s.wholeNumbers = node.BoolOr("wholeNumbers", false);
        if (auto d = node.OptionalField("direction")) s.direction = ByName(*d, kDirections, "direction");
        s.fill = StringOr(node, "fill");
        s.handle = StringOr(node, "handle");
    }
    if (w.kind == WidgetKind::InputField) {
        auto& f = w.inputField;
        // Required, unlike the placeholder: an input field must name the widget that shows its
        // text.
        f.textWidget = node.Field("textWidget").String();
        f.placeholder = StringOr(node, "placeholder");
        f.characterLimit = node.IntOr("characterLimit", 0, 0);
        if (auto t = node.OptionalField("contentType")) f.contentType = ByName(*t, kContentTypes, "content type");
    }
    if (w.kind == WidgetKind::ScrollView) {
        auto& s = w.scrollView;
        // Required too, while the viewport may be left out.
        s.content = node.Field("content").String();
        s.viewport = StringOr(node, "viewport");
        s.horizontal = node.BoolOr("horizontal", false);
        s.vertical = node.BoolOr("vertical", true);
        // The defaults scroll vertically, so this fails only when vertical is switched off and
        // horizontal is not switched on.
        if (!s.horizontal && !s.vertical) node.Fail("a scroll view needs horizontal or vertical");
        s.inertia = node.BoolOr("inertia", true);
        s.decelerationRate = node.FloatOr("decelerationRate", s.decelerationRate);
        if (s.decelerationRate < 0 || s.decelerationRate > 1) node.Field("decelerationRate").Fail("expected 0..1");
    }
}

// Every key is optional: an empty object still makes a stack, vertical, without spacing and
// aligned to the start.
StackSpec ReadStack(const ContentNode& node) {
    node.ExpectKeys({"axis", "spacing", "padding", "align", "fitContent"});
    StackSpec stack;
    if (auto axis = node.OptionalField("axis")) stack.axis = ByName(*axis, kAxes, "axis");
    stack.spacing = node.FloatOr("spacing", 0);
    if (auto padding = node.OptionalField("padding")) {
        const auto sides = ReadFourSides(*padding, false);
        stack.padding = {sides[0], sides[1], sides[2], sides[3]};
    }
    if (auto align = node.OptionalField("align")) stack.align = ByName(*align, kStackAligns, "alignment");
    stack.fitContent = node.BoolOr("fitContent", false);
    return stack;
}

// Gives nothing when the widget itself failed. A failed child is only left out of its parent, so a
// widget that comes back may still lack part of its subtree.
std::optional<WidgetSpec> ReadWidget(const ContentReader& reader, const ContentNode& raw, const std::string& parentPath) {
    std::optional<WidgetSpec> result;
    reader.Guard([&] {
        WidgetSpec w;
        // The name is read from the raw node, because the path that labels all later problems is
        // built from it.
        w.name = ReadName(raw.Field("name"));
        w.path = parentPath.empty() ? w.name : parentPath + "/" + w.name;
        const ContentNode node = raw.WithPath(w.path);
        if (auto kind = node.OptionalField("kind")) w.kind = ByName(*kind, kKinds, "widget kind");
        // Needs the kind, so it runs after the kind is read. It only reports, and the fields are
        // read even if some do not belong.
        CheckFields(node, w.kind);
        w.active = node.BoolOr("active", true);

        if (auto anchor = node.OptionalField("anchor")) ReadAnchor(*anchor, w);
        // The pivot defaults to the anchor's own point (the middle of a stretched axis).
        w.pivot = (w.anchorMin + w.anchorMax) * 0.5f;
        // Not held to 0..1 here, so the pivot may lie outside the widget. Left out, it is (0.5, 1)
        // for StretchTop, halfway between (0, 1) and (1, 1).
        if (auto pivot = node.OptionalField("pivot")) w.pivot = pivot->Vector();
        w.position = node.VectorOr("position", {});
        if (auto size = node.OptionalField("size")) w.size = size->Vector();
        if (auto margins = node.OptionalField("margins")) {
            // Asks whether the fields are present, not for their values, so even a position of
            // zero next to margins fails.
            if (node.OptionalField("size") || node.OptionalField("position"))
                margins->Fail("margins take the place of size and position; give one or the other");
            w.margins = ReadFourSides(*margins, true);
        }
        if (auto scale = node.OptionalField("scale")) {
            try {
                // One number scales both axes, so 2 becomes (2, 2). Anything else is read as a
                // vector in the handler, whose own failure then drops the widget.
                const float s = scale->Float();
                w.scale = {s, s};
            } catch (const ContentEntryError&) {
                w.scale = scale->Vector();
            }
        }
        if (auto alpha = node.OptionalField("alphaGroup")) w.alphaGroup = ReadAlpha(*alpha);
        w.mask = node.BoolOr("mask", false);
        w.blocksTaps = node.BoolOr("blocksTaps", false);
        // Left to the Object, Image, Text and ScrollView kinds, for which Builder adds a bare
        // Selectable.
        if (w.blocksTaps && IsControl(w.kind)) node.Field("blocksTaps").Fail("a control takes its taps itself");
        if (auto group = node.OptionalField("toggleGroup")) {
            group->ExpectKeys({"allowSwitchOff"});
            // Being set is what marks the widget as holding a group; the value only tells whether
            // switching off is allowed. An empty toggleGroup object therefore still makes a group.
            w.toggleGroupAllowSwitchOff = group->BoolOr("allowSwitchOff", false);
        }
        if (auto stack = node.OptionalField("stack")) w.stack = ReadStack(*stack);
        ReadKindFields(node, w);

        // Children come last, so a failure in the widget's own fields means that its children are
        // not read in this run.
        if (auto children = node.OptionalField("children")) {
            std::set<std::string> names;
            for (const auto& item : children->Items()) {
                auto child = ReadWidget(reader, item, w.path);
                // The child's problem has been dealt with by its own Guard, so its siblings are
                // still read.
                if (!child) continue;
                // Only siblings must differ: tab0 and tab1 may each hold a selectGo. Of two
                // siblings with one name the first stays and the later one is dropped with its
                // subtree.
                if (!names.insert(child->name).second) {
                    item.WithPath(child->path).Report("two children of " + w.name + " are named \"" + child->name + "\"");
                    continue;
                }
                w.children.push_back(std::move(*child));
            }
        }
        // Set only at the end, so a failure anywhere above leaves the result empty.
        result = std::move(w);
    });
    return result;
}

// Lists the widget itself before its descendants. The pointers lead into the tree, which must not
// change while they are in use.
void Collect(const WidgetSpec& w, std::vector<const WidgetSpec*>& out) {
    out.push_back(&w);
    for (const auto& c : w.children) Collect(c, out);
}

// Checks a name one widget gives for another: it must name exactly one
// widget below `owner` (or, for a group, anywhere in the file) that fits.
void CheckReference(const ContentReader& reader, const WidgetSpec& owner, const WidgetSpec& root, std::string_view field,
                    const std::string& name, bool anywhere,
                    const std::function<std::optional<std::string>(const WidgetSpec&)>& unfit) {
    // No name means no reference, so kinds without this field pass straight through.
    if (name.empty()) return;
    std::vector<const WidgetSpec*> candidates;
    if (anywhere) {
        Collect(root, candidates);
    } else {
        // Starts at the children, so a widget cannot name itself here. A search of the whole file
        // does include the widget.
        for (const auto& c : owner.children) Collect(c, candidates);
    }
    std::vector<const WidgetSpec*> named;
    for (const WidgetSpec* c : candidates) {
        if (c->name == name) named.push_back(c);
    }
    // Gives entries such as "shop/tab0.mark", the widget's path followed by the field.
    const std::string entry = owner.path + "." + std::string(field);
    const std::string where = anywhere ? "in the file" : "below " + owner.name;
    if (named.empty()) {
        reader.Report(entry, "no widget named \"" + name + "\" " + where);
    } else if (named.size() > 1) {
        reader.Report(entry, std::to_string(named.size()) + " widgets are named \"" + name + "\" " + where);
    } else if (unfit) {
        // Runs only for a single match; an empty `unfit` accepts a widget of whatever kind.
        if (auto why = unfit(*named.front())) reader.Report(entry, "\"" + name + "\" " + *why);
    }
}

// Makes the same checks for every widget whatever its kind, as names that do not apply are empty.
// `root` is passed down unchanged because a group may stand anywhere in the file.
void CheckReferences(const ContentReader& reader, const WidgetSpec& w, const WidgetSpec& root) {
    auto mustBeText = [](const WidgetSpec& target) -> std::optional<std::string> {
        if (target.kind == WidgetKind::Text) return std::nullopt;
        return "is " + KindWithArticle(target.kind) + ", not a Text";
    };
    auto mustHoldGroup = [](const WidgetSpec& target) -> std::optional<std::string> {
        if (target.toggleGroupAllowSwitchOff) return std::nullopt;
        return "has no toggleGroup";
    };
    CheckReference(reader, w, root, "mark", w.toggle.mark, false, {});
    // The only reference searched for in the whole file; a radio-style toggle can thus join a
    // group held by a parent or by a separate widget.
    CheckReference(reader, w, root, "group", w.toggle.group, true, mustHoldGroup);
    CheckReference(reader, w, root, "fill", w.slider.fill, false, {});
    CheckReference(reader, w, root, "handle", w.slider.handle, false, {});
    CheckReference(reader, w, root, "textWidget", w.inputField.textWidget, false, mustBeText);
    CheckReference(reader, w, root, "placeholder", w.inputField.placeholder, false, mustBeText);
    CheckReference(reader, w, root, "content", w.scrollView.content, false, {});
    CheckReference(reader, w, root, "viewport", w.scrollView.viewport, false, {});
    for (const auto& c : w.children) CheckReferences(reader, c, root);
}

}  // namespace

// A tree that comes back is not yet proof of a good file, since reported problems do not empty it;
// the caller must ask the reader, as LayoutTemplate::Read does. A child dropped for its own error
// can also make a reference to it be reported as missing.
std::optional<WidgetSpec> ReadWindowLayout(const ContentReader& reader) {
    if (!reader.Parsed()) return std::nullopt;
    auto root = ReadWidget(reader, reader.Root(), "");
    if (root) CheckReferences(reader, *root, *root);
    return root;
}

}  // namespace catnook
