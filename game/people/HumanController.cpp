/*
 * Places the player and the partner by the local hour and remembers each result in caches.
 * UpdatePosition draws new places from the period's chances, while UpdatePositionWithCache puts
 * the figures back where the caches say without drawing again. Places on furniture go out through
 * the area controllers and the porch is handled here; ShowOnSeat and the porch both end in ShowAs,
 * which dresses the figure. SetUp has to run before people are shown, since the pose depends on
 * humanType.
 */
#include "game/people/HumanController.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/people/HumanItem.h"
#include "game/people/HumanPlacement.h"

namespace catnook {
namespace {

bool IsMain(int person) { return person == HumanController::kPlayer; }

// The chosen character of person i; a fresh one before the choice is made.
CharacterInfo Character(int person) {
    if (!GameManager::ins) return {};
    const auto& infos = GameManager::ins->PlayerCharacterInfo().characterInfos;
    return person < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(person)] : CharacterInfo{};
}

}  // namespace

void HumanController::OnStart() {
    Publish();
    caches = {};
    for (HumanItem* human : humans)
        if (human) human->Hide();
    engine::Log::Info("HumanController started");
}

void HumanController::SetUp() {
    for (int i = 0; i < static_cast<int>(humans.size()); ++i)
        if (humans[i]) humans[i]->humanType = Character(i).type;
}

int HumanController::LocalHour() const { return engine::Clock::Instance().LocalNow().tm_hour; }

bool HumanController::IsSnowToday() const { return GameManager::ins && GameManager::ins->IsSnowToday(); }

void HumanController::UpdatePosition() {
    isHasUpdate = false;
    if (!content) return;
    const int hour = LocalHour();
    const HumanPositionConfig& config = content->positionConfigs[static_cast<size_t>(GetConfig(hour))];
    SetUpHuman(config, kPlayer);
    const bool isAway = GameManager::ins && GameManager::ins->bentoConfig.isHuman2Leave;
    // Both limits are exclusive, so the partner is still at home in the two hours Config names.
    const bool isAtWork = hour > Config::MinTimeInHome && hour < Config::MaxTimeInHome;
    // Only the first update after the partner leaves counts as a move: isShow is false from then
    // on, so later ones leave isHasUpdate as the player's move set it.
    if (isAway || isAtWork) {
        // Not in the house: gone from wherever the partner was.
        if (caches[kPartner].isShow) isHasUpdate = true;
        caches[kPartner].isShow = false;
        HideHuman(kPartner);
    } else {
        SetUpHuman(config, kPartner);
    }
    // Comes after both caches are written, so a listener that asks CheckOnSofa gets the new
    // places.
    onPositionsChanged.Invoke();
}

void HumanController::UpdateHumanPosition(int person) {
    if (!content) return;
    SetUpHuman(content->positionConfigs[static_cast<size_t>(GetConfig(LocalHour()))], person);
}

void HumanController::SetUpHuman(const HumanPositionConfig& config, int person) {
    HumanItem* human = humans[static_cast<size_t>(person)];
    if (!human) return;
    // Copied by value, since the cache is overwritten before the two are compared.
    const HumanPositionData before = caches[static_cast<size_t>(person)];
    const HasItem hasItem = [this](AreaType area, int itemType) {
        IController* controller = areas[static_cast<size_t>(area)];
        return controller && controller->CheckHasItem(itemType);
    };
    const HumanPlace place = ChooseHumanPlace(config, hasItem, engine::Random::Instance());
    HumanPositionData now;
    if (!place.isPorch) {
        IController* area = areas[static_cast<size_t>(place.areaType)];
        if (const std::optional<int> variant = area->PutHumanPosition(*human, place.itemType, IsMain(person)))
            now = {true, true, place.areaType, place.itemType, *variant};
    }
    // Reached when the porch was drawn and also when the area returned no variant, so the porch
    // catches a person the furniture could not take.
    if (!now.isShow) {
        SetPositionOnPorch(person);
        // isOnItem false marks the porch; the area and item values are fillers that CheckOnSofa
        // ignores.
        now = {true, false, AreaType::Main, 0, 0};
    }
    caches[static_cast<size_t>(person)] = now;
    // Either person moving is reason enough for the flash.
    if (now.CheckHasUpdate(before)) isHasUpdate = true;
}

