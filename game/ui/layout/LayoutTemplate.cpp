/*
 * Turns a checked widget tree into live scene objects, and cuts named parts out of such a tree.
 * Read parses a layout and throws if the reader has problems; Instantiate then runs a Builder in
 * two passes. Build creates objects and components from the root downwards and notes each spec
 * with its object. Wire goes over those notes to connect widgets that refer to each other by name,
 * which works only once the whole tree exists. The template itself is never changed, so it can be
 * instantiated again and again.
 */
#include "game/ui/layout/LayoutTemplate.h"

#include <utility>
#include <vector>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/ContentError.h"
#include "game/ui/layout/WindowLayoutLoader.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The kinds that get an Image component of their own. A new kind counts as having a background,
// and through IsControl as a control, unless it is excluded here.
bool HasBackground(WidgetKind kind) { return kind != WidgetKind::Object && kind != WidgetKind::Text; }
// Counts a ScrollView as a control, unlike the function of the same name in
// WindowLayoutLoader.cpp. Here it only decides which colour a widget without a look gets.
bool IsControl(WidgetKind kind) { return HasBackground(kind) && kind != WidgetKind::Image; }

// Serves one tree: call Build on the root spec once, then Wire with the object it returned. A
// second Build would leave both trees in built_, and Wire would look up group names of both under
// a single root.
class Builder {
public:
    explicit Builder(engine::World& world) : world_(world) {}

    // Calls itself for the children, so a parent is in built_ before its descendants. Names of
    // other widgets are left alone here, because a toggle may name a group that is built later.
    GameObject* Build(const WidgetSpec& w, GameObject* parent) {
        GameObject* o = world_.CreateUiObject(w.name, parent);
        built_.emplace_back(&w, o);
        ui::RectTransform& rect = *o->Rect();
        rect.SetAnchors(w.anchorMin, w.anchorMax);
        rect.SetPivot(w.pivot);
        if (w.alphaGroup) o->AddComponent<engine::AlphaGroup>(*w.alphaGroup);
        if (w.mask) o->AddComponent<ui::RectMask>();
        if (w.blocksTaps) o->AddComponent<ui::Selectable>();

        const engine::SpriteId sprite = world_.Sprites().Find(w.graphic.sprite);
        if (HasBackground(w.kind)) {
            auto* image = o->AddComponent<ui::Image>(sprite);
            // A control without a look of its own still takes taps.
            const bool plain = w.graphic.sprite.empty() && !w.graphic.color;
            // A colour from the layout wins. Without one, a Button with no sprite becomes clear,
            // while a Button with a sprite, or an Image with or without one, becomes white.
            image->SetColor(w.graphic.color.value_or(plain && IsControl(w.kind) ? engine::Color::Clear()
                                                                               : engine::Color::White()));
            const auto& s = w.graphic.slice;
            image->SetSliceBorders(s[0], s[1], s[2], s[3]);
            image->SetRaycastTarget(w.graphic.raycastTarget);
        } else if (w.kind == WidgetKind::Text) {
            auto* text = o->AddComponent<ui::Text>(w.text.text);
            text->SetFont(w.text.font);
            text->SetFontSize(w.text.fontSize);
            text->SetAlign(w.text.align);
            text->SetWrap(w.text.wrap);
            if (w.graphic.color) text->SetColor(*w.graphic.color);
            text->SetRaycastTarget(w.graphic.raycastTarget);
        }

        // Margins set the rectangle by its offsets and leave size and position unread; the loader
        // refuses a widget that gives both.
        if (w.margins) {
            const auto& m = *w.margins;
            rect.SetOffsets(m[0], m[1], m[2], m[3]);
        } else {
            rect.SetSizeDelta(w.size.value_or(DefaultSize(w, sprite)));
            o->SetLocalPosition(w.position);
        }
        o->SetLocalScale(w.scale);

        AddControl(w, *o);
        if (w.toggleGroupAllowSwitchOff) {
            o->AddComponent<ui::ToggleGroup>()->SetAllowSwitchOff(*w.toggleGroupAllowSwitchOff);
        }
        // Children come before the stack, so that Rebuild finds them already in place.
        for (const WidgetSpec& child : w.children) Build(child, o);
        if (w.stack) {
            auto* stack = o->AddComponent<ui::StackLayout>();
            stack->SetAxis(w.stack->axis);
            stack->SetSpacing(w.stack->spacing);
            stack->SetPadding(w.stack->padding);
            stack->SetCrossAlign(w.stack->align);
            stack->SetFitContent(w.stack->fitContent);
            stack->Rebuild();
        }
        return o;
    }

