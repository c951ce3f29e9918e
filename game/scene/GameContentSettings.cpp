#include "game/scene/GameContentHooks.h"

namespace catnook {

namespace {
template <class Data>
bool HasVisitorPlace(const Data& data, int itemType, int itemIndex, VisitorType visitor) {
    if (itemType < 0 || itemType >= static_cast<int>(data.data.size())) return false;
    return data.data[static_cast<size_t>(itemType)].CheckHasStateForVisitor(visitor, itemIndex);
}
}  // namespace

void UseGameContent(const GameContent& content, GameManager::Settings& settings, GameManager::Hooks& hooks) {
    settings.loungeSlots = content.lounge.map.Count();
    settings.gardenSlots = content.garden.map.Count();
    settings.bedroomSlots = content.bedroom.map.Count();
    settings.rooftopSlots = content.rooftop.map.Count();
    hooks.checkHasStateForVisitor = [&content](AreaType area, int itemType, int itemIndex, VisitorType visitor) {
        switch (area) {
            case AreaType::Main: return HasVisitorPlace(content.lounge.visualData, itemType, itemIndex, visitor);
            case AreaType::Garden: return HasVisitorPlace(content.garden.visualData, itemType, itemIndex, visitor);
            case AreaType::Bedroom: return HasVisitorPlace(content.bedroom.visualData, itemType, itemIndex, visitor);
            default: return false;
        }
    };
}

}  // namespace catnook
