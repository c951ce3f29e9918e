/*
 * Builds an interface-heavy scene of overlapping windows, each with a masked list of rows, plus a
 * bar of buttons, and starts an app on it. Panel and Label make the single elements, which Row and
 * Window assemble from the parent down, as each child is created under an existing parent. Half of
 * the windows are then switched off.
 */
#include "InterfaceScene.h"

#include <string>

#include "EngineScene.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kWindows = 8;
constexpr int kRowsPerWindow = 24;
constexpr int kHudButtons = 6;

// A null parent makes a top-level object, as for the windows. With kNoSprite the panel still gets
// an Image component, only without art.
GameObject* Panel(World& world, const std::string& name, GameObject* parent, Vec2 position, Vec2 size, SpriteId sprite) {
    GameObject* o = world.CreateUiObject(name, parent);
    o->Rect()->SetSizeDelta(size);
    o->SetLocalPosition(position);
    o->AddComponent<ui::Image>(sprite);
    return o;
}

ui::Text* Label(World& world, const std::string& name, GameObject* parent, Vec2 position, std::string text) {
    GameObject* o = world.CreateUiObject(name, parent);
    o->Rect()->SetSizeDelta({160, 30});
    o->SetLocalPosition(position);
    auto* label = o->AddComponent<ui::Text>(std::move(text));
    // Labels take no pointer hits, so the text on a button does not get in the way of the button
    // beneath it.
    label->SetRaycastTarget(false);
    return label;
}

// Rows are 90 units apart, from 300 at row 0 down to -1770 at row 23. The column is far taller
// than the 440-unit viewport, so most rows fall outside the mask yet still exist as objects.
void Row(World& world, GameObject& content, int window, int row, SpriteId icon) {
    GameObject* entry = Panel(world, "itemGo", &content, {0, 300 - row * 90.0f}, {560, 84}, kNoSprite);
    Panel(world, "im", entry, {-220, 0}, {70, 70}, icon);
    // Numbers run on across windows, so no two rows share a name: window 2, row 3 is item 51.
    Label(world, "itemName", entry, {-60, 12}, "Item " + std::to_string(window * kRowsPerWindow + row));
    Label(world, "costValueTxt", entry, {-60, -18}, std::to_string(100 + row * 25));
    GameObject* buy = Panel(world, "buyBtn", entry, {200, 0}, {120, 56}, kNoSprite);
    buy->AddComponent<ui::Button>();
    Label(world, "buyTxt", buy, {0, 0}, "Buy");
}

// Windows are staggered in two rows of four: index 5 sits at (-20, 15). The steps of 40 and 30 are
// tiny against a 640x560 window, so they overlap heavily.
void Window(World& world, int index, SpriteId icon) {
    GameObject* window = Panel(world, "window", nullptr, {(index % 4) * 40.0f - 60, (index / 4) * 30.0f - 15},
                               {640, 560}, kNoSprite);
    // Windows 0, 3 and 6 are faded, but 3 is switched off below, so two faded ones stay active.
    window->AddComponent<AlphaGroup>(index % 3 == 0 ? 0.8f : 1.0f);
    Label(world, "title", window, {0, 250}, "Window " + std::to_string(index));
    GameObject* close = Panel(world, "closeBtn", window, {290, 250}, {48, 48}, kNoSprite);
    close->AddComponent<ui::Button>();
    GameObject* viewport = world.CreateUiObject("viewport", window);
    viewport->Rect()->SetSizeDelta({600, 440});
    viewport->SetLocalPosition({0, -30});
    viewport->AddComponent<ui::RectMask>();
    GameObject* content = world.CreateUiObject("content", viewport);
    for (int row = 0; row < kRowsPerWindow; ++row) Row(world, *content, index, row, icon);
    // Popups laid out in the scene but put away, as a game keeps most of them.
    if (index % 2 == 1) window->SetActive(false);
}

}  // namespace

void BuildInterfaceBenchScene(World& world, SpriteId icon) {
    for (int i = 0; i < kWindows; ++i) Window(world, i, icon);
    GameObject* hud = world.CreateUiObject("general");
    hud->Rect()->SetSizeDelta({1280, 90});
    hud->SetLocalPosition({0, 315});
    Label(world, "loveTxt", hud, {-500, 0}, "12345");
    for (int i = 0; i < kHudButtons; ++i) {
        // Buttons 90 wide every 110 units leave gaps of 20, with centres from -300 to 250.
        GameObject* button = Panel(world, "hudBtn", hud, {-300 + i * 110.0f, 0}, {90, 70}, icon);
        button->AddComponent<ui::Button>();
    }
}

std::unique_ptr<App> StartInterfaceBench(DisplayMode mode, SpriteLibrary& sprites) {
    const SpriteId icon = RegisterBenchBall(sprites);
    auto app = std::make_unique<App>(mode, sprites);
    app->SetFramePacing(FramePacing::Unlimited);  // a frame's cost, not the display's beat
    app->RegisterScene("Interface", [icon](SceneLoad& load) { BuildInterfaceBenchScene(load.GetWorld(), icon); });
    app->LoadScene("Interface");
    // Stepping and drawing both run before the app is handed over, so first-frame work stays out
    // of the timings, including those that only draw.
    for (int i = 0; i < 5; ++i) {
        app->StepFrame(1.0f / 60.0f);
        app->Draw();
    }
    return app;
}
