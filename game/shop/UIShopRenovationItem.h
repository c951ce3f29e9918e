#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/content/ContentReferences.h"
#include "game/ui/PaymentGuard.h"
#include "game/ui/layout/PooledEntryGuard.h"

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
class WindowLayout;
struct BowlInfo;

// A floor pattern, wall pattern or bowl offer (a pooled list entry). Patterns are tried
// on in the lounge or the bedroom, bowls on the food floor, through the
// edit bar; the price is taken when the player confirms or keeps the item
// in storage.
class UIShopRenovationItem : public engine::Behaviour {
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

    // Binds the fields to an entry's widgets im, itemName, boughtGo, buyBtn and costValueTxt.
    static void Bind(const WindowLayout& entry, UIShopRenovationItem& item);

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

    // The edit bar's handlers reach the entry through it.
    PooledEntryGuard<UIShopRenovationItem> guard_{*this};
    // One purchase per showing of the offer.
    PaymentGuard payment_;
};

}  // namespace catnook
