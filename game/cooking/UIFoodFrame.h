#pragma once

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
#include "game/ui/PaymentGuard.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class UIBento;
class UIBentoTutorial;
struct FoodData;
class WindowLayout;

// The dishes of one compartment, one at a time: an owned dish can be chosen
// for the box, another bought. A dish that must be cooked is paid for first
// and then cooked in a cooking game drawn from the three; it is had only
// when that game is won.
class UIFoodFrame : public engine::Behaviour {
public:
    // The cooking games' minigame indexes.
    static constexpr int kFirstCookingGame = 12;
    static constexpr int kCookingGames = 3;
    // The buy button's line for a dish that must be cooked.
    static constexpr const char* kCookLabel = "Buy, cook to win it";
    static constexpr const char* kBuyLabel = "Buy";

    engine::ui::Text* popupName = nullptr;
    engine::ui::Text* foodName = nullptr;
    engine::ui::Image* foodIcon = nullptr;
    engine::ui::Text* costTxt = nullptr;
    engine::GameObject* wantCookIm = nullptr;
    engine::ui::Button* nextBtn = nullptr;
    engine::ui::Button* prevBtn = nullptr;
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Text* buyTxt = nullptr;
    engine::ui::Button* selectBtn = nullptr;
    FoodType type = FoodType::MainDish;
    int curIndex = 0;
    int maxIndex = 0;
    bool isWantCook = false;
    int cost = 0;
    // Set in the scene.
    const FoodData* foodData = nullptr;
    UIBento* bento = nullptr;
    UIBentoTutorial* tutorial = nullptr;

    // Binds the widgets of the same names (the "foodFrame" part of ui/bento.json).
    void Bind(const WindowLayout& layout);

    void OnShow(FoodType foodType);
    void ShowItem(int i);
    void Prev();
    void Next();
    // Puts the owned dish into the box.
    void Select();
    void Buy();

protected:
    void Awake() override;

private:
    // The dish paid for, then cooked: it is had only when the game is won.
    void Cook(FoodType foodType, int index, int price);

    PaymentGuard payment_;
};

}  // namespace catnook
