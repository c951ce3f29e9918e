#pragma once

#include "engine/scene/SceneSingleton.h"
#include "game/pets/CatFoodData.h"
#include "game/ui/IPopup.h"
#include "game/ui/PaymentGuard.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class LayoutTemplate;
class UI;

// Sells food into one bowl for hearts. It opens over the food floor by
// itself, outside the popup registry, and remembers the last food kind shown.
class UICatFoodPopup : public IPopup, public engine::SceneSingleton<UICatFoodPopup> {
public:
    // The window of `layout` (ui/catfood.json) under the interface root, put
    // in the registry's catFoodPop and published in ins. `foods` must outlive
    // it. Throws ContentError when the layout lacks a widget the window binds.
    static UICatFoodPopup& Install(UI& ui, const LayoutTemplate& layout, const CatFoodData& foods);

    ~UICatFoodPopup() override;

    // Opens for the bowl of `slot` on the food kind shown last.
    void OnShow(int slot);
    // The picture, the name and the price of food kind `food`.
    void ShowFood(int food);
    void Prev();
    void Next();
    // Buys the food shown into the bowl when the hearts are there; with too
    // few hearts only the click sound plays and the popup stays.
    void Refill();
    // Fades out; the house and the navigation bar are free again.
    void OnClose() override;
    // The close button: closes once, however often it is tapped while fading.
    void Close();

    bool isOnShow = false;
    engine::ui::Image* foodIcon = nullptr;
    engine::ui::Text* foodNameTxt = nullptr;
    engine::ui::Text* costTxt = nullptr;
    engine::ui::Button* refillBtn = nullptr;
    engine::ui::Button* nextBtn = nullptr;
    engine::ui::Button* prevBtn = nullptr;
    int curFoodIndex = 0;
    int indexOfMap = 0;
    const CatFoodData* foodData = nullptr;

protected:
    void Awake() override;

private:
    using IPopup::OnShow;
    // One fill per opening: the window takes taps while it fades out.
    PaymentGuard payment_;
};

}  // namespace catnook
