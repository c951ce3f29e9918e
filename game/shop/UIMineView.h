#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/UIMineItem.h"
#include "game/ui/layout/LayoutPool.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollView;
}

namespace catnook {

// The list of the owned-items window: what the player owns and has not
// placed, for one tab at a time.
class UIMineView : public engine::Behaviour {
public:
    // The entry template, pooled.
    std::unique_ptr<LayoutPool<UIMineItem>> itemGo;
    engine::GameObject* content = nullptr;
    engine::ui::ScrollView* rect = nullptr;
    // The friendly line over an empty list.
    engine::GameObject* emptyGo = nullptr;
    // The catalogue the entries are shown from; not complete, the lists stay empty (logged).
    ShopCatalogue catalogue;

    // One of the window's tab texts; any other throws std::out_of_range ("areaType").
    void OnShow(std::string_view areaType);

    void ShowLounge();
    void ShowGarden();
    void ShowBedroom();
    void ShowRooftop();
    // Every owned floor and wall pattern, the ones in use too.
    void ShowRevonation();
    // The owned bowls that are not on the food floor.
    void ShowBowls();

    // Some slot of the food floor holds this bowl.
    static bool CheckBowlsHasPut(int bowlIndex);

private:
    // Back to an empty list at the top; false (logged) without a game or catalogue.
    bool Clear();
    // Shows the empty line when the tab listed nothing.
    void ShowEmptyNote();
    template <class Items, class Visual>
    void ShowArea(AreaType area, const Items& items, const Visual& visualData);
};

}  // namespace catnook
