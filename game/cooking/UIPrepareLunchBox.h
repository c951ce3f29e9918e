#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/PaymentGuard.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class UIBento;
struct BentoData;
class WindowLayout;

// The box designs, one at a time: the one in use, one bought to choose, or
// one to buy.
class UIPrepareLunchBox : public engine::Behaviour {
public:
    engine::ui::Button* nextBtn = nullptr;
    engine::ui::Button* prevBtn = nullptr;
    // Kept as the design names it; the browsed design is indexOfBento.
    int curIndex = 0;
    // Set in the scene.
    const BentoData* bentoData = nullptr;
    UIBento* bento = nullptr;
    // The box and its lid in the popup (the design in use), and the design browsed.
    engine::ui::Image* bentoIm = nullptr;
    engine::ui::Image* napIm = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* bentoName = nullptr;
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Button* gotItBtn = nullptr;
    engine::ui::Text* costTxt = nullptr;
    int indexOfBento = 0;

    // Binds the widgets of the same names (the "lunchBox" part of ui/bento.json).
    void Bind(const WindowLayout& layout);

    void OnShow();
    void OnShowBento();
    // The browsed design is put to use.
    void OnSelectBento();
    // Back to the design in use.
    void OnShowDefaults();
    void Prev();
    void Next();

protected:
    void Awake() override;

private:
    void Buy();
    void Choose();
    // The popup's box and lid show the design in use.
    void ShowInUse();

    PaymentGuard payment_;
};

}  // namespace catnook
