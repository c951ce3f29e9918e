/*
 * Builds the whole interface tree from window layouts and links the windows to each other.
 * BuildInterface makes the root frame, then has a local Builder instantiate each layout under it,
 * add the window's behaviour and bind its fields to the layout's widgets. Inner panels are wired
 * before the window that points at them, and links between separate windows are set once both
 * exist. The order of building matters twice: the menu must exist before the windows that refer to
 * it, and the flash is moved to the front after the last window is added.
 */
#include "game/scene/InterfaceBuilder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/World.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scene/GameContent.h"
#include "game/scene/ShopWindows.h"
#include "game/menus/LoginPopup.h"
#include "game/menus/UIBackups.h"
#include "game/menus/UIMenu.h"
#include "game/menus/UIMenuItem.h"
#include "game/menus/UIMenuPopup.h"
#include "game/menus/UIPopupGetLove.h"
#include "game/people/UIReselectCharacter.h"
#include "game/menus/UIReward.h"
#include "game/menus/UISettingPopup.h"
#include "game/ui/IPopup.h"
#include "game/ui/UIEditMode.h"
#include "game/shop/UIMine.h"
#include "game/shop/UIMineItem.h"
#include "game/shop/UIMineView.h"
#include "game/ui/UITabItem.h"
#include "game/ui/UIFoodFloor.h"
#include "game/ui/UIGarden.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIHeartsShort.h"
#include "game/ui/UISaveNotice.h"
#include "game/ui/UIMainHome.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIUnlockArea.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"
#include "game/world/UIWeatherPopup.h"

namespace catnook {
namespace {

using engine::GameObject;

// Handed to the UI behaviour's constructor.
constexpr float kTimeFlash = 0.6f;
// Becomes the timeFade of the heads-up display.
constexpr float kHeartCountTime = 0.5f;
// How far right of its place the settings panel waits while hidden.
constexpr float kSettingSlide = 280;

// Adds a window's behaviour with its fields wired before its set-up (Awake)
// runs, as the scene's wiring would be.
template <class T, class Wire, class... Args>
T* AddWired(GameObject* o, Wire wire, Args&&... args) {
    // The object is switched off while the behaviour is added, which holds its set-up back until
    // the fields are filled. The earlier state is then put back instead of plain true, so an
    // object the layout keeps hidden stays hidden and its set-up waits until something shows it.
    const bool active = o->ActiveSelf();
    o->SetActive(false);
    T* behaviour = o->AddComponent<T>(std::forward<Args>(args)...);
    wire(*behaviour);
    o->SetActive(active);
    return behaviour;
}

// Lives only for the length of one BuildInterface call. It refers to the world and the layouts
// without owning them, and the catalogue may be null.
class Builder {
public:
    Builder(engine::World& world, const WindowLayouts& layouts, const GameContent* catalogue)
        : world_(world), layouts_(layouts), catalogue_(catalogue) {}

    engine::SpriteId Sprite(std::string_view name) const {
        const engine::SpriteId id = world_.Sprites().Find(name);
        // A missing picture stops the build here with its name, so no window is left holding
        // kNoSprite.
        if (id == engine::kNoSprite) throw std::runtime_error("interface: no sprite \"" + std::string(name) + "\"");
        return id;
    }

    WindowLayout Layout(const std::string& file, GameObject* parent) const {
        return layouts_.Get(file).Instantiate(world_, parent);
    }

    // A window built from its layout, its behaviour bound to the layout's widgets.
    template <class T, class... Args>
    T* Window(const std::string& file, GameObject* parent, Args&&... args) {
        const WindowLayout layout = Layout(file, parent);
        // The behaviour sits on the layout's root object. Capturing the local layout by reference
        // is fine because AddWired runs the wiring before it returns; a window must not keep that
        // reference.
        return AddWired<T>(&layout.Root(), [&](T& window) { window.Bind(layout); }, std::forward<Args>(args)...);
    }

    // A popup that a later part of the game replaces with its own window.
    template <class Popup = IPopup>
    Popup* StandInPopup(std::string name, GameObject* registry, std::string title) {
        const WindowLayout layout = Layout("ui/stand_in_popup.json", registry);
        layout.Root().SetName(std::move(name));
        layout.Bind<engine::ui::Text>("titleTxt").SetText(std::move(title));
        return AddWired<Popup>(&layout.Root(), [&](Popup& popup) { popup.Bind(layout); });
    }

