/*
 * Builds the interface tree in code: a full-screen root, then the area screens, the heads-up
 * display, the popup registry with its popups, two separate windows and a flash image. Small
 * helpers for nodes, pictures, labels and buttons are combined into windows, and each window's
 * widgets are made first so that its behaviour can be given pointers to them. Sprite names are
 * looked up during the build, and an unknown one ends it with an exception. BuildInterface runs
 * the steps in order and stores each result in the UI component that it returns.
 */
#include "game/ui/InterfaceBuilder.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/IPopup.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIFoodFloor.h"
#include "game/ui/UIGarden.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIMainHome.h"
#include "game/ui/UIMoreLoves.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIUnlockArea.h"

namespace catnook {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;

constexpr float kTimeFlash = 0.6f;
constexpr float kHeartCountTime = 0.5f;
constexpr engine::Color kTextColour = engine::Color::Hex(0x6E4B3A);
constexpr engine::Color kPanelColour = engine::Color::Hex(0x4A4453);
constexpr engine::Color kTitleColour = engine::Color::Hex(0xFFF4E0);
// Distance from the screen edges. Y grows upwards, so it is negated for things that hang from the
// top, and x is negated for those at the right.
constexpr float kMargin = 20;
constexpr float kRoundButton = 80;
// Edge widths for sliced pictures: the corners keep their shape while the middle stretches to the
// size of the window or button.
constexpr float kWindowBorder = 40;
constexpr float kButtonBorderX = 28;
constexpr float kButtonBorderY = 24;

// Adds a window's behaviour with its fields wired before its set-up (Awake)
// runs, as the scene's wiring would be.
template <class T, class Wire, class... Args>
T* AddWired(GameObject* o, Wire wire, Args&&... args) {
    // Remembered so that an object hidden on purpose, such as an area screen, stays hidden after
    // the wiring.
    const bool active = o->ActiveSelf();
    // Set-up waits until the object is active. Without this, Awake would run inside AddComponent
    // and find null fields, for example a popup's closeBtn.
    o->SetActive(false);
    T* behaviour = o->AddComponent<T>(std::forward<Args>(args)...);
    wire(*behaviour);
    // For an object that was active, set-up runs here with the fields filled. For one that was
    // not, it waits until the object is first shown.
    o->SetActive(active);
    return behaviour;
}

// Keeps nothing but a reference to the world, so it can be a local of BuildInterface while the
// objects it made live on.
class Builder {
public:
    explicit Builder(engine::World& world) : world_(world) {}

    // Throws instead of returning kNoSprite, so a misspelt name stops the build and is named in
    // the message.
    engine::SpriteId Sprite(std::string_view name) const {
        const engine::SpriteId id = world_.Sprites().Find(name);
        if (id == engine::kNoSprite) throw std::runtime_error("interface: no sprite \"" + std::string(name) + "\"");
        return id;
    }

    // `position` is the offset from the anchor: {20, -20} at TopLeft lies 20 to the right of the
    // corner and 20 below it.
    GameObject* Node(std::string name, GameObject* parent, Anchor anchor, Vec2 size, Vec2 position) {
        GameObject* o = world_.CreateUiObject(std::move(name), parent);
        o->Rect()->SetAnchors(anchor, true);
        o->Rect()->SetSize(size);
        o->SetLocalPosition(position);
        return o;
    }

    // Stretches with zero offsets, so the object follows its parent's box, whatever that is: the
    // screen for the root, the button for a button's label.
    GameObject* FullScreen(std::string name, GameObject* parent) {
        GameObject* o = world_.CreateUiObject(std::move(name), parent);
        o->Rect()->SetAnchors(Anchor::Stretch, true);
        o->Rect()->SetOffsets(0, 0, 0, 0);
        return o;
    }

    engine::ui::Image* Picture(GameObject* o, std::string_view sprite) {
        return o->AddComponent<engine::ui::Image>(Sprite(sprite));
    }

    engine::ui::Text* Label(GameObject* o, std::string text, float size, engine::Color colour) {
        auto* label = o->AddComponent<engine::ui::Text>(std::move(text));
        label->SetFontSize(size);
        label->SetColor(colour);
        // Text would otherwise catch the taps meant for what lies under it; a wide button's label
        // covers the whole button.
        label->SetRaycastTarget(false);
        return label;
    }

