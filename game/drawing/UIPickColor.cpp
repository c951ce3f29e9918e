/*
 * Runs the colour picker window: Bind finds its widgets, Awake wires them, OnShow opens it on a
 * given colour, and Close hides it. Bind has to come before Awake, which uses the buttons and the
 * control without a null check. The control holds the picked colour. The preview follows it
 * through a listener, and OkSelect reads it from there.
 */
#include "game/drawing/UIPickColor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "game/drawing/UIDraw.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIPickColor::Bind(const WindowLayout& layout) {
    okBtn = &layout.Bind<engine::ui::Button>("okBtn");
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
    preview = &layout.Bind<engine::ui::Image>("preview");
    engine::GameObject& controlObject = layout.BindObject("control");
    control = controlObject.GetComponent<engine::ui::ColorPicker>();
    // Reuses a picker that is already on the object, so binding again does not add a second one.
    if (!control) control = controlObject.AddComponent<engine::ui::ColorPicker>();
    engine::ui::Image& square = layout.Bind<engine::ui::Image>("control/square");
    control->SetParts({square.Object().Rect(), &square, layout.BindObject("control/square/squareHandle").Rect(),
                       layout.Bind<engine::ui::Image>("control/hue").Object().Rect(),
                       layout.BindObject("control/hue/hueHandle").Rect()});
}

void UIPickColor::Awake() {
    okBtn->AddListener([this] { OkSelect(); });
    closeBtn->AddListener([this] { Close(); });
    control->OnValueChanged().AddListener([this](engine::Color c) { preview->SetColor(c); });
}

void UIPickColor::OnShow(engine::Color color) {
    Object().SetActive(true);
    isOnShow = true;
    control->SetColor(color);
    preview->SetColor(color);
}

void UIPickColor::OkSelect() {
    // The swatch index is read when OK is pressed, so the colour goes to whichever swatch the
    // drawing screen has selected then.
    if (uiDraw) uiDraw->ChangeColor(uiDraw->_selectColorId, control->GetColor());
    Close();
}

void UIPickColor::Close() {
    isOnShow = false;
    Object().SetActive(false);
}

}  // namespace catnook
