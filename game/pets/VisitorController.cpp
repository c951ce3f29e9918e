/*
 * Keeps the visitor figures in step with the game state's visitor records. Furniture, through
 * CheckSpawnVisitor, and food, through OnPutFood, add records; UpdateVisitor runs their time down,
 * and a finished walk removes them. PutVisitor clears the pool and places figures for the records
 * again, on a seat or on a walk. The records are what lasts: a figure may be reused after a
 * re-placement, so later code finds it by type. A tap opens the reward window, whose action takes
 * the gift off both figure and record.
 */
#include "game/pets/VisitorController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/IController.h"
#include "game/areas/VisualItem.h"
#include "game/common/AudioManager.h"
#include "game/common/Extension.h"
#include "game/common/GameHelper.h"
#include "game/common/Poolers.h"
#include "game/common/Config.h"
#include "game/common/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/pets/CatController.h"
#include "game/pets/VisitorItem.h"
#include "game/ui/UI.h"
#include "game/menus/UIMoreLoves.h"
#include "game/pets/UIVisitorReward.h"

namespace catnook {

namespace {

// Used twice: snow keeps these away in PutOnItem, and SpawnVisitor gives them the flying spawn
// instead of the sitting one.
bool IsFlyer(VisitorType type) {
    return type == VisitorType::Bee || type == VisitorType::Butterfly1 || type == VisitorType::Butterfly2;
}

float Draw() { return engine::Random::Instance().Value(); }

std::string Name(VisitorType type) { return std::string(EnumName(type)); }

// The area a record's areaType names; anything else counts as the lounge.
AreaType SeatArea(AreaType areaType) {
    switch (areaType) {
        case AreaType::FoodFloor:
        case AreaType::Garden:
        case AreaType::Bedroom: return areaType;
        default: return AreaType::Main;
    }
}

}  // namespace

void VisitorController::OnStart() {
    Publish();
    engine::Log::Info("VisitorController started");
}

// ---- placement

void VisitorController::PutVisitor() {
    // PutOnItem and PutWalker use the game state and the visitor data without checking them again,
    // so this test must stay ahead of the loop.
    if (!visitorGo || !Poolers::ins || !visitorData || !GameManager::ins) {
        engine::Log::Error("VisitorController: cannot place visitors without the visitor template, the pools, "
                           "the visitor data and the game state");
        return;
    }
    // The furniture they sat on is free again until they are seated anew.
    for (PoolItem* item : Poolers::ins->GetList(*visitorGo)) {
        // The seat is reached through the figure's parent, so this must come before the pool is
        // cleared below. A walker's parent need not be furniture, hence the null test.
        engine::GameObject* parent = item->Object().Parent();
        if (VisualItem* seat = parent ? parent->GetComponent<VisualItem>() : nullptr) seat->isHasVisitor = false;
    }
    Poolers::ins->ClearItemAndParentNull(*visitorGo);
    visitorPositions.clear();
    // A copy: placing never changes the records, but a walk ending may.
    const std::vector<PlayerVisitorInfo> visitors = GameManager::ins->PlayerVisitorData().data;
    for (const PlayerVisitorInfo& visitor : visitors) {
        if (visitor.isOnItem)
            PutOnItem(visitor);
        else
            PutWalker(visitor);
    }
}

// Returning early leaves only the figure out: the record stays and its time keeps running, so a
// sea lion hidden on a day without snow can show again at a later placement.
void VisitorController::PutOnItem(const PlayerVisitorInfo& visitor) {
    const bool snow = GameManager::ins->IsSnowToday();
    if (visitor.type == VisitorType::SeaLion && !snow) return;
    if (snow && IsFlyer(visitor.type)) return;
    const AreaType areaType = SeatArea(visitor.areaType);
    IController* area = areas[static_cast<size_t>(areaType)].controller;
    if (!area) return;
    const auto seat = area->PutVisitor(visitor.itemType, visitor.itemIndex, visitor.type);
    if (seat && seat->item) SpawnVisitor(*seat, visitor.type, areaType, visitor.isCanGetLove);
}

void VisitorController::PutWalker(const PlayerVisitorInfo& visitor) {
    const VisitorInPorchInfo* porch = visitorInPorch ? visitorInPorch->Find(visitor.type) : nullptr;
    if (!porch) return;  // it keeps its stay, unseen
    const VisitorInfo* info = visitorData->Find(visitor.type);
    const VisitorSkinAsset* pose = visitorData->Pose(visitor.type, porch->stateIndex);
    if (!info || !pose || !pathData) {
        engine::Log::Error("VisitorController: the " + Name(visitor.type) + " has no pose " +
                           std::to_string(porch->stateIndex) + " to walk in");
        return;
    }
    // 0 stands for the lounge here, and other numbers mean the food floor.
    const bool onFoodFloor = porch->areaType != 0;
    VisitorItem* figure = Spawn(onFoodFloor ? foodFloorParent : loungeParent);
    if (!figure) return;
    figure->Object().SetLocalPosition(porch->position);
    // Only the monkey has a path of its own; the mouse and other walkers share the hamster's.
    const PathInfo& path = visitor.type == VisitorType::Monkey ? pathData->monkeyMovePath : pathData->hamsterPath;
    // The callback may outlive PutVisitor's local copy of the records, which visitor refers into,
    // so it captures the type by value.
    const VisitorType type = visitor.type;
    figure->OnSpawn(*info, *pose, porch->orderLayer, path, visitor.isCanGetLove,
                    [this, type, figure] { OnWalkEnd(type, *figure); });
    figure->Object().SetActive(IsOnScreen(onFoodFloor ? AreaType::FoodFloor : AreaType::Main));
}

void VisitorController::SpawnVisitor(const VisitorPositionInMap& seat, VisitorType type, AreaType areaType,
                                     bool isCanGetLove) {
    const VisitorInfo* info = visitorData ? visitorData->Find(type) : nullptr;
    const VisitorSkinAsset* pose = visitorData ? visitorData->Pose(type, seat.state.stateIndex) : nullptr;
    if (!info || !pose || !seat.item) {
        engine::Log::Error("VisitorController: a seat asks for pose " + std::to_string(seat.state.stateIndex) +
                           " of the " + Name(type) + ", which it does not have; not shown");
        return;
    }
    // Hung under the furniture itself, which lets PutVisitor find the seat to free and makes
    // catPosition relative to that item.
    VisitorItem* figure = Spawn(&seat.item->Object());
    if (!figure) return;
    figure->Object().SetLocalPosition(seat.state.catPosition);
    // Furniture at sorting order 10 with a seat offset of 2 puts the figure at 12.
    const int order = seat.item->Object().SortingOrder() + seat.state.orderInLayer;
    if (IsFlyer(type))
        figure->OnSpawnFly(*info, *pose, order, isCanGetLove);
    else
        figure->OnSpawnSit(*info, *pose, order, isCanGetLove);
    visitorPositions.push_back({seat.item, seat.state.catPosition});
    seat.item->SetUpVisitor();
    figure->Object().SetActive(IsOnScreen(areaType));
}

void VisitorController::OnWalkEnd(VisitorType type, VisitorItem& item) {
    GameManager* game = GameManager::ins;
    if (!game) return;
    // Walkers other than the monkey lose both figure and record when the walk ends.
    if (type != VisitorType::Monkey) {
        item.Object().SetActive(false);
        game->RemoveVisitor(type);
        return;
    }
    game->RemoveVisitor(VisitorType::Monkey);
    // With a staying chance of 0.3, a draw of 0.2 keeps the monkey and a draw of 0.3 sends it off.
    // Its old record is already gone by now, so staying means adding a new one.
    if (Draw() >= kMonkeyStaysChance) {
        item.Object().SetActive(false);
        return;
    }
    game->AddVisitor(VisitorType::Monkey);
    // This must be the last use of item: PutVisitor clears the pool and may give the figure to
    // another visitor.
    item.Object().SetActive(false);
    if (IsOnScreen(AreaType::Main) && !(UI::ins && UI::ins->isOnShowUI)) Flash();
    PutVisitor();
    if (CatController::ins) CatController::ins->PutCat();
}

// ---- the tick

void VisitorController::UpdateVisitor() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    auto& visitors = game->PlayerVisitorData().data;
    bool anyLeft = false;
    bool seenLeaving = false;
    for (size_t i = 0; i < visitors.size();) {
        PlayerVisitorInfo& visitor = visitors[i];
        // A visitor with timeCount 1 leaves in this call, one with 3 in the third. The index moves
        // on only for those who stay, because erasing slides the next record into the same place.
        if (--visitor.timeCount > 0) {
            ++i;
            continue;
        }
        // Asked before PutVisitor rebuilds the figures, since only now can it be told whether this
        // one was in view.
        const VisitorItem* figure = FindFigure(visitor.type);
        seenLeaving = seenLeaving || (figure && figure->Object().ActiveInHierarchy());
        // visitor refers into the vector, so its name has to be read before the erase.
        engine::Log::Info("VisitorController: the " + Name(visitor.type) + " went home");
        visitors.erase(visitors.begin() + static_cast<std::ptrdiff_t>(i));
        anyLeft = true;
    }
    if (!anyLeft) return;
    const double now = GetWorld().Time().Seconds();
    // Several leaving in one call share one flash. A departure too soon after the last one, or
    // under an open window, still leads to the new placement below, only without a flash.
    if (seenLeaving && !(UI::ins && UI::ins->isOnShowUI) && now - timeOnShowFlash > kFlashThrottleSeconds) {
        timeOnShowFlash = now;
        Flash();
    }
    PutVisitor();
}