    // References between widgets, once the whole tree stands.
    void Wire(GameObject& root) {
        for (const auto& [w, o] : built_) {
            if (auto* toggle = o->GetComponent<ui::Toggle>()) {
                toggle->SetMark(Below(*o, w->toggle.mark));
                // The group is looked up from the root of the tree being built, root included,
                // since it need not lie below the toggle. In a part cut out without its group the
                // lookup gives null and the toggle gets no group.
                if (GameObject* g = Below(root, w->toggle.group, true)) toggle->SetGroup(g->GetComponent<ui::ToggleGroup>());
                toggle->SetIsOn(w->toggle.isOn, false);
            }
            if (auto* slider = o->GetComponent<ui::Slider>()) {
                // The value is set last, after the range, the whole-number rule, the direction and
                // the moving parts are known.
                slider->SetRange(w->slider.min, w->slider.max);
                slider->SetWholeNumbers(w->slider.wholeNumbers);
                slider->SetDirection(w->slider.direction);
                slider->SetFill(RectBelow(*o, w->slider.fill));
                slider->SetHandle(RectBelow(*o, w->slider.handle));
                slider->SetValue(w->slider.value, false);
            }
            if (auto* field = o->GetComponent<ui::InputField>()) {
                field->SetCharacterLimit(w->inputField.characterLimit);
                field->SetContentType(w->inputField.contentType);
                // The name must lead to an object with a Text component; CheckReferences has made
                // sure that the target is of kind Text.
                if (GameObject* t = Below(*o, w->inputField.textWidget)) field->SetTextComponent(t->GetComponent<ui::Text>());
                if (GameObject* p = Below(*o, w->inputField.placeholder)) field->SetPlaceholder(p->GetComponent<ui::Text>());
            }
            if (auto* scroll = o->GetComponent<ui::ScrollView>()) {
                scroll->SetHorizontal(w->scrollView.horizontal);
                scroll->SetVertical(w->scrollView.vertical);
                scroll->SetInertia(w->scrollView.inertia);
                scroll->SetDecelerationRate(w->scrollView.decelerationRate);
                scroll->SetContent(RectBelow(*o, w->scrollView.content));
                scroll->SetViewport(RectBelow(*o, w->scrollView.viewport));
            }
        }
        // Last, so that hidden widgets were wired like the others.
        for (const auto& [w, o] : built_) {
            if (!w->active) o->SetActive(false);
        }
    }

private:
    // The size for a widget that gives neither size nor margins. A 64x48 sprite anchored
    // StretchTop has anchors x 0..1 and y 1..1, so it gets (0, 48). With no valid sprite the same
    // widget gets (0, 100). A size given in the layout skips this, even on a stretched axis.
    Vec2 DefaultSize(const WidgetSpec& w, engine::SpriteId sprite) const {
        Vec2 size{100, 100};
        if (HasBackground(w.kind) && world_.Sprites().Valid(sprite)) size = world_.Sprites().Info(sprite).size;
        // A stretched axis takes the parent's span as it is.
        if (w.anchorMin.x != w.anchorMax.x) size.x = 0;
        if (w.anchorMin.y != w.anchorMax.y) size.y = 0;
        return size;
    }

