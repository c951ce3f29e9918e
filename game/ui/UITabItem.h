#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class LayoutTemplate;

// One tab of a tab row (the shop's and the owned-items window's), pooled.
// A tap clicks, runs onSelect and then shows the tab's own selection mark,
// so onSelect can first hide the marks of all tabs.
class UITabItem : public PoolItem {
public:
    engine::ui::Text* tabName = nullptr;
    engine::ui::Button* btn = nullptr;
    engine::GameObject* selectGo = nullptr;
    std::function<void()> onSelect;

    // Copies of the layout part `part`, which holds the widgets tabName, btn and selectGo.
    static std::unique_ptr<Prefab> Template(const LayoutTemplate& part);

    void OnShow(const std::string& tab, std::function<void()> a);
    void ShowSelectGo();
    void HiddenSelectGo();

protected:
    void Awake() override;
};

}  // namespace catnook