    // A round picture button of the heads-up display and the windows.
    engine::ui::Button* RoundButton(std::string name, GameObject* parent, Anchor anchor, Vec2 position,
                                    std::string_view sprite) {
        GameObject* o = Node(std::move(name), parent, anchor, {kRoundButton, kRoundButton}, position);
        Picture(o, sprite);
        return o->AddComponent<engine::ui::Button>();
    }

    // A wide button in one of the three colours, with its label.
    engine::ui::Button* WideButton(std::string name, GameObject* parent, Vec2 position, std::string_view colour,
                                   std::string label) {
        // `name` is copied here, not moved, because the label's name is made from it below.
        GameObject* o = Node(name, parent, Anchor::Center, {240, 74}, position);
        // One colour word picks three pictures: "coral" gives button_coral_normal,
        // button_coral_pressed and button_coral_disabled. All three must exist, or Sprite throws.
        const std::string base = "ui/buttons/button_" + std::string(colour);
        engine::ui::Image* image = Picture(o, base + "_normal");
        image->SetSliceBorders(kButtonBorderX, kButtonBorderY, kButtonBorderX, kButtonBorderY);
        auto* button = o->AddComponent<engine::ui::Button>();
        engine::ui::ButtonLooks looks;
        // White leaves a picture's own colours as they are, so the pressed and disabled states
        // show through the swapped sprites alone.
        looks.pressed = engine::Color::White();
        looks.disabled = engine::Color::White();
        looks.pressedSprite = Sprite(base + "_pressed");
        looks.disabledSprite = Sprite(base + "_disabled");
        button->SetLooks(looks);
        GameObject* text = FullScreen(name + "Label", o);
        Label(text, std::move(label), 34, kTextColour);
        return button;
    }

    // A window frame with a title ribbon, centred. The caller adds the rest.
    GameObject* Window(std::string name, GameObject* parent, Vec2 size, std::string title) {
        GameObject* window = Node(std::move(name), parent, Anchor::Center, size, {0, 0});
        engine::ui::Image* frame = Picture(window, "ui/window/frame");
        frame->SetSliceBorders(kWindowBorder, kWindowBorder, kWindowBorder, kWindowBorder);
        // Raised 30 above the frame's top edge, so the ribbon sticks out of the window. It takes
        // no taps there.
        GameObject* ribbon = Node("titleRibbon", window, Anchor::Top, {340, 84}, {0, 30});
        Picture(ribbon, "ui/window/title_ribbon")->SetRaycastTarget(false);
        GameObject* titleText = Node("titleTxt", ribbon, Anchor::Center, {300, 60}, {0, 8});
        Label(titleText, std::move(title), 36, kTitleColour);
        return window;
    }

    // Moved 10 right and 10 up from the frame's corner, so the button overhangs it.
    engine::ui::Button* CloseButton(GameObject* window) {
        return RoundButton("closeBtn", window, Anchor::TopRight, {10, 10}, "ui/window/button_close");
    }

    // A tap on this window (or the panel below the popups) stays in the interface.
    static void BlockTaps(GameObject* o) { o->AddComponent<engine::ui::Selectable>(); }

    // A popup that a later part of the game replaces with its own window.
    template <class Popup = IPopup>
    Popup* StandInPopup(std::string name, GameObject* registry, std::string title) {
        // `Popup` must be an IPopup or derive from it, since the wiring sets group and closeBtn.
        // defaultBtn stays null, so Enter does nothing here.
        GameObject* window = Window(std::move(name), registry, {720, 440}, std::move(title));
        GameObject* note = Node("standInTxt", window, Anchor::Center, {600, 120}, {0, -20});
        Label(note, "Coming soon", 36, kTextColour);
        // Starts fully transparent, because the window object itself is left active; the popup's
        // fade brings the alpha up.
        auto* group = window->AddComponent<engine::AlphaGroup>(0.0f);
        engine::ui::Button* close = CloseButton(window);
        return AddWired<Popup>(window, [&](Popup& popup) {
            popup.group = group;
            popup.closeBtn = close;
        });
    }