    UIPopup* Popups(GameObject* root) {
        auto* popup = Window<UIPopup>("ui/popup.json", root);
        // The popup window's own object is the parent of the popups made below.
        GameObject* registry = &popup->Object();
        // Kept in menu_ as well as in the registry, since BuildInterface needs the UIMenu itself
        // for later links.
        menu_ = Menu(registry);
        popup->menu = menu_;
        popup->mine = Mine(registry);
        popup->editMode = EditMode(registry);
        // Called after Window has returned, so the bar's widgets are already bound when it starts.
        popup->editMode->OnStart();
        // The interface alone has a stand-in; the game scene's lunch box replaces it.
        popup->bento = StandInPopup("bento", registry, "Lunch box");
        popup->reselectCharacter = Window<UIReselectCharacter>("ui/reselect_character.json", registry);
        popup->backups = Window<UIBackups>("ui/backups.json", registry);
        return popup;
    }

    UIMenu* Menu(GameObject* registry) {
        const WindowLayout layout = Layout("ui/menu.json", registry);
        // The settings panel and the button panel are parts of the menu's own layout, not layouts
        // of their own. The settings come first because the button panel and the menu both store a
        // pointer to them.
        GameObject& settingObject = layout.BindObject("setting");
        auto* setting = AddWired<UISettingPopup>(&settingObject, [&](UISettingPopup& s) {
            s.characterBtn = &layout.Bind<engine::ui::Button>("characterBtn");
            s.contactBtn = &layout.Bind<engine::ui::Button>("contactBtn");
            s.rateBtn = &layout.Bind<engine::ui::Button>("rateBtn");
            s.moreBtn = &layout.Bind<engine::ui::Button>("moreBtn");
            s.soundBtn = &layout.Bind<engine::ui::Button>("soundBtn");
            s.musicBtn = &layout.Bind<engine::ui::Button>("musicBtn");
            s.moveBtn = &layout.Bind<engine::ui::Button>("moveBtn");
            s.collapseBtn = &layout.Bind<engine::ui::Button>("collapseBtn");
            s.copyBtn = &layout.Bind<engine::ui::Button>("copyBtn");
            s.backupBtn = &layout.Bind<engine::ui::Button>("backupBtn");
            s.id = &layout.Bind<engine::ui::Text>("id");
            // The same widget name is bound twice, once as the Button to press and once as the
            // Image whose picture shows the state. The battery saver and reduced motion switches
            // below do likewise.
            s.soundIm = &layout.Bind<engine::ui::Image>("soundBtn");
            s.musicIm = &layout.Bind<engine::ui::Image>("musicBtn");
            // The picture for on comes first and the one for off second, as in the other icon
            // pairs here.
            s.soundIcons = {Sprite("ui/icons/sound_on"), Sprite("ui/icons/sound_off")};
            s.musicIcons = {Sprite("ui/icons/music_on"), Sprite("ui/icons/music_off")};
            s.musicSlider = &layout.Bind<engine::ui::Slider>("musicSlider");
            s.soundSlider = &layout.Bind<engine::ui::Slider>("soundSlider");
            s.batterySaverBtn = &layout.Bind<engine::ui::Button>("batterySaverBtn");
            s.batterySaverIm = &layout.Bind<engine::ui::Image>("batterySaverBtn");
            s.batterySaverIcons = {Sprite("ui/icons/battery_saver_on"), Sprite("ui/icons/battery_saver_off")};
            s.reducedMotionBtn = &layout.Bind<engine::ui::Button>("reducedMotionBtn");
            s.reducedMotionIm = &layout.Bind<engine::ui::Image>("reducedMotionBtn");
            s.reducedMotionIcons = {Sprite("ui/icons/reduced_motion_on"), Sprite("ui/icons/reduced_motion_off")};
            for (size_t i = 0; i < s.textSizeToggles.size(); ++i) {
                // The widget name ends in the choice's value, so the layout needs one toggle for
                // each entry used, and changing a value in TextSize::kChoices means renaming its
                // toggle. kChoices must have at least as many entries as there are toggles.
                const std::string name = "textSize" + std::to_string(TextSize::kChoices[i]);
                s.textSizeToggles[i] = &layout.Bind<engine::ui::Toggle>(name);
            }
            s.t = &settingObject;
            // The resting place is read from the layout, so moving the panel there moves both
            // positions. With the panel at x = 100, showX is 100 and hideX is 380.
            s.showX = settingObject.LocalPosition().x;
            s.hideX = s.showX + kSettingSlide;
            // Without a catalogue contactPage keeps its default.
            if (catalogue_) s.contactPage = catalogue_->services.contactPage;
        });
        auto* buttons = AddWired<UIMenuPopup>(&layout.BindObject("buttons"), [&](UIMenuPopup& m) {
            m.loungeBtn = &layout.Bind<engine::ui::Button>("loungeBtn");
            m.shopBtn = &layout.Bind<engine::ui::Button>("shopBtn");
            m.mineBtn = &layout.Bind<engine::ui::Button>("mineBtn");
            m.settingBtn = &layout.Bind<engine::ui::Button>("settingBtn");
            m.setting = setting;
        });
        std::vector<UIMenuItem*> items;
        // std::pair turns each literal into a plain character pointer, so names of different
        // lengths still give one element type for the list. A further lockable area needs an entry
        // here and a button with a lockGo child in the layout.
        for (auto [name, area] : {std::pair{"gardenBtn", AreaType::Garden}, std::pair{"bedroomBtn", AreaType::Bedroom},
                                  std::pair{"rooftopBtn", AreaType::Rooftop}}) {
            GameObject& object = layout.BindObject(name);
            items.push_back(AddWired<UIMenuItem>(&object, [&](UIMenuItem& item) {
                item.btn = &layout.Bind<engine::ui::Button>(name);
                item.im = &layout.Bind<engine::ui::Image>(name);
                // Each button has its own lockGo, so it is looked up by path, such as
                // gardenBtn/lockGo.
                item.lockGo = &layout.BindObject(std::string(name) + "/lockGo");
                item.areaType = area;
            }));
        }
        // The lounge is always open: its button shows no lock.
        layout.BindObject("loungeBtn/lockGo").SetActive(false);
        // Wired last, because it takes the button panel, the settings and the items made above.
        return AddWired<UIMenu>(&layout.Root(), [&](UIMenu& menu) {
            menu.Bind(layout);
            menu.menu = buttons;
            menu.setting = setting;
            menu.items = items;
            menu.bannerIm = &layout.Bind<engine::ui::Image>("bannerIm");
            menu.weatherBtn = &layout.Bind<engine::ui::Button>("weatherBtn");
            menu.canGetLoveGo = &layout.BindObject("canGetLoveGo");
            // The whole menu window is what gets animated, not a panel inside it.
            menu.anim = &layout.Root();
        });
    }

