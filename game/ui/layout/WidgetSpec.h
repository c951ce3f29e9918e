#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"

namespace catnook {

// What a widget of a window layout is, by its main component.
enum class WidgetKind { Object, Image, Text, Button, Toggle, Slider, InputField, ScrollView };

// An image, or a control's background: the sprite (empty: a flat colour).
struct GraphicSpec {
    std::string sprite;
    std::optional<engine::Color> color;
    std::array<float, 4> slice{0, 0, 0, 0};  // left, bottom, right, top
    bool raycastTarget = true;
};

struct TextSpec {
    std::string text;
    std::string font;
    float fontSize = 32;
    engine::TextAlign align = engine::TextAlign::Center;
    bool wrap = false;
};

// Buttons and toggles: the looks of the three states and the click sound.
struct ButtonSpec {
    std::string pressedSprite;
    std::string disabledSprite;
    std::optional<engine::Color> pressedColor;
    std::optional<engine::Color> disabledColor;
    bool clickSound = true;
};

// Names below refer to widgets of the same file (mark, fill, handle, ... to
// descendants of the widget; group to any widget with a toggle group).
struct ToggleSpec {
    bool isOn = false;
    std::string mark;
    std::string group;
};

struct SliderSpec {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    engine::ui::Slider::Direction direction = engine::ui::Slider::Direction::LeftToRight;
    std::string fill;
    std::string handle;
};

struct InputFieldSpec {
    std::string textWidget;
    std::string placeholder;
    int characterLimit = 0;
    engine::ui::InputField::ContentType contentType = engine::ui::InputField::ContentType::Standard;
};

struct ScrollViewSpec {
    std::string content;
    std::string viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
};

struct StackSpec {
    engine::ui::StackLayout::Axis axis = engine::ui::StackLayout::Axis::Vertical;
    float spacing = 0;
    engine::ui::StackLayout::Padding padding;
    engine::ui::StackLayout::Align align = engine::ui::StackLayout::Align::Start;
    bool fitContent = false;
};

// One widget of a window layout file, checked, with its subtree (format in content/FORMATS.md).
struct WidgetSpec {
    std::string name;
    std::string path;  // names from the file's root, "shop/list/content"
    WidgetKind kind = WidgetKind::Object;
    bool active = true;

    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position;
    std::optional<engine::Vec2> size;                 // left out: the sprite's size, else a default
    std::optional<std::array<float, 4>> margins;      // left, bottom, right, top
    engine::Vec2 scale{1, 1};
    std::optional<float> alphaGroup;
    bool mask = false;
    // A tap on it, or below it, that no control takes stays in the interface.
    bool blocksTaps = false;
    bool interactable = true;
    std::optional<bool> toggleGroupAllowSwitchOff;    // set: the object holds a toggle group
    std::optional<StackSpec> stack;

    GraphicSpec graphic;
    TextSpec text;
    ButtonSpec button;
    ToggleSpec toggle;
    SliderSpec slider;
    InputFieldSpec inputField;
    ScrollViewSpec scrollView;

    std::vector<WidgetSpec> children;
};

}  // namespace catnook