    // `Screen` needs a backBtn field. The wiring sets nothing else.
    template <class Screen>
    GameObject* AreaScreen(std::string name, GameObject* root) {
        GameObject* screen = FullScreen(std::move(name), root);
        // Hidden before the behaviour is added, so AddWired puts this state back and the screen's
        // set-up waits until it is first shown.
        screen->SetActive(false);
        engine::ui::Button* back =
            RoundButton("backBtn", screen, Anchor::BottomLeft, {kMargin, kMargin}, "ui/hud/button_back");
        AddWired<Screen>(screen, [&](Screen& s) { s.backBtn = back; });
        return screen;
    }

    UIGeneral* General(GameObject* root) {
        GameObject* hud = FullScreen("general", root);
        hud->SetActive(false);  // the game shows it once the player has a character
        GameObject* counter = Node("heartCounter", hud, Anchor::TopLeft, {230, 68}, {kMargin, -kMargin});
        Picture(counter, "ui/hud/heart_counter")->SetRaycastTarget(false);
        GameObject* count = Node("loveTxt", counter, Anchor::StretchCenter, {150, 0}, {30, 0});
        engine::ui::Text* loveTxt = Label(count, "0", 38, kTextColour);
        // The counter spans x 20 to 250, so the button at 260 leaves a gap of 10. The 6 upwards
        // centres the 80 high button on the 68 high counter: both middles lie 54 below the top.
        engine::ui::Button* moreLoveBtn =
            RoundButton("moreLoveBtn", hud, Anchor::TopLeft, {kMargin + 240, -kMargin + 6}, "ui/hud/button_more_hearts");
        engine::ui::Button* menuBtn =
            RoundButton("menuBtn", hud, Anchor::TopRight, {-kMargin, -kMargin}, "ui/hud/button_menu");
        // The buttons at the right form a column in steps of 100, the button's 80 plus a gap of
        // 20: y is -20, -120 and -220.
        engine::ui::Button* catFoodFloorBtn = RoundButton("catFoodFloorBtn", hud, Anchor::TopRight,
                                                          {-kMargin, -kMargin - 100}, "ui/hud/button_food_floor");
        engine::ui::Button* bentoBtn =
            RoundButton("bentoBtn", hud, Anchor::TopRight, {-kMargin, -kMargin - 200}, "ui/hud/button_lunch_box");
        return AddWired<UIGeneral>(hud, [&](UIGeneral& general) {
            general.loveTxt = loveTxt;
            general.heartCounter = counter;
            general.timeFade = kHeartCountTime;
            general.moreLoveBtn = moreLoveBtn;
            general.menuBtn = menuBtn;
            general.catFoodFloorBtn = catFoodFloorBtn;
            general.bentoBtn = bentoBtn;
        });
    }

    UIPopup* Popups(GameObject* root) {
        GameObject* registry = FullScreen("popup", root);
        // The registry fills the screen, so while it is active a tap beside a popup does not reach
        // the house.
        BlockTaps(registry);
        // Made before the popups, so the dim lies behind them. Its alpha starts at 0, which means
        // no dim.
        GameObject* panelObject = FullScreen("panel", registry);
        auto* panel = panelObject->AddComponent<engine::ui::Image>();  // flat: its alpha is the whole dim
        panel->SetColor(kPanelColour.WithAlpha(0));
        auto* popup = AddWired<UIPopup>(registry, [&](UIPopup& p) { p.panel = panel; });
        // The popup fields are filled after the registry's behaviour was added and wired, so its
        // Awake cannot count on them; only `panel` is set by then.
        popup->menu = StandInPopup("menu", registry, "Menu");
        popup->mine = StandInPopup("mine", registry, "My items");
        auto* editMode = StandInPopup<UIEditMode>("editMode", registry, "Edit");
        editMode->OnStart();
        popup->editMode = editMode;
        popup->bento = StandInPopup("bento", registry, "Lunch box");
        popup->boxCatShop = StandInPopup("boxCatShop", registry, "Cat boxes");
        popup->selectMinigame = StandInPopup("selectMinigame", registry, "Play");
        popup->reselectCharacter = StandInPopup("reselectCharacter", registry, "Characters");
        return popup;
    }

    // Hangs under the root, not under the registry, and has no alpha group. It is left active, so
    // its set-up runs during the build.
    UIMoreLoves* MoreLoves(GameObject* root) {
        GameObject* window = Window("moreLoves", root, {640, 400}, "More hearts");
        BlockTaps(window);
        GameObject* note = Node("standInTxt", window, Anchor::Center, {560, 120}, {0, -20});
        Label(note, "Coming soon", 36, kTextColour);
        engine::ui::Button* close = CloseButton(window);
        return AddWired<UIMoreLoves>(window, [&](UIMoreLoves& m) { m.closeBtn = close; });
    }

