#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/areas/AreaContent.h"
#include "game/areas/ICatSeats.h"
#include "game/core/CatPosition.h"
#include "game/common/Enums.h"
#include "game/pets/BowlInMap.h"
#include "game/areas/CatArea.h"
#include "game/pets/CatFoodData.h"
#include "game/pets/CatSkeletonData.h"
#include "game/pets/FloorPutPosition.h"
#include "game/pets/PutCatPosition.h"
#include "game/pets/WildCatData.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerWildCatInfo.h"

namespace engine {
class GameObject;
}

namespace catnook {

class Cat;
class IController;
class Prefab;
class VisualItem;
class WildCat;
struct CatPositionInMap;

// Everything that moves the cats: it seats the house cats' figures on
// furniture and on the lounge floor, sends hungry cats to the bowls, runs
// every cat's hunger timer once a second, rolls their mood and keeps their
// bubbles. Strays come to newly placed furniture they like, share the house
// cats' seats and indexes, stay their time and leave, or are adopted. The
// player's lists (GameManager::PlayerUnlockCat and PlayerWildCatData) are
// the truth; figures are pooled and rebuilt from them at every re-placement.
// The bowls are the food floor's (FoodFloorController.ins). Published in `ins`.
class CatController : public engine::Behaviour,
                      public engine::SceneSingleton<CatController>,
                      public ICatSeats {
public:
    static constexpr int kBowlSlots = FoodFloorContent::kSlotCount;
    // Flashes for cats coming and going are at least this far apart.
    static constexpr double kFlashThrottleSeconds = 20.0;
    // With two or more strays drawn to a piece, each comes with this chance.
    static constexpr float kWildCatChance = 0.85f;
    // The garden piece that calls the sand yard's own strays: the Big kind in this variant.
    static constexpr int kSandYardVariant = 3;

    // Publishes ins. The floor regions stay as the content gives them on
    // every screen: the house keeps its shape and only more of it shows on a
    // wide phone, so moving the regions would push the cats towards the door.
    void OnStart();

    // Re-places every figure: strays first, then the house cats.
    void PutCat();
    // Seats one cat on furniture of the lounge, bedroom or garden, or on the floor.
    void PutCat(PlayerCat& cat);
    void PutAllCat();
    void PutCatOnFloor(PlayerCat& cat);
    // A cat just got hungry: it goes to a free bowl with food, if there is one.
    void PutCatEating(PlayerCat& cat);
    // The food floor is on screen: only the eating cats show, at their bowls.
    void PutCatOnlyEating();
    // Some house cat is eating at this bowl slot.
    bool CheckBowlHasCat(int index) const;

    // One second of every house cat's timers.
    void UpdateCat();
    // One second of the strays' stay; those whose time is up leave.
    void UpdateWildCat();
    // Rolls every cat's mood again.
    void UpdateKhoO();
    // The chance that a cat is in the mood, by the number of house cats.
    float GetProbability() const;

    // A house cat or a stray has this index.
    bool CheckHasCat(int index) const;
    // A placed cat (house cat or stray) sits on the item.
    bool IsCatOnItem(const VisualItem& item) const override;
    // False when a visitor sits on the item; otherwise whether a cat figure
    // already holds this seat of it.
    bool CheckHasCatInItem(const VisualItem& item, const CatStatePosition& state) const override;
    // After a minigame: the cat's bubble shows its new counters.
    void CheckChangeCat(const PlayerCat& cat);

    // The figure showing this cat, or null (visible figures first).
    Cat* FindFigure(int catIndex) const;

    // Strays may come to the piece (itemType, itemIndex) just placed in an
    // area: to the lounge, bedroom and rooftop only once the garden is open
    // (strays come in through it), to the garden always. isHasShow: one came.
    void CheckSpawnWildCat(int itemType, int itemIndex, bool& isHasShow);
    void CheckSpawnWildCatGarden(int itemType, int itemIndex, bool& isHasShow);
    void CheckSpawnWildCatBedroom(int itemType, int itemIndex, bool& isHasShow);
    void CheckSpawnWildCatRooftop(int itemType, int itemIndex, bool& isHasShow);
    // The shop's entry: the area's check, answering isHasShow.
    bool CheckSpawnWildCat(AreaType area, int itemType, int itemIndex);
    // Seats every stray again on the piece it came to (part of PutCat).
    void PutWildCat();
    // Every configured stray whose index no cat of the house has, in data order.
    std::vector<WildCatInfo> GetNotHasWildCat() const;
    // The stray's minigame was won: it becomes a house cat with its index.
    void UnlockWildCat(const CatInfo& catInfo);
    // The stray's minigame was lost: it leaves.
    void ClearWildCat(const CatInfo& cat);
    // The figure showing this stray, or null (visible figures first).
    WildCat* FindWildCatFigure(int catIndex) const;

    std::vector<PutCatPosition> putPosition;
    std::vector<CatArea> putAreas;
    std::vector<FloorPutPosition> floorPutPositions;
    CatSkeletonData skeletonData;
    // Indexes into skeletonData.data of the poses a cat may take on the floor.
    std::vector<int> skeletonCanPutOnFloors;
    // Set in the scene.
    const Prefab* catItem = nullptr;
    engine::GameObject* floorContent = nullptr;
    const CatFoodData* foodData = nullptr;
    const WildCatData* wildCatData = nullptr;
    const Prefab* wildCatGo = nullptr;
    // The areas cats sit in, by AreaType; house cats go only to the lounge,
    // bedroom and garden, strays to the piece they came to.
    std::array<IController*, kAreaTypeCount> areaControllers{};
    double timeShowFlash = -100.0;

    // The player asks to play: a house cat's play bubble or a stray was
    // tapped. The minigame choice listens.
    engine::Event<const PlayerCat&> onShowMinigames;
    engine::Event<const PlayerWildCatInfo&> onShowWildCatMiniGame;

private:
    struct Cell {
        int area = 0;
        int x = 0;
        int y = 0;
    };

    // The first bowl slot with food and no eating cat.
    std::optional<int> FindFreeBowl() const;
    // The cat starts eating at the slot.
    void StartEating(PlayerCat& cat, int slot);
    void PutCatEatingFigure(PlayerCat& cat);
    bool PutCatOnItem(PlayerCat& cat, AreaType areaType);
    std::optional<Cell> ChooseFloorCell();
    bool IsCellTaken(int area, int x, int y) const;
    std::optional<Cell> FirstFreeCell(int area) const;
    Cat* Spawn(const Prefab* prefab, engine::GameObject* parent);
    Cat* FindIn(const Prefab* prefab, int catIndex) const;
    IController* Area(AreaType areaType) const;
    bool IsGardenUnlocked() const;
    // Strays drawn to the piece, in data order (shuffled in the garden), each
    // tried once.
    void CheckSpawnWildCatIn(AreaType areaType, int itemType, int itemIndex, bool& isHasShow);
    // The sand yard's own strays come to it, each that finds a seat; true when one came.
    bool CallSandYardCats(int itemType, int itemIndex);
    // Seats the stray on a free seat of the piece and records its stay; false without a seat.
    bool ArriveWildCat(AreaType areaType, int catIndex, int itemType, int itemIndex);
    // A stray's figure on the seat; false when it cannot be shown.
    bool PutWildCatOnSeat(const CatPositionInMap& seat, int catIndex, AreaType areaType);
    AreaType CurrentArea() const;
    void Flash();
    void FlashThrottled();
};

}  // namespace catnook
