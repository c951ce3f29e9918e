#pragma once

#include <array>
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/Enums.h"
#include "game/people/Human.h"
#include "game/people/HumanPositionData.h"
#include "game/people/PeopleContent.h"

namespace engine {
class GameObject;
}

namespace catnook {

class HumanItem;
class IController;

// The two people of the house: the player's character and the partner. It
// owns their figures and decides where they are: every ten minutes of play,
// and whenever furniture moves, each is sent to a piece of furniture that
// suits the hour (or to the porch); the partner is at work from 8:00 to
// 17:59 and away while the lunch-box rule says so.
class HumanController : public engine::Behaviour, public engine::SceneSingleton<HumanController> {
public:
    static constexpr int kPlayer = 0;
    static constexpr int kPartner = 1;
    // The porch pose's order is its orderOverBaseLayer less this.
    static constexpr int kPorchOrderOffset = 18;

    // Publishes ins; both people hidden, nowhere yet.
    void OnStart();
    // The figures take the chosen characters' types.
    void SetUp();
    // New places for both people; isHasUpdate tells whether one moved.
    // The areas' calls are virtual, so that a test can stand in for the people.
    virtual void UpdatePosition();
    // The people at their last places, as seen from the area now on screen.
    virtual void UpdatePositionWithCache();
    // A new place for one person by the current hour.
    void UpdateHumanPosition(int person);
    // Hides the people shown (a minigame or the tutorial takes the screen) /
    // shows them again.
    void HiddenHuman();
    void OnShowHuman();
    // Someone sits on a lounge sofa (the television is on).
    virtual bool CheckOnSofa() const;

    // What an area does when it seats a person on one of its pieces: the
    // seat's look for the figure's type, the chosen head and skin colour,
    // winter clothes on a snowy day. A seat with orderOverBaseLayer
    // Human::kNoSeat hides the person.
    // Virtual, so that a test can stand in for the people.
    virtual void ShowOnSeat(HumanItem& human, const Human& seat, int order, bool isWinter, bool isMain) const;

    // --- set in the scene
    const PeopleContent* content = nullptr;
    // The furnished areas by AreaType (the food floor seats nobody).
    std::array<IController*, kAreaTypeCount> areas{};
    // The porch figures stand under the lounge's root, so they go with it.
    engine::GameObject* porchParent = nullptr;
    // [0] the player, [1] the partner.
    std::array<HumanItem*, 2> humans{};

    std::array<HumanPositionData, 2> caches{};
    // The last UpdatePosition moved someone (the move is hidden by a flash).
    bool isHasUpdate = false;
    // Shows again the people HiddenHuman hid.
    std::function<void()> onShowHuman;
    // The people were given new places (the lounge's television listens).
    engine::Event<> onPositionsChanged;

private:
    // Sends person i to a place drawn from `config`; isMain for the player.
    void SetUpHuman(const HumanPositionConfig& config, int person);
    void SetPositionOnPorch(int person);
    void ShowAs(HumanItem& human, const Human& pose, int order, bool isWinter, int person) const;
    void HideHuman(int person);
    bool IsSnowToday() const;
    int LocalHour() const;
};

}  // namespace catnook
