#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/ui/IPopup.h"
#include "game/ui/UITabItem.h"
#include "game/ui/layout/LayoutPool.h"

namespace engine {
class GameObject;
}

namespace catnook {

class UIMineView;

// The owned-items window: furniture in storage per area, the owned floor
// and wall patterns and the bowls not on the food floor, one tab each.
// Tapping an entry starts placing it; the window comes back afterwards on
// the tab last tapped, at the scroll position it had, for the whole run.
class UIMine : public IPopup {
public:
    static constexpr int kBowlsTab = 5;
    static constexpr std::array<std::string_view, 6> tabs = {"Lounge",  "Garden",     "Bedroom",
                                                             "Rooftop", "Renovation", "Bowls"};

    UIMineView* view = nullptr;
    // The tab row.
    engine::GameObject* content = nullptr;
    std::unique_ptr<LayoutPool<UITabItem>> tabItem;
    std::vector<UITabItem*> tabItems;
    // The list's vertical position to come back to (1 = top).
    float scrollValue = 1;
    // The tab the player tapped last.
    int curIndex = 0;

    void OnShow() override;
    // The bowls tab scrolled to the bottom (the tutorial's way in).
    void OnShowBowls();
    void GenerateTabView(int startIndex);
    void SetScrollValue();
    // The return after a placement; `action` runs once the window is faded in.
    void SuddenShow(std::function<void()> action = {});
    // Tutorial: a bowl goes straight to the edit bar.
    void OnShowEditBowl();
    void OnClose() override;
    void OnExitNotClosePopup() override;

private:
    static void ControlNavigationBar(bool isShow);
};

}  // namespace catnook
