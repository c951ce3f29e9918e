#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class ColorPicker;
class Image;
}  // namespace engine::ui

namespace catnook {

class UIDraw;
class WindowLayout;

// The colour picker over the drawing screen. While it is open the canvas
// takes no strokes; every move of the picker already colours the brush
// (the drawing screen listens to the control), OK also gives the colour to
// the chosen swatch, close leaves the swatch as it was.
class UIPickColor : public engine::Behaviour {
public:
    // Binds okBtn, closeBtn, preview and the control with its parts (ui/pick_color.json).
    void Bind(const WindowLayout& layout);

    void OnShow(engine::Color color);
    void OkSelect();
    void Close();

    bool isOnShow = false;
    engine::ui::ColorPicker* control = nullptr;
    UIDraw* uiDraw = nullptr;
    engine::ui::Button* okBtn = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    // Shows the colour being picked (the strokes are hidden under the picker).
    engine::ui::Image* preview = nullptr;

protected:
    void Awake() override;
};

}  // namespace catnook
