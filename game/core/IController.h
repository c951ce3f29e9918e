#pragma once

#include <optional>

#include "game/core/CatPositionInMap.h"
#include "game/core/VisitorPositionInMap.h"
#include "game/common/Enums.h"

namespace catnook {

class HumanItem;

// What every area of the house answers to: the four furnished areas and the
// food floor. The game manager keeps the current one; the edit bar, the shop,
// the hints and the cat, visitor and people controllers talk to it here.
//
// Item types are the area's own enum as an int. Renovation codes: 0 floor,
// 1 wall. Queries answer nothing (nullopt or false) when the slot list is
// empty (the area was never opened), when no slot matches, when the variant
// has no places, or when the area is locked.
class IController {
public:
    virtual ~IController() = default;

    // 1. A hint was tapped while moving a placed item (edit mode, not from the
    // shop): move the selected item to map position posId, clearing what the
    // position's bearing covers, then save the map and re-place the cats,
    // visitors and people that lost their seat.
    virtual void SetVisualItem(int posId) = 0;
    // 2. Edit mode closes or gives way: every placed item's collider off, alpha 1.
    virtual void OnExitCollider2D() = 0;
    // 3. Edit mode opens: every placed item's collider on.
    virtual void OnOpenCollider2D() = 0;
    // 4. A placed item was tapped in edit mode: colliders off, slot `index`
    // becomes the selection, and the hints of its type's positions show.
    virtual void OnSelectItem(int index) = 0;
    // 5. The selection is dropped: colliders on, hints hidden, items at alpha 1.
    virtual void OnCancelSelect(int index) = 0;
    // 6. The item on slot `index` goes back to the owned items.
    virtual void OnMoveMineObject(int index) = 0;
    // 7. An item comes from the shop or the owned items: colliders off, the
    // variant is remembered and the hints of the type's positions show.
    virtual void OnSelectItemFromShop(int itemType, int itemIndex) = 0;
    // 8. The area becomes current: rebuild it from the saved map and place
    // the cats, visitors and people.
    virtual void OnOpenMap() = 0;
    // 9. Nobody calls it; every area does nothing.
    virtual void OnCancelPutItemFromShop(int itemType, int itemIndex) = 0;
    // 10. A hint was tapped while placing from the shop: show the chosen
    // variant at posId as a pending placement and hand the commit and undo
    // actions to the edit bar.
    virtual void SetVisualItemFromShop(int posId) = 0;
    // 11. Hide every hint of the area.
    virtual void HiddenHint() = 0;
    // 12. Redraw the floor and wall patterns (nothing where there are none).
    virtual void GeneratePattern() = 0;
    // 13. Some slot holds an item of itemType with no visitor on it.
    virtual bool CheckHasItem(int itemType) = 0;
    // 14. Seat a person on the first placed item of itemType; its variant,
    // or nullopt when the area has none.
    virtual std::optional<int> PutHumanPosition(HumanItem& human, int itemType, bool isMain) = 0;
    // 15. Seat a person on the first placed item (itemType, itemIndex).
    virtual void PutHumanPosition(HumanItem& human, int itemType, int itemIndex, bool isMain) = 0;
    // 16. A random free cat place of the area.
    virtual std::optional<CatPositionInMap> PutCat() = 0;
    // 17. The first cat place on the placed item (itemType, itemIndex) that no
    // cat has taken.
    virtual std::optional<CatPositionInMap> PutCat(int itemType, int itemIndex) = 0;
    // 18. The first place for a visitor of `type` on the placed item
    // (itemType, itemIndex).
    virtual std::optional<VisitorPositionInMap> PutVisitor(int itemType, int itemIndex, VisitorType type) = 0;
    // 19. Which area this is.
    virtual AreaType GetAreaType() = 0;
    // 20. A minigame hides the area's scene object; the slots stay.
    virtual void HiddenMap() = 0;
    // 21. Back from the minigame: the area's object shows again.
    virtual void ShowMap() = 0;
    // 22. Preview floor (revoType 0) or wall (1) pattern `index`, unsaved.
    virtual void OnChangeFloorWallOnEdit(int revoType, int index) = 0;
    // 23. A pattern was bought: it becomes current, is owned, and is drawn.
    virtual void OnUnlockNewWallOrFloor(int type, int index) = 0;
    // 24. A pattern was bought into the owned items: it is owned and the
    // current pattern is drawn again.
    virtual void OnPutMineFloorOrWall(int type, int index) = 0;
    // 25. The preview is cancelled: the current (saved) pattern is drawn.
    virtual void OnCancelPutFloorOrWall(int type) = 0;
    // 26. An owned pattern is placed: it becomes current (the preview already shows it).
    virtual void OnPutFromMine(int renoType, int index) = 0;
};

}  // namespace catnook
