/*
 * Copies into the manager's settings the sizes and visitor places that come from authored content.
 * It must run before the settings are handed to the manager.
 */
#include "game/scene/GameContentSettings.h"

namespace catnook {

namespace {
// A template because each area has its own data type; it needs only item types holding
// visitorPositions, whose variants hold states.
template <class Data>
void AddVisitorPlaces(VisitorPlaces& places, AreaType area, const Data& data) {
    for (size_t itemType = 0; itemType < data.data.size(); ++itemType) {
        const auto& variants = data.data[itemType].visitorPositions;
        for (size_t itemIndex = 0; itemIndex < variants.size(); ++itemIndex) {
            // The loop positions are the item type and variant numbers, so reordering the content
            // changes which place is meant.
            for (const VisitorStatePosition& state : variants[itemIndex].states)
                places.Add(area, static_cast<int>(itemType), static_cast<int>(itemIndex), state.visitorType);
        }
    }
}
}  // namespace

void UseGameContent(const GameContent& content, GameManager::Settings& settings) {
    settings.loungeSlots = content.lounge.map.Count();
    settings.gardenSlots = content.garden.map.Count();
    settings.bedroomSlots = content.bedroom.map.Count();
    settings.rooftopSlots = content.rooftop.map.Count();
    settings.saveBounds = {content.floorData.Count(), content.wallData.Count(),
                           static_cast<int>(content.catData.data.size()), static_cast<int>(content.bowlData.data.size())};
    // Starts from empty, so a second call does not keep places from earlier content.
    settings.visitorPlaces = {};
    AddVisitorPlaces(settings.visitorPlaces, AreaType::Main, content.lounge.visualData);
    AddVisitorPlaces(settings.visitorPlaces, AreaType::Garden, content.garden.visualData);
    AddVisitorPlaces(settings.visitorPlaces, AreaType::Bedroom, content.bedroom.visualData);
}

}  // namespace catnook