    UIMine* Mine(GameObject* registry) {
        const WindowLayout layout = Layout("ui/mine.json", registry);
        // The list view is a part of the same layout and is wired first, so that the window can
        // point at it.
        auto* view = AddWired<UIMineView>(&layout.BindObject("view"), [&](UIMineView& v) {
            v.content = &layout.BindObject("rect/content");
            v.rect = &layout.Bind<engine::ui::ScrollView>("rect");
            v.emptyGo = &layout.BindObject("emptyTxt");
            if (catalogue_) v.catalogue = ShopCatalogueOf(*catalogue_);
            v.itemGo = std::make_unique<LayoutPool<UIMineItem>>(
                layouts_.Get("ui/mineItem.json"), [](const WindowLayout& entry, UIMineItem& item) {
                    item.icon = &entry.Bind<engine::ui::Image>("icon");
                    item.itemName = &entry.Bind<engine::ui::Text>("itemName");
                    item.btn = &entry.Bind<engine::ui::Button>("mineItem");
                });
        });
        return AddWired<UIMine>(&layout.Root(), [&](UIMine& mine) {
            mine.Bind(layout);
            mine.view = view;
            mine.content = &layout.BindObject("mine/content");
            // BindTab is static for the same reason, as this pool belongs to the window.
            mine.tabItem = std::make_unique<LayoutPool<UITabItem>>(layouts_.Get("ui/mineTab.json"), BindTab);
        });
    }

    static void BindTab(const WindowLayout& entry, UITabItem& tab) {
        tab.tabName = &entry.Bind<engine::ui::Text>("tabName");
        tab.btn = &entry.Bind<engine::ui::Button>("tab");
        tab.selectGo = &entry.BindObject("selectGo");
    }

    // hasMoveMine and hasntMoveMine are two separate objects of the layout; both are bound here
    // and neither is shown or hidden.
    UIEditMode* EditMode(GameObject* registry) {
        const WindowLayout layout = Layout("ui/editMode.json", registry);
        return AddWired<UIEditMode>(&layout.Root(), [&](UIEditMode& bar) {
            bar.Bind(layout);
            bar.cancelBtn = &layout.Bind<engine::ui::Button>("cancelBtn");
            bar.cancel2Btn = &layout.Bind<engine::ui::Button>("cancel2Btn");
            bar.moveMineBtn = &layout.Bind<engine::ui::Button>("moveMineBtn");
            bar.undoBtn = &layout.Bind<engine::ui::Button>("undoBtn");
            bar.hasMoveMine = &layout.BindObject("hasMoveMine");
            bar.hasntMoveMine = &layout.BindObject("hasntMoveMine");
            bar.hintTxt = &layout.Bind<engine::ui::Text>("hintTxt");
        });
    }

