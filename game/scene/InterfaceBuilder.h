#pragma once

#include "game/ui/UI.h"

namespace engine {
class World;
}

namespace catnook {

class WindowLayouts;
struct GameContent;

// Builds the interface over the house under the world's canvas from the
// window layouts and binds every window's fields to the widgets of the same
// names (menuBtn, closeBtn, loveTxt, ...), which automation taps by name.
//   UI                the root (ui/interface.json)
//     mainHome, garden, foodFloor   the area screens, each with its backBtn
//                     (ui/main_home.json, ui/garden.json, ui/food_floor.json)
//     general         the heads-up display, hidden until the game shows it (ui/hud.json)
//     popup           the popup registry: panel, then the popups (ui/popup.json):
//                     the menu with its area buttons and settings panel (ui/menu.json), the
//                     owned items (ui/mine.json, mineTab.json, mineItem.json),
//                     the edit bar (ui/editMode.json); stand-ins from
//                     ui/stand_in_popup.json
//     moreLoves       the more-hearts window (ui/more_loves.json)
//     tvReward        the television's reward (ui/tv_reward.json)
//     getLove         the lunch box's reward (ui/get_love.json)
//     weatherPopup    the menu's weather window, a stand-in (ui/weather.json)
//     unlockArea      the window that sells a locked area (ui/unlock_area.json)
//     login           (in popup) the account window, the log-in form (ui/login.json)
//     heartsShort     the line that says how many hearts a purchase misses (ui/hearts_short.json)
//     saveNotice      the line that says this run's progress cannot be saved (ui/save_notice.json)
//     flashIm         the white flash, in front of everything (ui/interface.json)
// Throws ContentError naming the file and the widget a window misses, and
// std::runtime_error naming an area picture the art folder lacks.
// `catalogue` is what the owned items list from; it must outlive the
// interface. Without one their lists stay empty (logged).
UI& BuildInterface(engine::World& world, const WindowLayouts& layouts, const GameContent* catalogue = nullptr);

}  // namespace catnook
