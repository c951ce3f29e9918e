/*
 * Turns one period's chances into a single place: entries whose furniture is present (and the
 * porch) become candidates, the chances of the rest are summed, and one random number is walked
 * along the candidates.
 */
#include "game/people/HumanPlacement.h"

#include <vector>

namespace catnook {
namespace {

struct Candidate {
    float probability;
    HumanPlace place;
};

}  // namespace

HumanPlace ChooseHumanPlace(const HumanPositionConfig& config, const HasItem& hasItem, engine::Random& random) {
    std::vector<Candidate> candidates;
    float missing = 0;
    auto consider = [&](float probability, HumanPlace place) {
        if (place.isPorch || hasItem(place.areaType, place.itemType))
            candidates.push_back({probability, place});
        else
            missing += probability;
    };
    for (const auto& e : config.lounge)
        consider(e.probability, e.isPorch ? HumanPlace::Porch()
                                          : HumanPlace::On(AreaType::Main, static_cast<int>(e.type)));
    for (const auto& e : config.bedroom)
        consider(e.probability, HumanPlace::On(AreaType::Bedroom, static_cast<int>(e.type)));
    for (const auto& e : config.garden)
        consider(e.probability, HumanPlace::On(AreaType::Garden, static_cast<int>(e.type)));
    for (const auto& e : config.rooftop)
        consider(e.probability, HumanPlace::On(AreaType::Rooftop, static_cast<int>(e.type)));

    // With porch 0.2, a present sofa 0.5 and an absent bed 0.3, r lies in [0, 0.7): 0.1 gives the
    // porch, 0.4 the sofa.
    const float r = random.Range(0.0f, 1.0f - missing);
    float total = 0;
    for (const Candidate& c : candidates) {
        total += c.probability;
        // The strict comparison keeps a chance of 0 from winning at r = 0.
        if (total > r) return c.place;
    }
    return HumanPlace::Porch();
}

}  // namespace catnook
