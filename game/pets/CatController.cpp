/*
 * Decides where each house cat and stray is shown and moves their states on with every tick.
 * PutCat() clears the figures and seat lists and seats everyone again, strays first, while
 * UpdateCat and UpdateWildCat count the timers down and call for new places when a state ends. The
 * records live in the game manager and the figures in the pools, and the two are matched by cat
 * index. putPosition and floorPutPositions hold the seats taken since the last full placement, so
 * they must be cleared together with the figures.
 */
#include "game/pets/CatController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/IController.h"
#include "game/areas/VisualItem.h"
#include "game/common/Extension.h"
#include "game/common/GameHelper.h"
#include "game/common/Poolers.h"
#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/pets/BowlItem.h"
#include "game/pets/Cat.h"
#include "game/pets/CatRig.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/WildCat.h"
#include "game/ui/UI.h"

namespace catnook {

namespace {

// Uniform in [0, 1), never 1: the mood and placement thresholds compare
// with < and >=, so a draw of exactly 1 would sulk even with p = 1.
float Draw() {
    // A float holds each whole number up to 2^24 exactly, so the largest draw, 16777215 /
    // 16777216, is not rounded up to 1.
    constexpr int kSteps = 1 << 24;
    return static_cast<float>(engine::Random::Instance().Range(0, kSteps)) / kSteps;
}

// Returns the live list, not a copy, so changes to the cats go straight into the house's records.
std::vector<PlayerCat>* HouseCats() {
    if (GameManager::ins) return &GameManager::ins->PlayerUnlockCat();
    engine::Log::Error("CatController: no game manager, so no cats to move");
    return nullptr;
}

std::string Describe(const PlayerCat& cat) { return "cat " + std::to_string(cat.catIndex); }

std::string Stray(int catIndex) { return "stray " + std::to_string(catIndex); }

}  // namespace

void CatController::OnStart() {
    Publish();
    engine::Log::Info("CatController started");
}

// ---- placement

void CatController::PutCat() {
    const bool canShow = catItem && Poolers::ins;
    if (canShow) Poolers::ins->ClearItemAndParentNull(*catItem);
    if (wildCatGo && Poolers::ins) Poolers::ins->ClearItemAndParentNull(*wildCatGo);
    // The lists describe figures that have just been cleared. Left as they were, they would make
    // free seats look taken.
    putPosition.clear();
    floorPutPositions.clear();
    // The strays have their own template: they take their seats first either way.
    PutWildCat();
    if (!canShow) {
        engine::Log::Error("CatController: cannot place cats without the cat template and the pools");
        return;
    }
    PutAllCat();
}

// List order decides who eats first: with one filled bowl and two hungry cats, the earlier cat
// gets it.
void CatController::PutAllCat() {
    std::vector<PlayerCat>* cats = HouseCats();
    if (!cats) return;
    for (PlayerCat& cat : *cats) {
        switch (cat.state) {
            case PlayerCatState::Hungry:
            case PlayerCatState::WaitToWalkAway:
                // Food put out since the cat got hungry saves it now.
                if (const auto slot = FindFreeBowl()) {
                    // This makes the slot count as taken, so the next FindFreeBowl call in this
                    // loop skips it.
                    StartEating(cat, *slot);
                    PutCatEatingFigure(cat);
                } else {
                    PutCat(cat);
                }
                break;
            case PlayerCatState::Eating: PutCatEatingFigure(cat); break;
            case PlayerCatState::Full: PutCat(cat); break;
            default:
                engine::Log::Error("CatController: " + Describe(cat) + " has the unknown state " +
                                   std::to_string(static_cast<int>(cat.state)) + "; not shown");
        }
    }
}

// Half of the draws try the main room, 15% the bedroom, 15% the garden, and the remaining 20% go
// straight to the floor. A draw of 0.6 tries the bedroom. When that room has no usable seat the
// cat goes to the floor; no second room is tried.
void CatController::PutCat(PlayerCat& cat) {
    const float v = Draw();
    if (v < 0.8f) {
        const AreaType area = v < 0.5f ? AreaType::Main : v < 0.65f ? AreaType::Bedroom : AreaType::Garden;
        if (PutCatOnItem(cat, area)) return;
    }
    PutCatOnFloor(cat);
}

bool CatController::PutCatOnItem(PlayerCat& cat, AreaType areaType) {
    IController* area = areaControllers[static_cast<size_t>(areaType)];
    if (!area) return false;
    const auto seat = area->PutCat();
    if (!seat || !seat->item) return false;
    // A seat is an item together with a position on it, so one piece of furniture can hold several
    // cats at different positions.
    const PutCatPosition taken{seat->item, seat->state.catPosition};
    if (std::find(putPosition.begin(), putPosition.end(), taken) != putPosition.end()) return false;
    // The pose number comes from the seat's data and is used as an index below, so it is checked
    // before a figure is taken from the pool.
    const int stateIndex = seat->state.stateIndex;
    if (stateIndex < 0 || stateIndex >= static_cast<int>(skeletonData.data.size())) {
        engine::Log::Error("CatController: a seat asks for pose " + std::to_string(stateIndex) +
                           ", which the cats do not have; " + Describe(cat) + " goes to the floor");
        return false;
    }
    Cat* figure = Spawn(catItem, &seat->item->Object());
    if (!figure) return false;
    figure->Object().SetLocalPosition(seat->state.catPosition);
    // The seat's layer is added to the furniture's own: an item at order 10 with a seat layer of 2
    // draws the cat at 12.
    figure->OnShow(skeletonData.data[static_cast<size_t>(stateIndex)].asset, cat,
                   seat->item->Object().SortingOrder() + seat->state.orderInLayer);
    // Recorded after the spawn has succeeded, so a failed spawn does not block the seat for the
    // next cat.
    putPosition.push_back(taken);
    seat->item->SetUpCat(figure->Object());
    // Cats in other rooms get a figure and keep their seat too, but stay inactive, and their item
    // is not marked as holding a cat.
    const bool onScreen = areaType == CurrentArea();
    figure->Object().SetActive(onScreen);
    seat->item->isHasCat = onScreen;
    return true;
}

void CatController::PutCatOnFloor(PlayerCat& cat) {
    const auto cell = ChooseFloorCell();
    if (!cell) {
        engine::Log::Error("CatController: the lounge has no floor cells for cats; " + Describe(cat) + " not shown");
        return;
    }
    Cat* figure = Spawn(catItem, floorContent);
    if (!figure) return;
    const CatArea& area = putAreas[static_cast<size_t>(cell->area)];
    figure->Object().SetLocalPosition({area.minWidth + area.cellWidth * cell->x, area.minHeight + area.cellHeight * cell->y});
    // The first pose is the fallback when no floor poses are listed or the picked one is out of
    // range. With no poses at all it is -1.
    int asset = skeletonData.data.empty() ? -1 : skeletonData.data.front().asset;
    if (!skeletonCanPutOnFloors.empty()) {
        const int pick = skeletonCanPutOnFloors[static_cast<size_t>(
            engine::Random::Instance().Range(0, static_cast<int>(skeletonCanPutOnFloors.size())))];
        if (pick >= 0 && pick < static_cast<int>(skeletonData.data.size()))
            asset = skeletonData.data[static_cast<size_t>(pick)].asset;
        else
            engine::Log::Error("CatController: floor pose " + std::to_string(pick) + " is not a cat pose");
    }
    // Rows further back draw behind nearer ones: with a base order of 20, a cat in row 3 is drawn
    // at 17.
    figure->OnShow(asset, cat, area.baseLayerOrder - cell->y);
    floorPutPositions.push_back({cell->area, cell->x, cell->y});
    // The floor cells belong to the main room, so the figure is hidden while another area is on
    // screen.
    figure->Object().SetActive(CurrentArea() == AreaType::Main);
}

std::optional<CatController::Cell> CatController::ChooseFloorCell() {
    if (putAreas.empty()) return std::nullopt;
    const float v = Draw();
    // Region 0 gets 60% of the draws, regions 1 and 2 get 20% each. The min folds the missing
    // regions into the last one: with two regions a draw of 0.9 gives 1 instead of 2, so region 1
    // gets 40%.
    const int chosen = std::min(v < 0.6f ? 0 : v < 0.8f ? 1 : 2, static_cast<int>(putAreas.size()) - 1);
    const CatArea& area = putAreas[static_cast<size_t>(chosen)];
    std::optional<Cell> drawn;
    if (area.CellCount() > 0) {
        auto& random = engine::Random::Instance();
        drawn = Cell{chosen, random.Range(0, area.maxWidthCount), random.Range(0, area.maxHeightCount)};
        if (!IsCellTaken(chosen, drawn->x, drawn->y)) return drawn;
        // Drawing again until a free cell comes up picks uniformly among the
        // free cells; pick among them at once so the search stays bounded.
        std::vector<Cell> free;
        for (int y = 0; y < area.maxHeightCount; ++y)
            for (int x = 0; x < area.maxWidthCount; ++x)
                if (!IsCellTaken(chosen, x, y)) free.push_back({chosen, x, y});
        if (!free.empty()) return free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
    }
    // The region is full: the first free cell of the other regions.
    const int count = static_cast<int>(putAreas.size());
    // Goes round the other regions once, starting after the chosen one: from region 1 of 3 it
    // tries 2, then 0.
    for (int step = 1; step < count; ++step)
        if (const auto cell = FirstFreeCell((chosen + step) % count)) return cell;
    // Every cell is taken: the cat shares the drawn one.
    if (drawn) {
        engine::Log::Info("CatController: every floor cell is taken; two cats share one");
        return drawn;
    }
    // Reached when the chosen region has no cells and the others have none free. The cat then
    // shares cell (0, 0) of the first region that has cells.
    for (int a = 0; a < count; ++a)
        if (putAreas[static_cast<size_t>(a)].CellCount() > 0) return Cell{a, 0, 0};
    return std::nullopt;
}

bool CatController::IsCellTaken(int area, int x, int y) const {
    return std::find(floorPutPositions.begin(), floorPutPositions.end(), FloorPutPosition{area, x, y}) !=
           floorPutPositions.end();
}

// Searches row by row from row 0, left to right, so the same set of taken cells gives the same
// answer.
std::optional<CatController::Cell> CatController::FirstFreeCell(int areaIndex) const {
    const CatArea& area = putAreas[static_cast<size_t>(areaIndex)];
    if (area.CellCount() == 0) return std::nullopt;
    for (int y = 0; y < area.maxHeightCount; ++y)
        for (int x = 0; x < area.maxWidthCount; ++x)
            if (!IsCellTaken(areaIndex, x, y)) return Cell{areaIndex, x, y};
    return std::nullopt;
}

// ---- eating

bool CatController::CheckBowlHasCat(int index) const {
    if (!GameManager::ins) return false;
    const auto& cats = GameManager::ins->PlayerUnlockCat();
    // The state is tested along with the slot because putIndex keeps its old value after a meal. A
    // full cat that last ate at slot 2 does not hold that bowl.
    return std::any_of(cats.begin(), cats.end(), [index](const PlayerCat& c) {
        return c.state == PlayerCatState::Eating && c.putIndex == index;
    });
}

std::optional<int> CatController::FindFreeBowl() const {
    FoodFloorController* floor = FoodFloorController::ins;
    if (!floor) return std::nullopt;
    // The lowest usable slot wins. If slot 0 has a cat eating, slot 1 has a bowl without food and
    // slot 2 has food and no cat, the result is 2.
    for (int slot = 0; slot < kBowlSlots; ++slot) {
        const BowlInMap* bowl = floor->GetBowl(slot);
        if (bowl && bowl->isHasBowl && bowl->isHasFood && !CheckBowlHasCat(slot)) return slot;
    }
    return std::nullopt;
}

// The slot must come from FindFreeBowl in the same step, since the floor and the bowl are used
// here without a null check.
void CatController::StartEating(PlayerCat& cat, int slot) {
    cat.state = PlayerCatState::Eating;
    cat.putIndex = slot;
    // The food kind is copied to the cat because UpdateCat reads it from there when the meal ends,
    // to set how long the cat stays full.
    cat.foodIndex = FoodFloorController::ins->GetBowl(slot)->foodIndex;
    cat.timeCount = Config::BaseTimeEating;
}

void CatController::PutCatEatingFigure(PlayerCat& cat) {
    const BowlInMap* bowl = FoodFloorController::ins ? FoodFloorController::ins->GetBowl(cat.putIndex) : nullptr;
    if (!bowl || !bowl->item) return;  // the food floor has not drawn its bowls
    if (skeletonData.eatSkeletons.empty()) {
        engine::Log::Error("CatController: no eating poses; " + Describe(cat) + " not shown at its bowl");
        return;
    }
    engine::GameObject& bowlObject = bowl->item->Object();
    Cat* figure = Spawn(catItem, &bowlObject);
    if (!figure) return;
    const auto pose = static_cast<size_t>(
        engine::Random::Instance().Range(0, static_cast<int>(skeletonData.eatSkeletons.size())));
    // Behind its bowl, its chin on the food: the head dips in behind the rim.
    figure->OnShow(skeletonData.eatSkeletons[pose], cat, bowlObject.SortingOrder() - 1);
    const engine::Vec2 food = bowl->item->food ? bowl->item->food->Object().LocalPosition() : engine::Vec2{};
    // Shifts the figure so that its head bone lands on the food. With food at (0, 0.2) and the
    // bone at (0.3, 0.7), the figure goes to (-0.3, -0.5). This has to follow OnShow, since the
    // bone's position depends on the pose.
    figure->Object().SetLocalPosition(food - figure->anim->BoneLocalPosition(CatRig::kHeadBone));
}

void CatController::PutCatEating(PlayerCat& cat) {
    // Looked up before the new figure is spawned, so this is the one at the cat's old seat.
    Cat* figure = FindFigure(cat.catIndex);
    const auto slot = FindFreeBowl();
    if (!slot) {
        // It stays where it is, now asking for food.
        if (figure) figure->OnShowNotification(cat);
        return;
    }
    // The flash covers the jump to the bowl. It is left out while a window is open or when the
    // food floor is on screen.
    if (!(UI::ins && UI::ins->isOnShowUI) && CurrentArea() != AreaType::FoodFloor) Flash();
    StartEating(cat, *slot);
    if (figure) {
        // The old figure is hidden but stays in the pool list with the same cat index, which is
        // why FindIn prefers an active figure.
        figure->Object().SetActive(false);
        figure->OnShowNotification(cat);
    }
    PutCatEatingFigure(cat);
}

// Shows the cats at the bowls and nobody else: a full cat gets no figure here.
void CatController::PutCatOnlyEating() {
    if (!catItem || !Poolers::ins) {
        engine::Log::Error("CatController: cannot show the eating cats without the cat template and the pools");
        return;
    }
    Poolers::ins->ClearItem(*catItem);
    std::vector<PlayerCat>* cats = HouseCats();
    if (!cats) return;
    for (PlayerCat& cat : *cats) {
        if (cat.state == PlayerCatState::Hungry || cat.state == PlayerCatState::WaitToWalkAway) {
            const auto slot = FindFreeBowl();
            // Without a free bowl the cat keeps its state and its timer, and has no figure in this
            // view.
            if (!slot) continue;
            StartEating(cat, *slot);
            PutCatEatingFigure(cat);
        } else if (cat.state == PlayerCatState::Eating) {
            PutCatEatingFigure(cat);
        }
    }
}

// ---- the tick and the mood

void CatController::UpdateCat() {
    // An unfed cat goes from Full to Hungry to WaitToWalkAway and then leaves. A filled bowl takes
    // it from either waiting state to Eating, and from there back to Full.
    std::vector<PlayerCat>* cats = HouseCats();
    if (!cats) return;
    for (size_t i = 0; i < cats->size();) {
        PlayerCat& cat = (*cats)[i];
        --cat.timeCount;
        // These timers run in each state and go on below zero, so a ready game stays ready under
        // BubbleFor's test for zero or less.
        for (int& seconds : cat.game.timeCounts) --seconds;
        // The state changes in the tick that brings the count to 0: a count of 2 becomes 1 and
        // waits, a count of 1 acts now.
        if (cat.timeCount > 0) {
            ++i;
            continue;
        }
        switch (cat.state) {
            case PlayerCatState::Full:
                cat.state = PlayerCatState::Hungry;
                // Set before PutCatEating, because finding a bowl replaces this count with the
                // eating time. In the other order a fed cat would eat for the walk-away time.
                cat.timeCount = Config::BaseTimeToWalkAway;
                PutCatEating(cat);
                break;
            case PlayerCatState::Hungry:
                cat.state = PlayerCatState::WaitToWalkAway;
                cat.timeCount = Config::BaseTimeToWait;
                if (Cat* figure = FindFigure(cat.catIndex)) figure->OnShowNotification(cat);
                break;
            case PlayerCatState::Eating: {
                // Called while the cat is still Eating, so CheckBowlHasCat counts the bowl as
                // taken during the call.
                if (FoodFloorController::ins) FoodFloorController::ins->CheckCatEatComplete(cat.putIndex);
                cat.state = PlayerCatState::Full;
                // The saved food kind is used as an index into the food data, so both ends of its
                // range are checked.
                const bool knownFood = foodData && cat.foodIndex >= 0 &&
                                       cat.foodIndex < static_cast<int>(foodData->data.size());
                if (!knownFood)
                    engine::Log::Error("CatController: " + Describe(cat) + " ate the unknown food " +
                                       std::to_string(cat.foodIndex) + "; it stays full for the time of a new cat");
                cat.timeCount = knownFood ? foodData->data[static_cast<size_t>(cat.foodIndex)].fullTime
                                          : Config::BaseFirstTimeBuy;
                if (Cat* figure = FindFigure(cat.catIndex)) {
                    // The figure at the bowl is hidden before PutCat spawns another, so that the
                    // cat is not seen in two places.
                    figure->Object().SetActive(false);
                    FlashThrottled();
                }
                PutCat(cat);
                break;
            }
            case PlayerCatState::WaitToWalkAway:
                // Nobody fed it: it leaves the house for good, and its index is free again.
                engine::Log::Info("CatController: " + Describe(cat) + " walked away");
                FlashThrottled();
                // From here the reference cat no longer names the cat that left, so nothing below
                // may use it.
                cats->erase(cats->begin() + static_cast<std::ptrdiff_t>(i));
                // Places everyone again, which also frees the seat of the cat that left. It
                // changes states but neither adds nor removes cats, so index i stays valid for the
                // loop.
                PutCat();
                continue;  // the next cat has moved into place i
            default:
                engine::Log::Error("CatController: " + Describe(cat) + " has the unknown state " +
                                   std::to_string(static_cast<int>(cat.state)) + "; the tick stops here");
                return;
        }
        ++i;
    }
}

// The chance of a good mood falls as the house fills up: 2 cats give 1, 4 give 0.9, 8 give 0.85,
// 14 give 0.7, and 15 or more give 0.6.
float CatController::GetProbability() const {
    const size_t n = GameManager::ins ? GameManager::ins->PlayerUnlockCat().size() : 0;
    if (n < 3) return 1.0f;
    if (n < 5) return 0.9f;
    if (n < 9) return 0.85f;
    if (n < 15) return 0.7f;
    return 0.6f;
}

void CatController::UpdateKhoO() {
    std::vector<PlayerCat>* cats = HouseCats();
    if (!cats) return;
    const float p = GetProbability();
    // With 10 cats p is 0.7, so about three in ten get the flag, which hides their game bubble.
    // With fewer than 3 cats p is 1 and no draw reaches it.
    for (PlayerCat& cat : *cats) cat.isKhoO = Draw() >= p;
    if (!catItem || !Poolers::ins) return;
    // Hidden figures are refreshed as well, so their bubble is right when their room is shown
    // again.
    for (PoolItem* item : Poolers::ins->GetList(*catItem))
        if (Cat* figure = Extension::Cast<Cat>(item)) figure->OnShowNotification();
}

// ---- strays

void CatController::CheckSpawnWildCat(int itemType, int itemIndex, bool& isHasShow) {
    // Cleared before the garden check, so a locked garden reports that no stray came.
    isHasShow = false;
    if (IsGardenUnlocked()) CheckSpawnWildCatIn(AreaType::Main, itemType, itemIndex, isHasShow);
}

void CatController::CheckSpawnWildCatGarden(int itemType, int itemIndex, bool& isHasShow) {
    CheckSpawnWildCatIn(AreaType::Garden, itemType, itemIndex, isHasShow);
    // Must come after the call above, which resets the flag. The sand yard can raise the flag but
    // not clear it.
    if (CallSandYardCats(itemType, itemIndex)) isHasShow = true;
}

void CatController::CheckSpawnWildCatBedroom(int itemType, int itemIndex, bool& isHasShow) {
    isHasShow = false;
    if (IsGardenUnlocked()) CheckSpawnWildCatIn(AreaType::Bedroom, itemType, itemIndex, isHasShow);
}

void CatController::CheckSpawnWildCatRooftop(int itemType, int itemIndex, bool& isHasShow) {
    isHasShow = false;
    if (IsGardenUnlocked()) CheckSpawnWildCatIn(AreaType::Rooftop, itemType, itemIndex, isHasShow);
}

bool CatController::CheckSpawnWildCat(AreaType area, int itemType, int itemIndex) {
    bool isHasShow = false;
    switch (area) {
        case AreaType::Main: CheckSpawnWildCat(itemType, itemIndex, isHasShow); break;
        case AreaType::Garden: CheckSpawnWildCatGarden(itemType, itemIndex, isHasShow); break;
        case AreaType::Bedroom: CheckSpawnWildCatBedroom(itemType, itemIndex, isHasShow); break;
        case AreaType::Rooftop: CheckSpawnWildCatRooftop(itemType, itemIndex, isHasShow); break;
        default: break;  // the food floor has no furniture
    }
    return isHasShow;
}

void CatController::CheckSpawnWildCatIn(AreaType areaType, int itemType, int itemIndex, bool& isHasShow) {
    isHasShow = false;
    if (!GameManager::ins || !wildCatData) return;
    std::vector<int> candidates;
    // Leaves out strays already visiting and cats that live in the house, so one index does not
    // appear twice.
    for (const WildCatInfo& info : wildCatData->data)
        if (info.IsAttractedBy(areaType, itemType) && !CheckHasCat(info.index)) candidates.push_back(info.index);
    // In the garden the shuffle changes who asks for a seat first. In the other areas the strays
    // try in the order of the data.
    if (areaType == AreaType::Garden) GameHelper::Shuffle(candidates);
    // A lone candidate always tries; among several each may stay away.
    const bool draw = candidates.size() >= 2;
    for (int index : candidates) {
        if (draw && Draw() >= kWildCatChance) continue;
        if (ArriveWildCat(areaType, index, itemType, itemIndex)) isHasShow = true;
    }
}

// Unlike the ordinary strays, these face no chance draw: each listed cat that is not here yet
// tries for a seat.
bool CatController::CallSandYardCats(int itemType, int itemIndex) {
    if (itemType != static_cast<int>(GardenItemType::Big) || itemIndex != kSandYardVariant) return false;
    std::vector<int> indexes(Config::WildCatWhenOpenSandYard.begin(), Config::WildCatWhenOpenSandYard.end());
    GameHelper::Shuffle(indexes);
    bool came = false;
    for (int index : indexes) {
        // One index is one cat: a cat already in the house does not come twice.
        if (CheckHasCat(index)) continue;
        if (ArriveWildCat(AreaType::Garden, index, itemType, itemIndex)) came = true;
    }
    return came;
}

bool CatController::ArriveWildCat(AreaType areaType, int catIndex, int itemType, int itemIndex) {
    IController* area = Area(areaType);
    if (!area) return false;
    const auto seat = area->PutCat(itemType, itemIndex);
    // The figure is seated before the record is written, so a stray that finds no seat or pose
    // leaves nothing in the save and can be tried again later.
    if (!seat || !seat->item || !PutWildCatOnSeat(*seat, catIndex, areaType)) return false;
    PlayerWildCatInfo wildCat;
    wildCat.catIndex = catIndex;
    wildCat.timeCount = Config::BaseTimeWildCatMove;
    wildCat.areaType = areaType;
    wildCat.itemType = itemType;
    wildCat.itemIndex = itemIndex;
    const auto& games = Config::MiniGameForWildCat;
    wildCat.miniGameIndex = games[static_cast<size_t>(engine::Random::Instance().Range(0, static_cast<int>(games.size())))];
    GameManager::ins->PlayerWildCatData().data.push_back(wildCat);
    engine::Log::Info("CatController: " + Stray(catIndex) + " came to item " + std::to_string(itemType) + "/" +
                      std::to_string(itemIndex));
    return true;
}

// Needs a seat whose item is not null; both callers check this first.
bool CatController::PutWildCatOnSeat(const CatPositionInMap& seat, int catIndex, AreaType areaType) {
    const int stateIndex = seat.state.stateIndex;
    if (stateIndex < 0 || stateIndex >= static_cast<int>(skeletonData.data.size())) {
        engine::Log::Error("CatController: a seat asks for pose " + std::to_string(stateIndex) +
                           ", which the cats do not have; " + Stray(catIndex) + " not shown");
        return false;
    }
    // The static cast relies on wildCatGo being a template of WildCat figures. A null from Spawn
    // passes through it and is caught below.
    auto* figure = static_cast<WildCat*>(Spawn(wildCatGo, &seat.item->Object()));
    if (!figure) return false;
    figure->Object().SetLocalPosition(seat.state.catPosition);
    figure->OnShow(skeletonData.data[static_cast<size_t>(stateIndex)].asset, catIndex,
                   seat.item->Object().SortingOrder() + seat.state.orderInLayer);
    // PutCat() places strays before house cats, and PutCatOnItem searches this list, so a house
    // cat drawn to the same seat goes to the floor.
    putPosition.push_back({seat.item, seat.state.catPosition});
    seat.item->SetUpCat(figure->Object());
    const bool onScreen = areaType == CurrentArea();
    figure->Object().SetActive(onScreen);
    seat.item->isHasCat = onScreen;
    return true;
}

// Shows the strays already on record at the item they came to. Their timers are left alone, so
// placing everyone again does not lengthen a visit.
void CatController::PutWildCat() {
    if (!GameManager::ins) return;
    for (const PlayerWildCatInfo& wildCat : GameManager::ins->PlayerWildCatData().data) {
        IController* area = Area(wildCat.areaType);
        const auto seat = area ? area->PutCat(wildCat.itemType, wildCat.itemIndex) : std::nullopt;
        // Without a seat it stays unseen this time and keeps its stay.
        if (seat && seat->item) PutWildCatOnSeat(*seat, wildCat.catIndex, wildCat.areaType);
    }
}

void CatController::UpdateWildCat() {
    if (!GameManager::ins) return;
    auto& strays = GameManager::ins->PlayerWildCatData().data;
    bool anyLeft = false;
    bool seenLeaving = false;
    for (size_t i = 0; i < strays.size();) {
        // After an erase the next stray moves into place i, so i goes up only when the stray
        // stays. Counts of 1, 5 and 1 leave a single stray with 4.
        if (--strays[i].timeCount > 0) {
            ++i;
            continue;
        }
        const WildCat* figure = FindWildCatFigure(strays[i].catIndex);
        // Visibility is read here because PutCat() below clears the figures. One visible stray
        // among those leaving is enough for the flash.
        seenLeaving = seenLeaving || (figure && figure->Object().ActiveInHierarchy());
        engine::Log::Info("CatController: " + Stray(strays[i].catIndex) + " went on its way");
        strays.erase(strays.begin() + static_cast<std::ptrdiff_t>(i));
        anyLeft = true;
    }
    if (!anyLeft) return;
    if (seenLeaving) FlashThrottled();
    // One placement after the loop serves all the strays that left in this tick.
    PutCat();
}

std::vector<WildCatInfo> CatController::GetNotHasWildCat() const {
    std::vector<WildCatInfo> strays;
    if (!wildCatData) return strays;
    for (const WildCatInfo& info : wildCatData->data)
        if (!CheckHasCat(info.index)) strays.push_back(info);
    return strays;
}

void CatController::UnlockWildCat(const CatInfo& catInfo) {
    GameManager* game = GameManager::ins;
    if (!game) return;
    auto& strays = game->PlayerWildCatData().data;
    const auto stray = std::find_if(strays.begin(), strays.end(),
                                    [&](const PlayerWildCatInfo& s) { return s.catIndex == catInfo.index; });
    // The stray's record goes before the house record is added, so the cat is not listed in both.
    if (stray != strays.end()) strays.erase(stray);
    // Won once: a second call must not give the house a second cat of one index.
    if (Cat::FindCat(catInfo.index)) {
        engine::Log::Info("CatController: cat " + std::to_string(catInfo.index) + " already lives here");
    } else {
        PlayerCat cat;
        cat.catIndex = catInfo.index;
        cat.state = PlayerCatState::Full;
        // The new cat has not eaten here, so it starts full for a fixed time instead of one taken
        // from a food.
        cat.timeCount = Config::BaseFirstTimeBuy;
        cat.game.miniGameIndexs = GameManager::DrawHouseCatMiniGames();
        cat.game.timeCounts.assign(3, Config::BaseTimePlayMiniGame);
        game->PlayerUnlockCat().push_back(std::move(cat));
        engine::Log::Info("CatController: " + Stray(catInfo.index) + " (" + catInfo.catName + ") moved in");
    }
    // Also needed when the cat already lived here, since its stray record may just have been
    // removed and its figure must go.
    PutCat();
}

// Ends a stray's visit before its time is up, without giving the house a cat. When no such stray
// is here the figures are still placed again.
void CatController::ClearWildCat(const CatInfo& cat) {
    if (!GameManager::ins) return;
    auto& strays = GameManager::ins->PlayerWildCatData().data;
    const auto stray =
        std::find_if(strays.begin(), strays.end(), [&](const PlayerWildCatInfo& s) { return s.catIndex == cat.index; });
    if (stray != strays.end()) strays.erase(stray);
    PutCat();
}

// ---- queries

bool CatController::CheckHasCat(int index) const {
    if (!GameManager::ins) return false;
    const auto& cats = GameManager::ins->PlayerUnlockCat();
    const auto& strays = GameManager::ins->PlayerWildCatData().data;
    // House cats and strays share one range of indexes, so both lists are searched.
    return std::any_of(cats.begin(), cats.end(), [index](const PlayerCat& c) { return c.catIndex == index; }) ||
           std::any_of(strays.begin(), strays.end(), [index](const auto& s) { return s.catIndex == index; });
}

bool CatController::IsCatOnItem(const VisualItem& item) const {
    return std::any_of(putPosition.begin(), putPosition.end(), [&item](const PutCatPosition& p) { return p.item == &item; });
}

bool CatController::CheckHasCatInItem(const VisualItem& item, const CatStatePosition& state) const {
    // A visitor on the item overrides the list, so the answer is no even if a cat was seated at
    // this position.
    if (item.isHasVisitor) return false;
    const PutCatPosition seat{&item, state.catPosition};
    return std::find(putPosition.begin(), putPosition.end(), seat) != putPosition.end();
}

void CatController::CheckChangeCat(const PlayerCat& cat) {
    if (Cat* figure = FindFigure(cat.catIndex)) figure->OnShowNotification(cat);
}

Cat* CatController::FindFigure(int catIndex) const { return FindIn(catItem, catIndex); }

WildCat* CatController::FindWildCatFigure(int catIndex) const {
    return static_cast<WildCat*>(FindIn(wildCatGo, catIndex));
}

// One cat can have two figures in the pool: the hidden one at its old seat and the one at its
// bowl. The active one is returned at once, otherwise the first hidden one. ActiveSelf ignores the
// parents, so a figure under a hidden parent can still count as active.
Cat* CatController::FindIn(const Prefab* prefab, int catIndex) const {
    if (!prefab || !Poolers::ins) return nullptr;
    Cat* hidden = nullptr;
    for (PoolItem* item : Poolers::ins->GetList(*prefab)) {
        Cat* figure = Extension::Cast<Cat>(item);
        if (!figure || figure->catIndex != catIndex) continue;
        if (figure->Object().ActiveSelf()) return figure;
        if (!hidden) hidden = figure;
    }
    return hidden;
}

// ---- helpers

Cat* CatController::Spawn(const Prefab* prefab, engine::GameObject* parent) {
    if (!prefab) {
        engine::Log::Error("CatController: no cat template");
        return nullptr;
    }
    if (!parent) {
        engine::Log::Error("CatController: no parent object to put a cat under");
        return nullptr;
    }
    // The result is null when the pooled object is not a Cat, so callers check it before use.
    return Extension::Cast<Cat>(Extension::Spawn(*prefab, parent));
}

IController* CatController::Area(AreaType areaType) const {
    // A negative value turns into a very large size_t, so the single comparison below rejects it
    // as well.
    const auto i = static_cast<size_t>(areaType);
    return i < areaControllers.size() ? areaControllers[i] : nullptr;
}

bool CatController::IsGardenUnlocked() const {
    const GameManager* game = GameManager::ins;
    if (!game) return false;
    const auto& areaStates = game->Areas();
    const auto garden = static_cast<size_t>(AreaType::Garden);
    return garden < areaStates.size() && areaStates[garden].state == AreaState::Unlock;
}

// Without a game manager the main room counts as the one on screen.
AreaType CatController::CurrentArea() const { return GameManager::ins ? GameManager::ins->areaType : AreaType::Main; }

void CatController::Flash() {
    if (UI::ins) UI::ins->PlayFlash();
}

void CatController::FlashThrottled() {
    const double now = GetWorld().Time().Seconds();
    // A gap exactly equal to the limit is still too short. A skipped flash leaves timeShowFlash
    // alone, so repeated requests do not push the next flash further away.
    if ((UI::ins && UI::ins->isOnShowUI) || now - timeShowFlash <= kFlashThrottleSeconds) return;
    timeShowFlash = now;
    Flash();
}

}  // namespace catnook
