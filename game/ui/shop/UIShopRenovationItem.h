#pragma once

#include <memory>
#include <string>

#include "game/common/ContentReferences.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class IController;
class LayoutTemplate;
struct BowlInfo;

// A floor pattern, wall pattern or bowl offer, pooled. Patterns are tried
// on in the lounge or the bedroom, bowls on the food floor, through the
// edit bar; the price is taken when the player confirms or keeps the item
// in storage.
class UIShopRenovationItem : public PoolItem {
public:
    static constexpr int kFloor = 0;
    static constexpr int kWall = 1;
    static constexpr int kBowl = 2;

    engine::ui::Image* im = nullptr;
    engine::ui::Text* itemName = nullptr;
    engine::GameObject* boughtGo = nullptr;
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Text* costValueTxt = nullptr;
    int renoType = kFloor;
    int index = 0;
    int cost = 0;

    // Copies of the layout part `part` (widgets im, itemName, boughtGo, buyBtn, costValueTxt).
    static std::unique_ptr<Prefab> Template(const LayoutTemplate& part);

    // A pattern (type kFloor or kWall).
    void OnShow(const SpriteName& sprite, const std::string& patternName, int cost, int type, int index,
                bool isUnlock);
    // A bowl (type kBowl).
    void OnShow(const SpriteName& sprite, const BowlInfo& bowlInfo, int type, int index, bool isUnlock);
    void OnBuy();

protected:
    void Awake() override;

private:
    void Show(const SpriteName& sprite, const std::string& name, int type, int itemIndex, int price, bool isUnlock);
    void ShowBought();
    void OpenPatternEditBar(IController& controller);
    void OpenBowlEditBar();
};

}  // namespace catnook
