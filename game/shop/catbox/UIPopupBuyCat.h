#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/pets/CatData.h"

namespace engine {
struct RigData;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class RigPortrait;
class WindowLayout;

// Introduces a cat that just came out of its box, or a stray that asks to
// move in after its minigame was won: its name and its figure, until the
// player taps OK.
class UIPopupBuyCat : public engine::Behaviour {
public:
    engine::ui::Text* catName = nullptr;
    engine::ui::Button* okBtn = nullptr;
    RigPortrait* graphic = nullptr;

    // Binds the introduction of ui/boxCatShop.json ("buyCat"), whole or as
    // its own part; the portrait wears skins of `rig`.
    static void Bind(const WindowLayout& layout, UIPopupBuyCat& popup, const engine::RigData& rig);

    void OnShow(const std::string& name, int index);
    // The stray's introduction; OK closes it and then runs `onAccept` (the
    // minigame frame takes the stray in and closes the game).
    void OnShowWildcat(const CatInfo& catInfo, std::function<void()> onAccept);
    void OnClose();

protected:
    void Awake() override;

private:
    std::function<void()> onAccept_;
};

}  // namespace catnook
