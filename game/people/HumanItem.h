#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
#include "game/people/HumanData.h"
#include "game/people/HumanInfo.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

namespace catnook {

// One of the two people on screen: clothes and skin of a pose, the chosen
// look's head over its skin, and a held object. The house moves the same
// figure from seat to seat; a seat's HumanInfo says where each part goes.
class HumanItem : public engine::Behaviour {
public:
    // Sorting of the parts over the seat's order.
    static constexpr int kClothesOver = 4;
    static constexpr int kSkinOver = 1;
    static constexpr int kHeadOverBody = 6;
    static constexpr int kItemOver = 5;

    // A hidden figure named `name` under `parent`: main, skin, head (with
    // headSkin under it) and item ("people/items/book", on the lap).
    static HumanItem& Create(engine::World& world, std::string name, engine::GameObject* parent);

    // Shows the figure dressed as `info` says at sorting order `order`:
    // winter clothes when isWinter and the seat has them, the head of `look`
    // from `headGroup`, skin and head skin tinted with `skinColour`.
    void OnShow(const HumanInfo& info, int order, bool isWinter, bool isHeadOverBody, const HeadGroup& headGroup,
                int look, engine::Color skinColour);
    void Hide();
    bool IsShown() const;

    engine::SpriteRenderer* main = nullptr;
    engine::SpriteRenderer* skin = nullptr;
    engine::SpriteRenderer* head = nullptr;
    engine::SpriteRenderer* headSkin = nullptr;
    engine::GameObject* item = nullptr;
    HumanType humanType = HumanType::Female;

private:
    void Dress(const HumanInfo& info, bool isWinter, int clothesOrder, int skinOrder);
    void Place(engine::SpriteRenderer& part, const SpriteName& sprite, engine::Vec2 position, int order);
};

}  // namespace catnook
