/*
 * Gives the shared furniture area the garden's own rules, nearly all of them about snow. Starting
 * leaves the slot list empty; opening hands the garden state from GameManager to the base class,
 * which builds the slots. The protected overrides answer for single pieces: which picture, whether
 * it is shown, whether people may count it. They and the backdrop read the same IsSnowToday(), so
 * pieces and scenery agree on the weather.
 */
#include "game/areas/GardenController.h"

#include "engine/core/Log.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/areas/AreaPatterns.h"
#include "game/core/GameManager.h"

namespace catnook {

namespace {

constexpr int kBig = static_cast<int>(GardenItemType::Big);

void ShowSprite(engine::SpriteRenderer* renderer, const SpriteName& sprite) {
    // A null renderer is skipped silently; only a sprite that cannot be set is logged.
    if (renderer && !renderer->SetSprite(sprite)) engine::Log::Error("GardenController: no sprite \"" + sprite + "\"");
}

}  // namespace

GardenController::GardenController()
    : FurnitureAreaController({.area = AreaType::Garden,
                               .name = "GardenController",
                               .isLockHidingItems = true,
                               .isHintsBeforeEditStep = true,
                               .isPutCompleteOnSpawn = true}) {}

void GardenController::OnStart() {
    Publish();
    itemInMaps.clear();
    engine::Log::Info("GardenController started");
}

void GardenController::OnOpenMap() {
    if (!GameManager::ins) {
        LogError("no game state to open the garden from");
        return;
    }
    OpenFrom(GameManager::ins->Garden(), &TutorialCheck::isTutGarden);
}

void GardenController::OnPutFromMine(int renoType, int index) {
    AreaPatterns::SetCurrent(AreaType::Main, renoType, index);
}

void GardenController::ChangeOnSnow() {
    FurnitureAreaController::ChangeOnSnow();
    const size_t picture = IsSnowToday() ? 1 : 0;
    ShowSprite(bg, bgIcons[picture]);
    ShowSprite(frontBg, frontIcons[picture]);
}

SpriteName GardenController::IconOf(const GardenVisualData& data, int itemIndex) const {
    const auto variant = static_cast<size_t>(itemIndex);
    // Variants past the end of winterIcons keep their normal picture: with three winter icons,
    // variant 4 on a snowy day fails 4 < 3 and uses icons[4].
    if (IsSnowToday() && variant < data.winterIcons.size()) return data.winterIcons[variant];
    return data.icons[variant];
}

void GardenController::OnRebuilt(const GardenVisualData& data, int itemIndex, VisualItem& visual) {
    if (!IsSnowToday() && static_cast<int>(data.type) == kBig && itemIndex == kSnowOnlyBig)
        // Off, not back to the pool: the piece keeps its slots and its visual.
        visual.SetShown(false);
}

bool GardenController::CountsForPeople(const GardenItemInMap& slot) const {
    // Both tests must match, so variant 2 of another type still counts.
    return !(slot.type == kBig && slot.itemIndex == kBigNotForPeople);
}

}  // namespace catnook
