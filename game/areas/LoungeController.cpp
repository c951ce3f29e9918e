/*
 * Adds the lounge's exceptions to the shared furniture area. Slots are built from saved data at
 * start and again at each opening; guests are then seated, and the television is refreshed last
 * because it depends on both. A listener on HumanController repeats that refresh whenever the
 * people move. Two special positions replace the usual clearing of a place, and floor and wall
 * changes are passed to AreaPatterns with the two tilers held here.
 */
#include "game/areas/LoungeController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/areas/AreaPatterns.h"
#include "game/areas/AreaQueries.h"
#include "game/common/Extension.h"
#include "game/core/GameManager.h"
#include "game/people/HumanController.h"
#include "game/ui/UIEditMode.h"
#include "game/world/TimeController.h"

namespace catnook {

namespace {

constexpr int kLoSuoi = static_cast<int>(LoungeItemType::LoSuoi);
constexpr int kKeDeTiviTrenCao = static_cast<int>(LoungeItemType::KeDeTiviTrenCao);
constexpr int kTiVi = static_cast<int>(LoungeItemType::TiVi);

bool IsSpecialPosition(int posId) {
    return posId == LoungeController::kSpecialPosA || posId == LoungeController::kSpecialPosB;
}

}  // namespace

LoungeController::LoungeController()
    : FurnitureAreaController({.area = AreaType::Main, .name = "LoungeController", .isTellingTutorial = true}) {}

Prefab LoungeController::TvLoveTemplate() {
    return Prefab::Of<PoolItem>("TvLove", [](engine::GameObject& object, PoolItem&) {
        object.AddComponent<engine::SpriteRenderer>()->SetSprite(kTvLoveSprite);
    });
}

// The listener captures this, so it must be gone before the controller is.
LoungeController::~LoungeController() { StopFollowingPeople(); }

// An id of 0 means not listening, which makes repeated calls harmless. If HumanController has
// already gone, only the id is reset.
void LoungeController::StopFollowingPeople() {
    if (peopleMoved_ && HumanController::ins) HumanController::ins->onPositionsChanged.RemoveListener(peopleMoved_);
    peopleMoved_ = 0;
}

void LoungeController::OnStart(PlayerMapData& savedMap) {
    Publish();
    // Drops the listener of an earlier start; otherwise each move of the people would refresh the
    // television twice.
    StopFollowingPeople();
    // HumanController must be published before this point, or the television will not follow the
    // people's moves.
    if (HumanController::ins)
        peopleMoved_ = HumanController::ins->onPositionsChanged.AddListener([this] { UpdateTelevision(); });
    Init(savedMap);
    // Counts slots, not pieces: one drawn piece covering three slots adds 3.
    const auto placed = std::count_if(itemInMaps.begin(), itemInMaps.end(),
                                      [](const ItemInMap& slot) { return AreaQueries::IsDrawn(slot); });
    engine::Log::Info("LoungeController started: " + std::to_string(itemInMaps.size()) + " slots, " +
                      std::to_string(placed) + " filled");
}

bool LoungeController::IsFrontItem(LoungeItemType type) {
    return type == LoungeItemType::Cua || type == LoungeItemType::ThamCua;
}

std::optional<LoungeController::FrontPlacement> LoungeController::FrontPlacementOf(LoungeItemType type) const {
    if (!IsFrontItem(type)) return std::nullopt;
    return FrontPlacement{mainContent, kFrontItemDrop};
}

// --- the special positions

void LoungeController::ClearPlace(int posId, const LoungeData& data, int p, OccupantFlags& flags) {
    if (!IsSpecialPosition(posId)) {
        FurnitureAreaController::ClearPlace(posId, data, p, flags);
        return;
    }
    // Looks at the first bearing whatever p is. With posIds 3, 5 and 6, slot 3 is cleared whatever
    // it holds, 5 is cleared if it is a fireplace, and any other piece on 6 stays but loses its
    // guests.
    for (int c : data.bearings[0].posIds) {
        if (!IsOccupied(c)) continue;
        const ItemInMap occupant = itemInMaps[static_cast<size_t>(c)];
        // Noted before the piece or its guests are removed, so that they can be seated again
        // later.
        flags.Add(*occupant.item);
        if (c == kSlotCleared || occupant.type == kLoSuoi)
            ClearOccupant(c);
        else
            RemoveGuests(occupant.type, occupant.itemIndex);
    }
}

void LoungeController::DisplacePlace(int posId, const LoungeData& data, int p, Pending& pending) {
    if (!IsSpecialPosition(posId)) {
        FurnitureAreaController::DisplacePlace(posId, data, p, pending);
        return;
    }
    // The shop counterpart of ClearPlace: pieces are displaced into pending rather than cleared,
    // and wall TV shelves give way as well as fireplaces. Other pieces stay where they are.
    for (int c : data.bearings[0].posIds) {
        if (!IsOccupied(c)) continue;
        const int type = itemInMaps[static_cast<size_t>(c)].type;
        // Flags are gathered from every occupied slot here, even when its piece stays.
        pending.flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        // Tested first, so a fireplace on slot 3 takes this branch and passes true, not false.
        if (c == kSlotCleared)
            Displace(c, true, posId, pending);
        else if (type == kLoSuoi || type == kKeDeTiviTrenCao)
            Displace(c, false, posId, pending);
    }
}

void LoungeController::OnMoveMineObject(int index) {
    // These conditions guard only the log line, which reads the slot before the move; the move
    // itself is always passed on.
    if (UIEditMode::ins && UIEditMode::ins->isOnEditMode && IsOccupied(index))
        engine::Log::Info(std::string("OnMoveMineObject: isHasHuman1 ") +
                          (itemInMaps[static_cast<size_t>(index)].item->isHasHuman1 ? "true" : "false"));
    FurnitureAreaController::OnMoveMineObject(index);
}

// --- opening and the television

void LoungeController::OnOpenMap() {
    if (!GameManager::ins) {
        LogError("no game state to open the lounge from");
        return;
    }
    // Slots come first, since the visitors, cats and people seated below need furniture to sit on.
    Init(GameManager::ins->Map());
    if (TimeController::ins) TimeController::ins->SetUp();
    guests.onPutVisitor.Invoke();
    guests.onPutCat.Invoke();
    if (HumanController::ins) HumanController::ins->UpdatePositionWithCache();
    UpdateTelevision();
}

void LoungeController::UpdateTelevision() {
    const GameManager* game = GameManager::ins;
    // The listener stays connected while another area is shown, so moves made there are ignored
    // here.
    if (!game || game->areaType != AreaType::Main) return;
    // Without a HumanController nobody counts as on the sofa, and the television shows its off
    // picture.
    UpdateTv(!game->IsGotRewardTv(), HumanController::ins && HumanController::ins->CheckOnSofa());
}

void LoungeController::UpdateTv(bool isCanGetLove, bool isShowTv) {
    const auto tv = std::find_if(itemInMaps.begin(), itemInMaps.end(),
                                 [](const ItemInMap& slot) { return slot.type == kTiVi; });
    // Old hearts go before any early return, so none is left floating when the television has been
    // removed or the reward taken.
    Extension::ClearObj(tvLove);
    if (tv == itemInMaps.end() || !AreaQueries::IsDrawn(*tv)) return;
    VisualItem& visual = *tv->item;
    // A first choice only: while the reward waits, picture 2 replaces it below, whether or not
    // someone is on the sofa.
    if (visual.sr) visual.sr->SetSprite(televisions[isShowTv ? 1 : 0]);
    if (!isCanGetLove) {
        visual.AutoFillingCollider();
        return;
    }
    // The heart hangs under the front layer, or under the furniture parent if there is none, not
    // under the television. It is therefore placed from the television's position: at height 1.0
    // the heart sits at 1.8, one sorting order higher.
    if (PoolItem* heart = Extension::Spawn(tvLove, mainContent ? mainContent : parent)) {
        engine::GameObject& object = heart->Object();
        object.SetPosition(visual.Object().Position() + engine::Vec2{0.0f, kTvLoveHeight});
        object.SetSortingOrder(visual.Object().SortingOrder() + 1);
    }
    if (visual.sr) visual.sr->SetSprite(televisions[2]);
    // Runs after the last picture change, as in the branch without a reward.
    visual.AutoFillingCollider();
    if (GameManager::ins) GameManager::ins->isCanEdit = true;
    visual.ShowColliderTv();
}

// --- floors and walls

void LoungeController::GeneratePattern() { AreaPatterns::GeneratePattern(floor, wall); }

void LoungeController::OnChangeFloorWallOnEdit(int revoType, int index) {
    AreaPatterns::OnChangeFloorWallOnEdit(floor, wall, revoType, index);
}

void LoungeController::OnUnlockNewWallOrFloor(int type, int index) {
    AreaPatterns::OnUnlockNewWallOrFloor(AreaType::Main, floor, wall, type, index);
}

void LoungeController::OnPutMineFloorOrWall(int type, int index) {
    AreaPatterns::OnPutMineFloorOrWall(floor, wall, type, index);
}

void LoungeController::OnCancelPutFloorOrWall(int type) { AreaPatterns::OnCancelPutFloorOrWall(floor, wall, type); }

// Neither tiler is passed, unlike in the calls above: this changes the current pattern only.
void LoungeController::OnPutFromMine(int renoType, int index) {
    AreaPatterns::SetCurrent(AreaType::Main, renoType, index);
}

}  // namespace catnook
