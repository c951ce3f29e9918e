#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
#include "game/save/CharacterInfo.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The lunch box's reward: the partner's card and the hearts the day's
// dishes earned. The lunch box window opens it when the reward is due.
class UIPopupGetLove : public engine::Behaviour {
public:
    // A person's card pictures (the people asset's, by type and index).
    struct Card {
        engine::SpriteId avatar = engine::kNoSprite;
        engine::SpriteId skin = engine::kNoSprite;
        engine::Color skinColor = engine::Color::White();
    };
    // What the window reads from the lunch box's dishes and the people;
    // handed over by the scene. Without one a dish earns nothing and the
    // card shows no pictures.
    class Source {
    public:
        // heartReward of dish `food` in group `group` of the lunch-box food data.
        virtual int HeartReward(FoodType group, int food) const = 0;
        virtual Card CardOf(const CharacterInfo& person) const = 0;

    protected:
        ~Source() = default;
    };

    engine::ui::Image* avt = nullptr;
    engine::ui::Image* skin = nullptr;
    engine::ui::Text* rewardTxt = nullptr;
    engine::ui::Text* playerName = nullptr;
    engine::ui::Button* acceptBtn = nullptr;
    int rewardValue = 0;
    const Source* source = nullptr;
    // The reward was paid: the lunch box shows its emptied slots.
    engine::Event<> onAccept;

    // Binds the widgets of the same names (ui/get_love.json).
    void Bind(const WindowLayout& layout);

    void OnShow();
    // Pays rewardValue once, takes the eaten dishes from the owned ones and
    // empties the lunch box, all in one step.
    void Accept();

protected:
    void Awake() override;

private:
    void ShowCard(const CharacterInfo& partner);
};

}  // namespace catnook
