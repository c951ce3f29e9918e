#pragma once

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

// One area's button in the menu: travels there, or offers a locked area for sale.
class UIMenuItem : public engine::Behaviour {
public:
    // How a locked area's picture shows.
    static constexpr float kLockedAlpha = 0.4f;

    engine::ui::Button* btn = nullptr;
    engine::ui::Image* im = nullptr;
    engine::GameObject* lockGo = nullptr;
    bool isUnlock = false;
    AreaType areaType = AreaType::Garden;

    // Shows the lock and the faded picture while the area is locked.
    void OnShow();
    void OnClick();

protected:
    void Awake() override;
    // Each time the button becomes visible.
    void OnEnable() override { OnShow(); }
};

}  // namespace catnook