// ---- arrivals

bool VisitorController::CheckHasVisitor(VisitorType type) const {
    if (!GameManager::ins) return false;
    const auto& visitors = GameManager::ins->PlayerVisitorData().data;
    // Matching on type alone relies on at most one record per kind, which the arrival checks keep
    // to.
    return std::any_of(visitors.begin(), visitors.end(), [type](const PlayerVisitorInfo& v) { return v.type == type; });
}

// GameManager::ins must have been checked by the caller. Appending may move the vector, so
// references into the records do not survive this call.
void VisitorController::AddRecord(VisitorType type, AreaType areaType, int itemType, int itemIndex,
                                  bool isCanGetLove) {
    PlayerVisitorInfo visitor;
    visitor.type = type;
    visitor.timeCount = Config::VisitorTime;
    visitor.areaType = areaType;
    visitor.isOnItem = true;
    visitor.itemType = itemType;
    visitor.itemIndex = itemIndex;
    visitor.isCanGetLove = isCanGetLove;
    visitor.isStealOnLeave = false;
    GameManager::ins->PlayerVisitorData().data.push_back(visitor);
}

bool VisitorController::Arrive(IController& area, int itemType, int itemIndex, const VisitorStatePosition& state) {
    const auto seat = area.PutVisitor(itemType, itemIndex, state.visitorType);
    if (!seat || !seat->item) return false;
    const VisitorSkinAsset* pose = visitorData ? visitorData->Pose(state.visitorType, seat->state.stateIndex) : nullptr;
    // Drawn once on arrival and kept in the record, so later placements show the same gift until
    // it is taken. With a probability of 0.25, a draw of 0.1 brings a gift and a draw of 0.25 does
    // not.
    const bool gift = pose && Draw() < pose->probabilityReward;
    const AreaType areaType = area.GetAreaType();
    SpawnVisitor(*seat, state.visitorType, areaType, gift);
    AddRecord(state.visitorType, areaType, itemType, itemIndex, gift);
    engine::Log::Info("VisitorController: a " + Name(state.visitorType) + " came to visit");
    return true;
}

