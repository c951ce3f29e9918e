#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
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

class WindowLayout;

// A furniture offer of an area's shop (a pooled list entry). Its buy button takes the
// player to the area and opens the edit bar with the item; the purchase is
// recorded and paid only when the placement is confirmed or the item is
// kept in storage.
class UIShopItem : public engine::Behaviour {
public:
    // Seconds between a confirmed purchase and the chance of a guest.
    static constexpr float kSpawnCheckDelay = 1;

    engine::ui::Image* im = nullptr;
    engine::ui::Text* itemName = nullptr;
    engine::GameObject* boughtGo = nullptr;
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Text* costValueTxt = nullptr;

    // Binds the fields to an entry's widgets im, itemName, boughtGo, buyBtn and costValueTxt.
    static void Bind(const WindowLayout& entry, UIShopItem& item);

    // Offer `index` of the area's item type `type`. std::out_of_range
    // ("area") for the food floor or a value outside AreaType.
    void OnShow(AreaType area, const SpriteName& icon, const std::string& name, int cost, float scaleSizeInShop,
                int type, int index, bool isUnlock);
    // The buy button.
    void OnBuy();

    AreaType Area() const { return area_; }
    int Type() const { return type_; }
    int Index() const { return index_; }
    int Cost() const { return cost_; }

private:
    void ShowBought();
    // At the area: the edit bar with the item, and what each outcome does.
    void OpenEditBar();

    AreaType area_ = AreaType::Main;
    int type_ = 0;
    int index_ = 0;
    int cost_ = 0;
    // The edit bar's handlers reach the entry through it.
    PooledEntryGuard<UIShopItem> guard_{*this};
    // One purchase per showing of the offer.
    PaymentGuard payment_;
};

}  // namespace catnook
