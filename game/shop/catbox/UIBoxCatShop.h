#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "game/shop/catbox/UIBoxCatItem.h"
#include "game/ui/IPopup.h"
#include "game/ui/layout/LayoutPool.h"
#include "game/shop/UIShopRenovationItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class ScrollView;
}  // namespace engine::ui

namespace catnook {

struct CatBowlData;
struct CatData;
class UIOpenBox;
class UIPopupBuyCat;

// The cat-box shop, opened from the shop's first page: one tab with an
// entry per cat of the game (a box to buy, or the cat when it lives in the
// house) and one with the bowl kinds, bought like the shop's patterns and
// placed on the food floor. It opens behind its own white flash and goes
// back to the shop's first page when closed.
class UIBoxCatShop : public IPopup {
public:
    static constexpr int kCatsTab = 0;
    static constexpr int kBowlsTab = 1;
    static constexpr float kFlashStartAlpha = 0.5f;
    static constexpr float kFlashIn = 0.25f;
    static constexpr float kFlashHold = 0.25f;
    static constexpr float kFlashOut = 0.3f;

    std::unique_ptr<LayoutPool<UIBoxCatItem>> boxCatItem;
    engine::GameObject* content = nullptr;
    engine::ui::Image* flashIm = nullptr;
    const CatData* catData = nullptr;
    UIPopupBuyCat* buyCat = nullptr;
    std::unique_ptr<LayoutPool<UIShopRenovationItem>> bowlItem;
    const CatBowlData* bowlData = nullptr;
    engine::ui::ScrollView* rect = nullptr;
    engine::ui::Button* catBtn = nullptr;
    engine::ui::Button* bowlBtn = nullptr;
    engine::ui::Image* catBtnIm = nullptr;
    engine::ui::Image* bowlBtnIm = nullptr;
    // [0] the tab not selected, [1] selected.
    std::array<engine::SpriteId, 2> catSprites{engine::kNoSprite, engine::kNoSprite};
    std::array<engine::SpriteId, 2> bowlSprites{engine::kNoSprite, engine::kNoSprite};
    UIOpenBox* openBox = nullptr;
    // What closing the shop runs first: the cats' figures fade out.
    std::vector<std::function<void()>> onFade;

    // Shows with the flash, on the cats tab.
    void OnShow() override;
    void ShowCat();
    void ShowBowls();
    // Tab 0 (cats) or 1 (bowls) looks selected and its button stops taking taps.
    void ShowUI(int tab);
    // The opening flash: `action` fills the list at full white.
    void PlayFlash(std::function<void()> action);
    // A tab's button: the click, then a flash over the new list.
    void PlayFlash2(std::function<void()> action);
    // Back after a bowl was placed or cancelled; the list keeps its marks.
    void SuddenShow();
    // Back to the shop's first page.
    void OnClose() override;
    // Another window takes the popup slot: the figures and the window fade out.
    void OnExitNotClosePopup() override;

protected:
    void Awake() override;

private:
    void ClearItems();
    void ScrollToEnd();

    engine::TweenHandle flashTween_;
};

}  // namespace catnook
