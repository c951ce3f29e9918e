/*
 * Fills whichever widgets it is given with a chosen person's name and look, and leaves them as
 * they were when there is no game manager or the index is out of range.
 */
#include "game/tutorial/PartnerCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/people/HumanData.h"

namespace catnook {

void ShowPerson(const HumanData& people, int person, const PersonWidgets& widgets) {
    if (!GameManager::ins) return;
    const auto& chosen = GameManager::ins->PlayerCharacterInfo().characterInfos;
    if (person < 0 || person >= static_cast<int>(chosen.size())) return;
    const CharacterInfo& info = chosen[static_cast<size_t>(person)];
    if (widgets.name) widgets.name->SetText(info.playerName);
    const Avatar* look = people.Look(info.type, info.index);
    // The name is already set by now, so a person without a known look still gets it, while both
    // pictures stay unchanged.
    if (!look) return;
    if (widgets.avt) widgets.avt->SetSprite(look->icon);
    if (widgets.skin) {
        widgets.skin->SetSprite(look->skin);
        widgets.skin->SetColor(people.SkinColor(info.skinColorIndex));
    }
}

}  // namespace catnook