    // The widget named `name` below `from` (the reader made sure there is one); nullptr for no name.
    static GameObject* Below(GameObject& from, const std::string& name, bool includeSelf = false) {
        if (name.empty()) return nullptr;
        // The outer call leaves `from` out unless told otherwise, so a widget is not found as its
        // own mark or fill. The recursion passes true, which tests each child before its
        // descendants.
        if (includeSelf && from.Name() == name) return &from;
        for (GameObject* child : from.Children()) {
            if (GameObject* found = Below(*child, name, true)) return found;
        }
        return nullptr;
    }
    // Passes null on when there is no name, so an optional part such as a slider's handle reaches
    // its setter as nullptr.
    static ui::RectTransform* RectBelow(GameObject& from, const std::string& name) {
        GameObject* o = Below(from, name);
        return o ? o->Rect() : nullptr;
    }

    // Adds the component that makes the widget interactive. A Toggle is handled as a Button here,
    // so both share the looks and the click sound. A ScrollView leaves `control` null, so
    // `interactable` has no effect on it.
    void AddControl(const WidgetSpec& w, GameObject& o) {
        ui::Selectable* control = nullptr;
        switch (w.kind) {
            case WidgetKind::Button:
            case WidgetKind::Toggle: {
                ui::Button* button = w.kind == WidgetKind::Toggle ? o.AddComponent<ui::Toggle>() : o.AddComponent<ui::Button>();
                ui::ButtonLooks looks;
                // A colour left out keeps the default that ButtonLooks comes with.
                if (w.button.pressedColor) looks.pressed = *w.button.pressedColor;
                if (w.button.disabledColor) looks.disabled = *w.button.disabledColor;
                looks.pressedSprite = world_.Sprites().Find(w.button.pressedSprite);
                looks.disabledSprite = world_.Sprites().Find(w.button.disabledSprite);
                button->SetLooks(looks);
                button->SetPlaysClickSound(w.button.clickSound);
                control = button;
                break;
            }
            case WidgetKind::Slider: control = o.AddComponent<ui::Slider>(); break;
            case WidgetKind::InputField: control = o.AddComponent<ui::InputField>(); break;
            case WidgetKind::ScrollView: o.AddComponent<ui::ScrollView>(); break;
            default: break;
        }
        if (control) control->SetInteractable(w.interactable);
    }

    engine::World& world_;
    // Specs paired with their objects, parents first. The spec pointers lead into the template's
    // tree, which must stay unchanged until Wire is done.
    std::vector<std::pair<const WidgetSpec*, GameObject*>> built_;
};

// Collects the matches instead of stopping at the first, so that Part can tell none from several.
// The widget it starts from counts too.
void FindNamed(const WidgetSpec& w, std::string_view name, std::vector<const WidgetSpec*>& out) {
    if (w.name == name) out.push_back(&w);
    for (const auto& c : w.children) FindNamed(c, name, out);
}

}  // namespace

// The root may be empty after a failed read. It is dereferenced only after ThrowIfProblems, so a
// read that gives no root must have reported a problem by then.
LayoutTemplate LayoutTemplate::Read(const ContentReader& reader) {
    auto root = ReadWindowLayout(reader);
    reader.ThrowIfProblems();
    return LayoutTemplate(reader.File(), std::move(*root));
}

// The result holds its own copy of the subtree and keeps the file name for later messages, so it
// does not depend on this template's lifetime.
LayoutTemplate LayoutTemplate::Part(std::string_view name) const {
    std::vector<const WidgetSpec*> named;
    FindNamed(root_, name, named);
    if (named.size() != 1) {
        throw ContentError({{file_, std::string(name),
                             named.empty() ? "no widget of this name"
                                           : std::to_string(named.size()) + " widgets have this name"}});
    }
    return LayoutTemplate(file_, *named.front());
}

// The returned layout points at the root object without owning it, and carries the file name so
// that a failed Bind can tell which layout is at fault.
WindowLayout LayoutTemplate::Instantiate(engine::World& world, engine::GameObject* parent) const {
    Builder builder(world);
    GameObject* root = builder.Build(root_, parent);
    builder.Wire(*root);
    return WindowLayout(file_, *root);
}

}  // namespace catnook