void VisitorController::CheckSpawnVisitor(IController& area, int itemType, int itemIndex,
                                          const std::vector<VisitorPosition>& states, bool& isHasShow) {
    isHasShow = false;
    // An index with no entry in states brings nobody instead of reading past the end.
    if (!GameManager::ins || itemIndex < 0 || itemIndex >= static_cast<int>(states.size())) return;
    const VisitorPosition& places = states[static_cast<size_t>(itemIndex)];
    if (places.states.empty()) return;
    auto& random = engine::Random::Instance();
    if (!places.isCanMultiVisitor) {
        // Holds pointers into the caller's states, which must stay unchanged until Arrive is done.
        std::vector<const VisitorStatePosition*> candidates;
        for (const auto& state : places.states)
            if (!CheckHasVisitor(state.visitorType)) candidates.push_back(&state);
        if (candidates.empty()) return;
        const auto& chosen = *candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        isHasShow = Arrive(area, itemType, itemIndex, chosen);
        return;
    }
    // Several may come at once, each to a place of its own, one of a kind.
    std::vector<VisitorStatePosition> shuffled = places.states;
    GameHelper::Shuffle(shuffled);
    std::vector<VisitorStatePosition> candidates;
    for (const auto& state : shuffled) {
        // The earliest in the shuffled order wins. With a bee at A, a butterfly at A and a bee at
        // B, only the first bee is kept; another shuffle can favour the others.
        const bool taken = std::any_of(candidates.begin(), candidates.end(), [&state](const VisitorStatePosition& c) {
            return c.catPosition == state.catPosition || c.visitorType == state.visitorType;
        });
        if (!taken && !CheckHasVisitor(state.visitorType)) candidates.push_back(state);
    }
    if (candidates.empty()) return;
    // 3 candidates give a count of 1 to 3; the added 1 makes up for the excluded upper bound.
    const int count = random.Range(1, static_cast<int>(candidates.size()) + 1);
    const bool snow = GameManager::ins->IsSnowToday();
    for (int i = 0; i < count; ++i) {
        const VisitorStatePosition& state = candidates[static_cast<size_t>(i)];
        // A sea lion passed over for lack of snow still uses up a turn: a count of 2 with a sea
        // lion and a bee tries only the bee.
        if (state.visitorType == VisitorType::SeaLion && !snow) continue;
        if (!Arrive(area, itemType, itemIndex, state)) return;
    }
    isHasShow = true;
}

