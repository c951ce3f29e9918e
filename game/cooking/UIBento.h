#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/common/Enums.h"
#include "game/save/SetupBento.h"
#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

class UIBentoTutorial;
class UIFoodFrame;
class UIPopupGetLove;
class UIPrepareLunchBox;
struct BentoData;
struct FoodData;

// The lunch box for the partner: three compartments (main dish, side dish,
// dessert), a browser of each compartment's dishes, and the box designs.
// When the day's box has been eaten it opens the partner's thanks with the
// hearts the dishes earned.
class UIBento : public IPopup {
public:
    // Box design 4 is deeper: its compartments sit lower.
    static constexpr int kDeepDesign = 4;
    static constexpr float kDeepShift = -35;

    const BentoData* bentoData = nullptr;
    const FoodData* foodData = nullptr;
    engine::ui::Button* mainBtn = nullptr;
    engine::ui::Button* sideBtn = nullptr;
    engine::ui::Button* dessertBtn = nullptr;
    engine::ui::Button* bentoBtn = nullptr;
    // Every picture of the main dish; they show the same one.
    std::vector<engine::ui::Image*> mainImages;
    engine::ui::Image* sideIm = nullptr;
    engine::ui::Image* dessertIm = nullptr;
    UIFoodFrame* foodFrame = nullptr;
    UIPrepareLunchBox* lunchBox = nullptr;
    UIPopupGetLove* getLove = nullptr;
    // Over the empty main, side and dessert compartments.
    std::array<engine::GameObject*, 3> arrows{};
    // Run when a cooked dish is collected.
    std::function<void()> onCompleteMiniGame;
    UIBentoTutorial* tutorial = nullptr;
    // The compartments' frame.
    engine::GameObject* foodGroup = nullptr;
    // Opened while the lunch box's dialog was never seen (the tutorial shows
    // it a second later and sets isTutBento when it closes).
    engine::Event<> onFirstOpen;

    // Binds the widgets of the same names (ui/bento.json) but the browsers'.
    void Bind(const WindowLayout& layout);

    void OnShow() override;
    void OnClose() override;
    void OnExitNotClosePopup() override;

    void ShowMainDish();
    void ShowSideDish();
    void ShowDessert();
    void ShowPrepareLunch();
    // Puts a dish into its compartment and dates the box. Throws
    // std::out_of_range ("type") for a value outside FoodType.
    void OnShowFood(FoodType type, int index);
    // The compartments as the box holds them.
    void ShowFood();
    void ShowNoneFood();
    // The box becomes the player's, dated for the day it is now prepared for.
    void ConfigBento(const SetupBento& bento);
    // A cooked dish, once collected, goes into the box; then `action`.
    void SetUpDelegate(FoodType type, int index, std::function<void()> action);
    void OnChangeBentoBox(int index);

protected:
    void Awake() override;

private:
    void ShowCompartment(size_t compartment, int food);
    void ShowBrowser(FoodType type);
};

}  // namespace catnook