    UIUnlockArea* UnlockArea(GameObject* root) {
        auto* unlock = Window<UIUnlockArea>("ui/unlock_area.json", root);
        // The order is garden, rooftop, bedroom, which differs from the garden, bedroom, rooftop
        // order of the menu's items. The pictures are matched by position, so keep the order in
        // step with how UIUnlockArea reads them. They are set after the window's fields are bound.
        unlock->sprites = {Sprite("ui/icons/area_garden"), Sprite("ui/icons/area_rooftop"),
                           Sprite("ui/icons/area_bedroom")};
        return unlock;
    }

    // The menu, as its own class: the windows built after it hang from it.
    UIMenu* BuiltMenu() const { return menu_; }

private:
    engine::World& world_;
    const WindowLayouts& layouts_;
    const GameContent* catalogue_;
    // Null until Popups has run.
    UIMenu* menu_ = nullptr;
};

}  // namespace

UI& BuildInterface(engine::World& world, const WindowLayouts& layouts, const GameContent* catalogue) {
    Builder b(world, layouts, catalogue);
    // The frame has no parent object; the other windows hang from its root, directly or through
    // the popup registry.
    const WindowLayout frame = b.Layout("ui/interface.json", nullptr);
    GameObject* root = &frame.Root();
    auto* ui = AddWired<UI>(root, [&](UI& u) { u.Bind(frame); }, kTimeFlash);
    ui->raycaster = &world.Canvas().HitTester();
    // Screens are stored by the number of their area. Only Main, Garden and FoodFloor are filled
    // here; the other entries are left as they were.
    ui->areaScreens[static_cast<size_t>(AreaType::Main)] = &b.Window<UIMainHome>("ui/main_home.json", root)->Object();
    ui->areaScreens[static_cast<size_t>(AreaType::Garden)] = &b.Window<UIGarden>("ui/garden.json", root)->Object();
    ui->areaScreens[static_cast<size_t>(AreaType::FoodFloor)] =
        &b.Window<UIFoodFloor>("ui/food_floor.json", root)->Object();
    ui->general = b.Window<UIGeneral>("ui/hud.json", root);
    ui->general->timeFade = kHeartCountTime;
    // Has to come before BuiltMenu is read below, since this call creates the menu.
    ui->popup = b.Popups(root);
    ui->popup->moreLoves = b.Window<UIMoreLoves>("ui/more_loves.json", root);
    ui->tvReward = b.Window<UIReward>("ui/tv_reward.json", root);
    ui->getLove = b.Window<UIPopupGetLove>("ui/get_love.json", root);
    UIMenu* menu = b.BuiltMenu();
    menu->weatherPopup = b.Window<UIWeatherPopup>("ui/weather.json", root);
    // The weather window shares the menu's own canGetLoveGo object, so a change made through
    // either one shows in the menu.
    menu->weatherPopup->canGetLoveGo = menu->canGetLoveGo;
    menu->weatherPopup->parent = menu;
    ui->unlockArea = b.UnlockArea(root);
    // The menu and the unlock window point at each other, so the links are made after both are
    // built. The same window is also reachable through ui->unlockArea.
    menu->unlockAreaPopup = ui->unlockArea;
    ui->unlockArea->parent = menu;
    // Hangs from the popup registry, unlike its neighbours here, which hang from the root.
    ui->login = b.Window<LoginPopup>("ui/login.json", &ui->popup->Object());
    // Hidden after its fields are bound, whatever state the layout gives it.
    ui->login->Object().SetActive(false);
    // Above every window, so it reads over the one that asked for the hearts.
    ui->heartsShort = b.Window<UIHeartsShort>("ui/hearts_short.json", root);
    ui->saveNotice = b.Window<UISaveNotice>("ui/save_notice.json", root);
    // Must stay after the last window added to the root, because it puts the flash behind only the
    // siblings that exist at this moment in the order, as the last of them.
    ui->flashIm->Object().SetAsLastSibling();  // the flash covers every window
    return *ui;
}

}  // namespace catnook