void VisitorController::CheckSpawnVisitorLounge(int itemType, int itemIndex, bool& isHasShow) {
    isHasShow = false;
    if (!IsGardenUnlocked()) return;
    const VisitorArea& lounge = areas[static_cast<size_t>(AreaType::Main)];
    // The seats function may be unset, or return null for an item type; either way nobody comes.
    const auto* seats = lounge.seats ? lounge.seats(itemType) : nullptr;
    if (lounge.controller && seats) CheckSpawnVisitor(*lounge.controller, itemType, itemIndex, *seats, isHasShow);
}

void VisitorController::CheckSpawnVisitorGarden(int itemType, int itemIndex, bool& isHasShow) {
    isHasShow = false;
    const VisitorArea& garden = areas[static_cast<size_t>(AreaType::Garden)];
    const auto* seats = garden.seats ? garden.seats(itemType) : nullptr;
    if (garden.controller && seats) CheckSpawnVisitor(*garden.controller, itemType, itemIndex, *seats, isHasShow);
}

void VisitorController::CheckSpawnVisitorBedroom(int itemType, int itemIndex, bool& isHasShow) {
    isHasShow = false;
    if (!IsGardenUnlocked()) return;
    const VisitorArea& bedroom = areas[static_cast<size_t>(AreaType::Bedroom)];
    const auto* seats = bedroom.seats ? bedroom.seats(itemType) : nullptr;
    if (bedroom.controller && seats) CheckSpawnVisitor(*bedroom.controller, itemType, itemIndex, *seats, isHasShow);
}

void VisitorController::CheckSpawnVisitorRooftop(int, int, bool& isHasShow) { isHasShow = false; }

bool VisitorController::CheckSpawnVisitor(AreaType area, int itemType, int itemIndex) {
    bool isHasShow = false;
    switch (area) {
        case AreaType::Main: CheckSpawnVisitorLounge(itemType, itemIndex, isHasShow); break;
        case AreaType::Garden: CheckSpawnVisitorGarden(itemType, itemIndex, isHasShow); break;
        case AreaType::Bedroom: CheckSpawnVisitorBedroom(itemType, itemIndex, isHasShow); break;
        case AreaType::Rooftop: CheckSpawnVisitorRooftop(itemType, itemIndex, isHasShow); break;
        default: break;  // bowls bring the mouse through OnPutFood
    }
    return isHasShow;
}

std::vector<VisitorType> VisitorController::GetNoHasInMap() const {
    std::vector<VisitorType> types;
    if (!visitorData) return types;
    // Each absent kind gets a draw of its own, so the result may be empty or hold several. A
    // chance of 0.4 admits a draw of 0.39 but not 0.4.
    for (const VisitorInfo& info : visitorData->visitorInfos)
        if (!CheckHasVisitor(info.type) && info.probabilityAppear > Draw()) types.push_back(info.type);
    return types;
}