// Callers make sure beforehand that both content and the person's figure are there.
void HumanController::SetPositionOnPorch(int person) {
    HumanItem& human = *humans[static_cast<size_t>(person)];
    human.Object().SetParent(porchParent);
    human.Object().SetLocalPosition({0, 0});
    const Human pose = content->humanData.hien.GetHuman(IsMain(person));
    // Tested before the offset is taken off, or -100 would become an ordinary order of -118.
    if (pose.orderOverBaseLayer == Human::kNoSeat) {
        human.Hide();
        return;
    }
    ShowAs(human, pose, pose.orderOverBaseLayer - kPorchOrderOffset, IsSnowToday(), person);
}

void HumanController::ShowOnSeat(HumanItem& human, const Human& seat, int order, bool isWinter, bool isMain) const {
    if (seat.orderOverBaseLayer == Human::kNoSeat || !content) {
        human.Hide();
        return;
    }
    ShowAs(human, seat, order, isWinter, isMain ? kPlayer : kPartner);
}

void HumanController::ShowAs(HumanItem& human, const Human& pose, int order, bool isWinter, int person) const {
    const HumanInfo& info = human.humanType == HumanType::Male ? pose.male : pose.female;
    const auto& groups = content->Heads(human.humanType).heads;
    if (info.headGroupIndex < 0 || info.headGroupIndex >= static_cast<int>(groups.size())) {
        engine::Log::Error("HumanController: no head group " + std::to_string(info.headGroupIndex));
        human.Hide();
        return;
    }
    // Look and skin colour are read afresh at each showing, while the type stays as SetUp left it,
    // so a changed type needs SetUp again.
    const CharacterInfo who = Character(person);
    human.OnShow(info, order, isWinter, info.isHeadOverBody, groups[static_cast<size_t>(info.headGroupIndex)],
                 who.index, content->humanData.SkinColor(who.skinColorIndex));
}

void HumanController::UpdatePositionWithCache() {
    const AreaType current = GameManager::ins ? GameManager::ins->areaType : AreaType::Main;
    for (int person = 0; person < static_cast<int>(humans.size()); ++person) {
        HumanItem* human = humans[static_cast<size_t>(person)];
        const HumanPositionData& cache = caches[static_cast<size_t>(person)];
        if (!human || !content) continue;
        if (!cache.isShow) {
            human->Hide();
        } else if (!cache.isOnItem) {
            // The current area is not compared here, because the figure hangs under porchParent
            // and not under an area's furniture.
            SetPositionOnPorch(person);
        } else if (IController* area = areas[static_cast<size_t>(cache.areaType)]; area && cache.areaType == current) {
            // The cached variant is passed in, so the person returns to the same one instead of a
            // newly chosen one.
            area->PutHumanPosition(*human, cache.itemType, cache.itemIndex, IsMain(person));
        } else {
            human->Hide();
        }
    }
}

void HumanController::HideHuman(int person) {
    if (HumanItem* human = humans[static_cast<size_t>(person)]) human->Hide();
}

// Only people shown now are remembered, so a partner who is at work stays hidden when OnShowHuman
// runs. The caches are untouched, and the figures come back as they were last dressed.
void HumanController::HiddenHuman() {
    std::vector<HumanItem*> hidden;
    for (HumanItem* human : humans) {
        if (!human || !human->IsShown()) continue;
        human->Hide();
        hidden.push_back(human);
    }
    onShowHuman = [hidden] {
        for (HumanItem* human : hidden) human->Object().SetActive(true);
    };
}

void HumanController::OnShowHuman() {
    // Before the first HiddenHuman there is nothing to call, and an empty std::function would
    // throw.
    if (onShowHuman) onShowHuman();
}

bool HumanController::CheckOnSofa() const {
    for (const HumanPositionData& cache : caches)
        if (cache.isShow && cache.isOnItem && cache.areaType == AreaType::Main &&
            cache.itemType == static_cast<int>(LoungeItemType::Sofa))
            return true;
    return false;
}

}  // namespace catnook