    UIUnlockArea* UnlockArea(GameObject* root) {
        GameObject* window = Window("unlockArea", root, {620, 440}, "New area");
        BlockTaps(window);
        GameObject* picture = Node("areaIm", window, Anchor::Center, {160, 160}, {0, 50});
        engine::ui::Image* areaIm = Picture(picture, "ui/icons/area_garden");
        areaIm->SetRaycastTarget(false);
        GameObject* priceRow = Node("priceRow", window, Anchor::Center, {300, 56}, {0, -70});
        Picture(Node("heartIcon", priceRow, Anchor::Left, {48, 48}, {0, 0}), "ui/icons/heart")->SetRaycastTarget(false);
        // The row is 300 wide and the price box 240, so the box starts at 60, which is 12 after
        // the 48 wide heart. Aligned left, a price of any length starts there.
        engine::ui::Text* priceTxt = Label(Node("priceTxt", priceRow, Anchor::Right, {240, 56}, {0, 0}), "", 40,
                                           kTextColour);
        priceTxt->SetAlign(engine::TextAlign::Left);
        engine::ui::Button* buy = WideButton("buyBtn", window, {0, -150}, "coral", "Buy");
        // Takes the same place as the buy button, so the two would overlap if both were shown.
        GameObject* comingSoon = Node("comingSoonGo", window, Anchor::Center, {400, 74}, {0, -150});
        Label(comingSoon, "Coming soon", 36, kTextColour);
        engine::ui::Button* close = CloseButton(window);

        // Hidden before the wiring, so set-up waits for the first showing.
        window->SetActive(false);
        return AddWired<UIUnlockArea>(window, [&](UIUnlockArea& unlock) {
            unlock.buyBtn = buy;
            unlock.closeBtn = close;
            unlock.comingSoonGo = comingSoon;
            unlock.priceTxt = priceTxt;
            unlock.areaIm = areaIm;
            // Looked up now, so that a missing area picture stops the build and not the opening of
            // the window. The pictures are told apart only by their place in this list.
            unlock.sprites = {Sprite("ui/icons/area_garden"), Sprite("ui/icons/area_rooftop"),
                              Sprite("ui/icons/area_bedroom")};
        });
    }

    engine::ui::Image* Flash(GameObject* root) {
        GameObject* flash = FullScreen("flashIm", root);
        BlockTaps(flash);  // nothing is tapped through the white
        engine::ui::Image* image = Picture(flash, "ui/overlays/flash");
        // Must start hidden: while active, it covers the screen and takes every tap.
        flash->SetActive(false);
        return image;
    }

private:
    engine::World& world_;
};

}  // namespace

// The order of the calls is also the order of the children under the root, and later ones lie in
// front. A new window belongs before the flash, which has to cover everything.
UI& BuildInterface(engine::World& world, UI::Hooks hooks) {
    Builder b(world);
    GameObject* root = b.FullScreen("UI", nullptr);
    // Added without AddWired, so the fields below are still empty when the component is created;
    // its set-up must not use them.
    auto* ui = root->AddComponent<UI>(kTimeFlash, std::move(hooks));
    ui->raycaster = &world.Canvas().HitTester();
    // Stored by the area's enum value, so the slot does not depend on the order in which the
    // screens are built.
    ui->areaScreens[static_cast<size_t>(AreaType::Main)] = b.AreaScreen<UIMainHome>("mainHome", root);
    ui->areaScreens[static_cast<size_t>(AreaType::Garden)] = b.AreaScreen<UIGarden>("garden", root);
    ui->areaScreens[static_cast<size_t>(AreaType::FoodFloor)] = b.AreaScreen<UIFoodFloor>("foodFloor", root);
    ui->general = b.General(root);
    ui->popup = b.Popups(root);
    // Needs ui->popup from the line above: the registry holds the pointer, though the window is
    // the root's child.
    ui->popup->moreLoves = b.MoreLoves(root);
    ui->unlockArea = b.UnlockArea(root);
    ui->flashIm = b.Flash(root);
    return *ui;
}

}  // namespace catnook