void VisitorController::OnPutFood() {
    GameManager* game = GameManager::ins;
    if (!game || !IsGardenUnlocked()) return;
    auto& visitors = game->PlayerVisitorData().data;
    const auto mouse = std::find_if(visitors.begin(), visitors.end(),
                                    [](const PlayerVisitorInfo& v) { return v.type == VisitorType::Mouse; });
    if (mouse == visitors.end()) {
        if (Draw() >= kMouseChance) return;
        PlayerVisitorInfo visitor;
        visitor.type = VisitorType::Mouse;
        visitor.timeCount = Config::VisitorTime;
        visitor.areaType = AreaType::FoodFloor;
        // Appending can invalidate mouse, so this branch must not use it again.
        visitors.push_back(visitor);
        engine::Log::Info("VisitorController: a Mouse came for the food");
        PutVisitor();
        return;
    }
    if (!mouse->isOnItem) return;  // already on its way
    // A seated mouse gets up: with isOnItem false, PutVisitor sends it through PutWalker instead
    // of back to its seat.
    mouse->isOnItem = false;
    PutVisitor();
}

// ---- taps

void VisitorController::OnClickVisitor(VisitorItem& item) {
    UIVisitorReward* reward = UIVisitorReward::ins;
    // An open window swallows the tap, sound included, so a second visitor cannot replace the gift
    // waiting in the reward window.
    if ((UI::ins && UI::ins->isOnShowUI) || (reward && reward->isOnShow) || (UIMoreLoves::ins && UIMoreLoves::ins->isOnShow)) return;
    if (item.clip.isHasClip && AudioManager::ins) AudioManager::ins->PlayAudio(item.clip.clipType);
    if (!reward) return;
    const VisitorType type = item.type;
    // The figure is looked up when the gift is taken: a re-placement may
    // have handed this one to another visitor meanwhile.
    reward->OnShow(item.skin, type, item.visitorName, item.isCanGetLove, [this, type] {
        if (VisitorItem* figure = FindFigure(type)) figure->OnGetLove();
        if (!GameManager::ins) return;
        // The visitor may have gone home with the window still open, and then there is no record
        // to change. Otherwise clearing the flag keeps the next placement from offering the gift
        // again, as figures take it from the record.
        auto& visitors = GameManager::ins->PlayerVisitorData().data;
        const auto it = std::find_if(visitors.begin(), visitors.end(),
                                     [type](const PlayerVisitorInfo& v) { return v.type == type; });
        if (it != visitors.end()) it->isCanGetLove = false;
    });
}

// ---- helpers

VisitorItem* VisitorController::FindFigure(VisitorType type) const {
    if (!visitorGo || !Poolers::ins) return nullptr;
    VisitorItem* hidden = nullptr;
    for (PoolItem* item : Poolers::ins->GetList(*visitorGo)) {
        VisitorItem* figure = Extension::Cast<VisitorItem>(item);
        // A figure out of the scene (no parent) shows nobody.
        if (!figure || figure->type != type || !figure->Object().Parent()) continue;
        // An active figure wins at once; an inactive one is kept as a fallback, so a visitor in an
        // area off screen is still found.
        if (figure->Object().ActiveSelf()) return figure;
        if (!hidden) hidden = figure;
    }
    return hidden;
}

bool VisitorController::IsGardenUnlocked() const {
    const GameManager* game = GameManager::ins;
    if (!game) return false;
    const auto& areaStates = game->Areas();
    const auto garden = static_cast<size_t>(AreaType::Garden);
    // A state list too short to reach the garden counts as locked. The size test must come first,
    // or the index could read past the end.
    return garden < areaStates.size() && areaStates[garden].state == AreaState::Unlock;
}

bool VisitorController::IsOnScreen(AreaType areaType) const {
    return GameManager::ins && GameManager::ins->areaType == areaType;
}

// Gives null without a template or a parent, so callers must test the result before placing the
// figure.
VisitorItem* VisitorController::Spawn(engine::GameObject* parent) {
    if (!visitorGo) {
        engine::Log::Error("VisitorController: no visitor template");
        return nullptr;
    }
    if (!parent) {
        engine::Log::Error("VisitorController: no parent object to put a visitor under");
        return nullptr;
    }
    return Extension::Cast<VisitorItem>(Extension::Spawn(*visitorGo, parent));
}

void VisitorController::Flash() {
    if (UI::ins) UI::ins->PlayFlash();
}

}  // namespace catnook
