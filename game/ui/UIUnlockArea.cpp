/*
 * Offers one area for hearts and unlocks it on purchase. OnShow stores the area, price and
 * callback and opens the payment guard; BuyArea then checks, takes payment, changes the saved
 * state, runs the callback and closes. Price and PictureIndex accept the same three areas, so an
 * area added for sale needs a case in both.
 */
#include "game/ui/UIUnlockArea.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
// Which of `sprites` pictures the area.
size_t PictureIndex(AreaType type) {
    switch (type) {
        case AreaType::Garden: return 0;
        case AreaType::Rooftop: return 1;
        case AreaType::Bedroom: return 2;
        default: throw std::out_of_range("type");
    }
}
}  // namespace

int UIUnlockArea::Price(AreaType type) {
    switch (type) {
        case AreaType::Garden: return 3000;
        case AreaType::Rooftop: return 4000;
        case AreaType::Bedroom: return 3500;
        default: throw std::out_of_range("type");
    }
}

void UIUnlockArea::Bind(const WindowLayout& layout) {
    buyBtn = &AsDefault(layout.Bind<engine::ui::Button>("buyBtn"));
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
    comingSoonGo = &layout.BindObject("comingSoonGo");
    priceTxt = &layout.Bind<engine::ui::Text>("priceTxt");
    areaIm = &layout.Bind<engine::ui::Image>("areaIm");
}

void UIUnlockArea::Awake() {
    buyBtn->AddListener([this] { BuyArea(); });
    closeBtn->AddListener([this] { Close(); });
}

void UIUnlockArea::OnShow(AreaType type, std::function<void()> callBack) {
    // Looked up first: an area not for sale throws here, before the window or its stored offer has
    // changed.
    const int price = Price(type);
    type_ = type;
    price_ = price;
    callBack_ = std::move(callBack);
    payment_.Open();
    if (parent) parent->ShowChild(Object(), closeBtn);
    Object().SetActive(true);
    buyBtn->Object().SetActive(true);
    comingSoonGo->SetActive(false);
    priceTxt->SetText(std::to_string(price));
    areaIm->SetSprite(sprites[PictureIndex(type)]);
}

void UIUnlockArea::BuyArea() {
    // price_ is 0 until the first OnShow.
    if (price_ == 0) return;  // nothing offered yet
    GameManager* game = GameManager::ins;
    const auto index = static_cast<size_t>(type_);
    // Checked before payment, so no hearts are taken for an area without a saved state to unlock.
    if (game && index >= game->Areas().size()) {
        engine::Log::Error("UIUnlockArea: no saved state for area " + std::to_string(index));
        return;
    }
    if (!payment_.Take(price_)) {
        UI::ins->PlayAudio(ClipType::Click);
        return;
    }
    UI::ins->PlayAudio(ClipType::Reward);
    // With 5000 hearts, a garden at 3000 leaves 2000.
    game->PlayerHeart(game->PlayerHeart() - price_);
    game->Areas()[index].state = AreaState::Unlock;
    // Runs after the hearts and the area state have changed, so the callback sees the finished
    // purchase.
    if (callBack_) callBack_();
    Close();
}

void UIUnlockArea::Close() {
    Object().SetActive(false);
    if (parent) parent->OnChildClosed(Object());
}

}  // namespace catnook
