/*
 * Turns three layout templates into the shop's windows and stores them in the popup registry. Each
 * builder instantiates its template, looks the widgets up by their layout names and attaches the
 * behaviours while their objects are inactive, so that wake-up code finds its pointers set.
 * Behaviours that others point to are built first: the list view before the tab view, the
 * animation before the box. Repeating rows are left to pools, which get an entry template and a
 * function that binds one entry. Data is handed over as addresses inside GameContent.
 */
#include "game/scene/ShopWindows.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/scene/GameContent.h"
#include "game/shop/catbox/BoxAnimation.h"
#include "game/shop/catbox/UIBoxCatItem.h"
#include "game/shop/catbox/UIBoxCatShop.h"
#include "game/shop/catbox/UIOpenBox.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UITabItem.h"
#include "game/ui/layout/LayoutTemplate.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopItemView.h"
#include "game/shop/UIShopRenovationItem.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UIShoppingTab.h"
#include "game/shop/UITabView.h"
#include "game/shop/UITopShop.h"

namespace catnook {

namespace {

using engine::ui::Button;
using engine::ui::Image;

// Adds a behaviour to an inactive object, wires it, then lets it wake, as
// the scene's wiring would be.
template <class T, class Wire>
T* AddWired(engine::GameObject& o, Wire wire) {
    // The earlier state is put back at the end instead of being forced to true, so an object that
    // its layout starts hidden stays hidden, wired but not yet shown.
    const bool active = o.ActiveSelf();
    o.SetActive(false);
    T* behaviour = o.AddComponent<T>();
    // If the wiring throws, for instance on a widget the layout lacks, the last step is not
    // reached and the object stays inactive.
    wire(*behaviour);
    o.SetActive(active);
    return behaviour;
}

// Binder for the pool of the tab row. It works on the layout of a single entry, so the three names
// are looked up inside that entry and not in the whole window.
void BindTab(const WindowLayout& entry, UITabItem& tab) {
    tab.tabName = &entry.Bind<engine::ui::Text>("tabName");
    tab.btn = &entry.Bind<Button>("tabViewGo");
    tab.selectGo = &entry.BindObject("selectGo");
}

// Gives a window the group it fades with. A group already on the root is kept with its own values;
// otherwise one is added, constructed with 0.
engine::AlphaGroup& Group(const WindowLayout& layout) {
    if (auto* group = layout.Root().GetComponent<engine::AlphaGroup>()) return *group;
    return *layout.Root().AddComponent<engine::AlphaGroup>(0.0f);
}

UIShoppingTab* BuildShoppingTab(engine::World& world, engine::GameObject& registry, const LayoutTemplate& file) {
    const WindowLayout layout = file.Instantiate(world, &registry);
    return AddWired<UIShoppingTab>(layout.Root(), [&](UIShoppingTab& tab) {
        tab.group = &Group(layout);
        tab.closeBtn = &layout.Bind<Button>("closeBtn");
        tab.loungeBtn = &layout.Bind<Button>("loungeBtn");
        tab.gardenBtn = &layout.Bind<Button>("gardenBtn");
        tab.bedRoomBtn = &layout.Bind<Button>("bedRoomBtn");
        tab.roofTopBtn = &layout.Bind<Button>("roofTopBtn");
        tab.catBoxBtn = &layout.Bind<Button>("catBoxBtn");
        // The locks and the images share one order, garden, bedroom, rooftop, so index 1 means the
        // bedroom in both. The lounge has a button but no entry in either array.
        tab.locks = {&layout.BindObject("gardenLock"), &layout.BindObject("bedRoomLock"),
                     &layout.BindObject("roofTopLock")};
        tab.ims = {&layout.Bind<Image>("gardenIm"), &layout.Bind<Image>("bedRoomIm"), &layout.Bind<Image>("roofTopIm")};
    });
}

UIShoppingPopup* BuildShoppingPopup(engine::World& world, engine::GameObject& registry, const LayoutTemplate& file,
                                    const GameContent& content) {
    const WindowLayout layout = file.Instantiate(world, &registry);
    const engine::SpriteLibrary& sprites = world.Sprites();
    const engine::SpriteId selected = sprites.Find("ui/tabs/tab_active");
    const engine::SpriteId unselected = sprites.Find("ui/tabs/tab_inactive");

    engine::GameObject& shopViewObject = layout.BindObject("shopView");
    auto* shopView = AddWired<UIShopItemView>(shopViewObject, [&](UIShopItemView& view) {
        // The two row templates are parts of the file, not widgets of the window instantiated
        // above, so they are fetched with Part() where the rest uses Bind().
        view.itemGo = std::make_unique<LayoutPool<UIShopItem>>(file.Part("itemGo"), UIShopItem::Bind);
        view.renovationGo =
            std::make_unique<LayoutPool<UIShopRenovationItem>>(file.Part("renovationGo"), UIShopRenovationItem::Bind);
        view.content = &layout.BindObject("shopView/viewport/content");
        view.rect = &layout.Bind<engine::ui::ScrollView>("shopView");
        view.catalogue = ShopCatalogueOf(content);
    });
    auto* tabView = AddWired<UITabView>(layout.BindObject("tabView"), [&](UITabView& view) {
        view.tabViewGo = std::make_unique<LayoutPool<UITabItem>>(file.Part("tabViewGo"), BindTab);
        view.content = &layout.BindObject("tabView/content");
        // This pointer is why the list view is built before the tab view.
        view.shopView = shopView;
        // The areas reach the two views through different members: shopData here, visualData by
        // way of the catalogue given to the list view.
        view.loungeShopData = &content.lounge.shopData;
        view.gardenShopData = &content.garden.shopData;
        view.bedroomShopData = &content.bedroom.shopData;
        view.rooftopShopData = &content.rooftop.shopData;
        view.bowlData = &content.bowlData;
        view.floorData = &content.floorData;
        view.wallData = &content.wallData;
    });
    // The header needs the window, the window the header: the window first, unwoken.
    engine::GameObject& root = layout.Root();
    // AddWired does not fit here, because it wakes the object before it returns, while the header
    // must be built after the window exists and before it wakes. Its steps are written out
    // instead, with the header built in between.
    const bool active = root.ActiveSelf();
    root.SetActive(false);
    auto* popup = root.AddComponent<UIShoppingPopup>();
    auto* topShop = AddWired<UITopShop>(layout.BindObject("topShop"), [&](UITopShop& top) {
        top.itemBtn = &layout.Bind<Button>("itemBtn");
        top.renovationBtn = &layout.Bind<Button>("renovationBtn");
        // The same names as for the buttons: one widget supplies both its Button and its Image, so
        // the layout must have both on it.
        top.itemIm = &layout.Bind<Image>("itemBtn");
        top.renovationIm = &layout.Bind<Image>("renovationBtn");
        // The active sprite comes first and the inactive one second. The pairs of the cat-box shop
        // run the other way, off and then on, so the two orders must not be mixed up.
        top.itemSprites = {selected, unselected};
        top.renovationSprites = {selected, unselected};
        top.oneGo = &layout.BindObject("oneGo");
        top.twoGo = &layout.BindObject("twoGo");
        top.shoppingPopup = popup;
        top.tabView = tabView;
    });
    popup->group = &Group(layout);
    popup->closeBtn = &layout.Bind<Button>("closeBtn");
    popup->shopView = shopView;
    popup->tabView = tabView;
    popup->topShop = topShop;
    popup->flashIm = &layout.Bind<Image>("flashIm");
    // This has to stay last: only now are all the window's fields filled, including the header
    // that points back to it.
    root.SetActive(active);
    return popup;
}

// Builds the box-opening part from widgets of the cat-box shop's own layout. The animation gets
// both its images and both box sprites before the box receives a pointer to it.
UIOpenBox* BuildOpenBox(engine::World& world, const WindowLayout& layout) {
    const engine::SpriteLibrary& sprites = world.Sprites();
    auto* anim = AddWired<BoxAnimation>(layout.BindObject("anim"), [&](BoxAnimation& a) {
        a.box = &layout.Bind<Image>("box");
        a.glow = &layout.Bind<Image>("glow");
        a.closedSprite = sprites.Find("ui/catbox/box_closed");
        a.openSprite = sprites.Find("ui/catbox/box_open");
    });
    return AddWired<UIOpenBox>(layout.BindObject("openBox"), [&](UIOpenBox& box) { box.anim = anim; });
}

// Only the object is chosen here; UIPopupBuyCat::Bind does the wiring, with the same cat rig that
// the list entries get.
UIPopupBuyCat* BuildBuyCat(const WindowLayout& layout, const engine::RigData& rig) {
    return AddWired<UIPopupBuyCat>(layout.BindObject("buyCat"),
                                   [&](UIPopupBuyCat& popup) { UIPopupBuyCat::Bind(layout, popup, rig); });
}

UIBoxCatShop* BuildBoxCatShop(engine::World& world, engine::GameObject& registry, const LayoutTemplate& file,
                              const LayoutTemplate& bowlEntry, const GameContent& content) {
    const WindowLayout layout = file.Instantiate(world, &registry);
    const engine::SpriteLibrary& sprites = world.Sprites();
    const std::array<engine::SpriteId, 2> frames{sprites.Find("ui/catbox/entry_box"), sprites.Find("ui/catbox/entry_cat")};
    // A pointer, so that the binder below can capture it by value. The pool keeps the binder after
    // this function returns, when a captured reference to a local would no longer be valid.
    const engine::RigData* rig = &content.catRig;
    return AddWired<UIBoxCatShop>(layout.Root(), [&](UIBoxCatShop& shop) {
        shop.Bind(layout);
        shop.boxCatItem = std::make_unique<LayoutPool<UIBoxCatItem>>(
            file.Part("boxCatItem"), [frames, rig](const WindowLayout& entry, UIBoxCatItem& item) {
                UIBoxCatItem::Bind(entry, item, *rig);
                item.sps = frames;
            });
        // The bowl rows use an entry template passed in by the caller, as it belongs to the
        // shopping popup's file and not to this window's.
        shop.bowlItem = std::make_unique<LayoutPool<UIShopRenovationItem>>(bowlEntry, UIShopRenovationItem::Bind);
        shop.content = &layout.BindObject("rect/viewport/content");
        shop.rect = &layout.Bind<engine::ui::ScrollView>("rect");
        shop.flashIm = &layout.Bind<Image>("flashIm");
        shop.catData = &content.catData;
        shop.bowlData = &content.bowlData;
        shop.catBtn = &layout.Bind<Button>("catBtn");
        shop.bowlBtn = &layout.Bind<Button>("bowlBtn");
        shop.catBtnIm = &layout.Bind<Image>("catBtn");
        shop.bowlBtnIm = &layout.Bind<Image>("bowlBtn");
        shop.catSprites = {sprites.Find("ui/tabs/tab_cats_off"), sprites.Find("ui/tabs/tab_cats_on")};
        shop.bowlSprites = {sprites.Find("ui/tabs/tab_bowls_off"), sprites.Find("ui/tabs/tab_bowls_on")};
        // Both sub-windows are built while the shop's root is inactive, so the shop has their
        // pointers when it wakes.
        shop.buyCat = BuildBuyCat(layout, *rig);
        shop.openBox = BuildOpenBox(world, layout);
    });
}

}  // namespace

ShopCatalogue ShopCatalogueOf(const GameContent& content) {
    // Each pointer is the address of a member of `content` and so cannot be null: IsComplete() is
    // true for every result.
    return {.lounge = &content.lounge.visualData,
            .garden = &content.garden.visualData,
            .bedroom = &content.bedroom.visualData,
            .rooftop = &content.rooftop.visualData,
            .floors = &content.floorData,
            .walls = &content.wallData,
            .bowls = &content.bowlData};
}

// All three templates are fetched before anything is built, so a failed lookup leaves the
// registry's fields as they were. ui.popup must already be set, since its object is passed to each
// builder.
void BuildShopWindows(engine::World& world, UI& ui, const GameContent& content) {
    const LayoutTemplate& tabFile = content.layouts.Get("ui/shoppingTab.json");
    const LayoutTemplate& popupFile = content.layouts.Get("ui/shoppingPopup.json");
    const LayoutTemplate& boxFile = content.layouts.Get("ui/boxCatShop.json");
    engine::GameObject& registry = ui.popup->Object();
    ui.popup->shoppingTab = BuildShoppingTab(world, registry, tabFile);
    ui.popup->shoppingPopup = BuildShoppingPopup(world, registry, popupFile, content);
    // Its bowls are the shop's pattern offers.
    ui.popup->boxCatShop = BuildBoxCatShop(world, registry, boxFile, popupFile.Part("renovationGo"), content);
}

}  // namespace catnook
