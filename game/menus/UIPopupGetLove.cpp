/*
 * Shows what the lunch box earned and pays it out. OnShow adds up rewardValue from the chosen
 * dishes and shows the partner's card; Accept pays that stored sum, so the player gets the number
 * that was on screen. Accept then clears the box and tells the listeners of onAccept.
 */
#include "game/menus/UIPopupGetLove.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIPopupGetLove::Bind(const WindowLayout& layout) {
    avt = &layout.Bind<engine::ui::Image>("avt");
    skin = &layout.Bind<engine::ui::Image>("skin");
    rewardTxt = &layout.Bind<engine::ui::Text>("rewardTxt");
    playerName = &layout.Bind<engine::ui::Text>("playerName");
    acceptBtn = &AsDefault(layout.Bind<engine::ui::Button>("acceptBtn"));
}

void UIPopupGetLove::Awake() {
    acceptBtn->AddListener([this] { Accept(); });
}

void UIPopupGetLove::OnShow() {
    Object().SetActive(true);
    // Reset first, or opening the window again would add to the last sum.
    rewardValue = 0;
    GameManager* game = GameManager::ins;
    if (!game) return;
    const auto& people = game->PlayerCharacterInfo().characterInfos;
    // The partner is the second person in the list; with fewer than two the card is left as it
    // was.
    if (people.size() > 1) ShowCard(people[1]);
    const auto& foods = game->bentoConfig.foodIndex;
    // A position in foodIndex is the FoodType and the value is the dish, with -1 for none. So {2,
    // -1, 0} asks for dish 2 of group 0 and dish 0 of group 2; rewards of 20 and 15 would show 35.
    for (size_t group = 0; group < foods.size() && group < 3; ++group)
        if (foods[group] != -1 && source)
            rewardValue += source->HeartReward(static_cast<FoodType>(group), foods[group]);
    rewardTxt->SetText(std::to_string(rewardValue));
}

void UIPopupGetLove::ShowCard(const CharacterInfo& partner) {
    playerName->SetText(partner.playerName);
    // Without a source the empty card keeps the avatar and hides the skin.
    const Card card = source ? source->CardOf(partner) : Card{};
    // Without the people's pictures the layout's avatar stays.
    if (card.avatar != engine::kNoSprite) {
        avt->SetSprite(card.avatar);
        avt->SetNativeSize();
    }
    skin->Object().SetActive(card.skin != engine::kNoSprite);
    if (card.skin == engine::kNoSprite) return;
    skin->SetSprite(card.skin);
    skin->SetNativeSize();
    skin->SetColor(card.skinColor);
}

void UIPopupGetLove::Accept() {
    if (!Object().ActiveSelf()) return;
    // Hidden before anything is paid, so a second tap stops at the check above.
    Object().SetActive(false);
    UI::ins->PlayAudio(ClipType::Reward);
    GameManager* game = GameManager::ins;
    if (!game) return;
    // One step: the eaten dishes go, the hearts come and the box empties
    // together, so no save can hold the reward paid with the box still full.
    auto& owned = game->PlayerFoods();
    const auto& foods = game->bentoConfig.foodIndex;
    for (size_t group = 0; group < foods.size(); ++group) {
        if (foods[group] == -1) continue;
        const auto eaten = std::find(owned.begin(), owned.end(), PlayerFood{static_cast<FoodType>(group), foods[group]});
        // Erases one matching entry: of two equal dishes one stays, and a dish that is not owned
        // is passed over.
        if (eaten != owned.end()) owned.erase(eaten);
    }
    game->PlayerHeart(game->PlayerHeart() + rewardValue);
    game->isCanRewardBento = false;
    // foods refers into bentoConfig, so the box may be cleared only after the loop.
    game->bentoConfig.Clear();
    onAccept.Invoke();
}

}  // namespace catnook
