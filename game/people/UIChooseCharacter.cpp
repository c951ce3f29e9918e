/*
 * Builds and runs the window where two people are given a look, a skin colour and a name. Create
 * fills it from the layout and ties its widgets to the handlers, and OnShow clears the earlier
 * choice. Both people share one name field and one set of look and colour buttons, so
 * curSelectIndex decides whose entry in infos a tap or a typed letter changes. The handlers write
 * to that entry first and then redraw marks, portraits and cards from infos. Confirm tests both
 * entries again and passes them to GameManager by one of three routes, chosen by the tutorial
 * flags.
 */
#include "game/people/UIChooseCharacter.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/people/CharacterName.h"
#include "game/people/HumanController.h"
#include "game/people/UIHumanSelectItem.h"
#include "game/save/PlayerCharacterInfo.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/layout/LayoutTemplate.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {
namespace {

constexpr const char* kCardSprite = "ui/people/card";
constexpr const char* kCardCompleteSprite = "ui/people/card_complete";

engine::SpriteId SpriteOf(engine::World& world, const std::string& name) { return world.Sprites().Find(name); }

// The name as far as it fits the card's label, cut with "..." past that, so
// a long one typed does not run across the screen.
std::string FittedOn(const engine::ui::Text& label, const std::string& name) {
    const engine::ui::Canvas& canvas = label.GetWorld().Canvas();
    const float room = label.Object().Rect()->LocalRect().w;
    const auto width = [&](const std::string& text) { return canvas.MeasureText(text, label.Font(), label.FontSize()); };
    if (width(name) <= room) return name;
    // Measured with the dots included, and cut by whole UTF-8 characters so that no letter is
    // split in the middle of its bytes. If even the dots are too wide, the loop stops at an empty
    // string and the label gets "..." alone.
    std::string cut = name;
    while (!cut.empty() && width(cut + "...") > room) cut.erase(engine::utf8::PreviousCharacter(cut, cut.size()));
    return cut + "...";
}

}  // namespace

UIChooseCharacter& UIChooseCharacter::Create(engine::World& world, engine::GameObject* parent,
                                             const LayoutTemplate& layout, const HumanData& data) {
    const WindowLayout window = layout.Instantiate(world, parent);
    window.Root().SetActive(false);
    auto* choose = window.Root().AddComponent<UIChooseCharacter>();
    choose->humanData = &data;
    choose->femaleBtn = &window.Bind<engine::ui::Button>("playerCard");
    choose->maleBtn = &window.Bind<engine::ui::Button>("partnerCard");
    const std::array<const char*, kPeople> prefixes = {"player", "partner"};
    for (int i = 0; i < kPeople; ++i) {
        const std::string p = prefixes[static_cast<size_t>(i)];
        choose->cards[static_cast<size_t>(i)] = &window.Bind<engine::ui::Image>(p + "Card");
        choose->selectMarks[static_cast<size_t>(i)] = &window.BindObject(p + "Selected");
        choose->images[static_cast<size_t>(i)] = &window.Bind<engine::ui::Image>(p + "Image");
        choose->skins[static_cast<size_t>(i)] = &window.Bind<engine::ui::Image>(p + "Skin");
        choose->names[static_cast<size_t>(i)] = &window.Bind<engine::ui::Text>(p + "Name");
    }
    choose->characterName = &window.Bind<engine::ui::InputField>("characterName");
    choose->nameMessage = &window.Bind<engine::ui::Text>("nameMessageTxt");
    choose->confirmBtn = &window.Bind<engine::ui::Button>("moveInBtn");
    choose->sp = SpriteOf(world, kCardSprite);
    choose->spCompletes = SpriteOf(world, kCardCompleteSprite);

    // One button per look of each kind, and per skin colour.
    const LayoutTemplate look = layout.Part("look");
    // Fills one row with the looks of one kind. The loop index k is both the look's place in
    // data.Looks(type) and its place in the males or females list; LookItem and ShowPortrait rely
    // on the two being the same, so the buttons must be added in order with none left out.
    auto addLooks = [&](const char* row, const char* name, HumanType type, std::vector<UIHumanSelectItem*>& into) {
        engine::GameObject& parentRow = window.BindObject(row);
        const auto& avatars = data.Looks(type);
        for (int k = 0; k < static_cast<int>(avatars.size()); ++k) {
            const WindowLayout entry = look.Instantiate(world, &parentRow);
            entry.Root().SetName(name);
            UIHumanSelectItem& item = UIHumanSelectItem::Bind(entry, *choose, type, k);
            item.iconIm->SetSprite(avatars[static_cast<size_t>(k)].icon);
            item.skinIm->SetSprite(avatars[static_cast<size_t>(k)].skin);
            into.push_back(&item);
        }
    };
    addLooks("males", "maleLook", HumanType::Male, choose->males);
    addLooks("females", "femaleLook", HumanType::Female, choose->females);

    const LayoutTemplate colour = layout.Part("color");
    engine::GameObject& colours = window.BindObject("colorsBtn");
    for (int k = 0; k < static_cast<int>(data.skinColors.size()); ++k) {
        const WindowLayout entry = colour.Instantiate(world, &colours);
        entry.Root().SetName("colorBtn");
        entry.Root().GetComponent<engine::ui::Image>()->SetColor(data.skinColors[static_cast<size_t>(k)]);
        auto* button = entry.Root().GetComponent<engine::ui::Button>();
        // k is captured by value because the tap comes long after the loop has ended; a reference
        // would dangle.
        button->AddListener([choose, k] { choose->ChangeSkinColor(k); });
        choose->colorsBtn.push_back(button);
        choose->colorMarks.push_back(&entry.BindObject("colorMark"));
    }

    choose->femaleBtn->AddListener([choose] { choose->ChangeSelect(0); });
    choose->maleBtn->AddListener([choose] { choose->ChangeSelect(1); });
    choose->characterName->OnValueChanged().AddListener([choose](const std::string&) { choose->CheckConfirm(); });
    choose->confirmBtn->AddListener([choose] { choose->Confirm(); });
    choose->Publish();
    return *choose;
}

bool UIChooseCharacter::IsShown() const { return Object().ActiveSelf(); }

void UIChooseCharacter::OnShow() {
    Object().SetActive(true);
    const engine::Color first = humanData->SkinColor(0);
    for (int i = 0; i < kPeople; ++i) {
        images[static_cast<size_t>(i)]->Object().SetActive(false);
        skins[static_cast<size_t>(i)]->Object().SetActive(false);
        skins[static_cast<size_t>(i)]->SetColor(first);
        // Index -1 stands for no look: LookItem gives null for it, IsComplete fails, and it
        // matches no button, since their indices start at 0.
        infos[static_cast<size_t>(i)] = CharacterInfo{"", HumanType::Female, -1, 0};
    }
    // The buttons are reset along with infos, because OnSelectHuman takes the skin colour from the
    // button; a tint left from an earlier showing would pass to the new choice.
    for (auto* list : {&males, &females})
        for (UIHumanSelectItem* item : *list) item->ChangeColor(first, 0);
    curSelectIndex = 0;
    characterName->SetText("");
    nameMessage->SetText("");
    confirmBtn->SetInteractable(false);
    RefreshLooks();
    RefreshCards();
}

void UIChooseCharacter::ChangeSelect(int person) {
    // Keeps curSelectIndex at 0 or 1, which 1 - curSelectIndex needs in order to reach the other
    // person.
    if (person < 0 || person >= kPeople) return;
    // Moved before the text is set: the field's change handler, CheckConfirm, writes to the entry
    // at curSelectIndex, so with the old index this person's name could land on the other one.
    curSelectIndex = person;
    characterName->SetText(infos[static_cast<size_t>(person)].playerName);
    // Cleared after the text, so that a message CheckConfirm may have written for the restored
    // name does not stay on show.
    nameMessage->SetText("");
    RefreshCards();
}

UIHumanSelectItem* UIChooseCharacter::LookItem(HumanType type, int index) const {
    const auto& list = type == HumanType::Male ? males : females;
    // Null for -1 or an index past the list, which callers read as "no such look".
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

void UIChooseCharacter::OnSelectHuman(HumanType type, int index) {
    UIHumanSelectItem* item = LookItem(type, index);
    if (!item) return;
    // With two people, 1 - curSelectIndex is the other one: 0 gives 1 and 1 gives 0.
    const CharacterInfo& other = infos[static_cast<size_t>(1 - curSelectIndex)];
    // The two people never share a look.
    if (other.index == index && other.type == type) return;
    CharacterInfo& info = infos[static_cast<size_t>(curSelectIndex)];
    info.type = type;
    info.index = index;
    // The person takes the colour the button is showing, even over one picked earlier. If colour 2
    // was picked before any look, the free buttons were tinted to 2 and the tap keeps it; a button
    // last tinted to 1 gives 1.
    info.skinColorIndex = item->colorIndex;
    ShowPortrait(curSelectIndex);
    RefreshLooks();
    // A look can be the last thing missing, so the confirm button and the cards are worked out
    // again here, not just when the name changes.
    CheckConfirm();
}

void UIChooseCharacter::ChangeSkinColor(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(humanData->skinColors.size())) return;
    const engine::Color colour = humanData->SkinColor(colorIndex);
    CharacterInfo& info = infos[static_cast<size_t>(curSelectIndex)];
    const CharacterInfo& other = infos[static_cast<size_t>(1 - curSelectIndex)];
    // Stored before the look is searched for, so the colour mark follows the tap even while no
    // look is chosen.
    info.skinColorIndex = colorIndex;
    // With a look chosen, that button alone is tinted and the others keep their colours. The
    // button has to follow the person's colour, or tapping the same look again would bring the old
    // one back.
    if (UIHumanSelectItem* item = LookItem(info.type, info.index)) {
        item->ChangeColor(colour, colorIndex);
        ShowPortrait(curSelectIndex);
    } else {
        // Nothing chosen yet: the free looks show the colour they would take.
        for (auto* list : {&males, &females})
            for (UIHumanSelectItem* look : *list)
                if (!(look->type == other.type && look->index == other.index)) look->ChangeColor(colour, colorIndex);
    }
    RefreshLooks();
}

void UIChooseCharacter::ShowPortrait(int person) {
    const CharacterInfo& info = infos[static_cast<size_t>(person)];
    const Avatar* avatar = humanData->Look(info.type, info.index);
    engine::ui::Image* image = images[static_cast<size_t>(person)];
    engine::ui::Image* skin = skins[static_cast<size_t>(person)];
    // Without a look both layers are hidden and the sprites are left alone; OnShow does the same
    // for a fresh start.
    image->Object().SetActive(avatar != nullptr);
    skin->Object().SetActive(avatar != nullptr);
    if (!avatar) return;
    image->SetSprite(avatar->icon);
    skin->SetSprite(avatar->skin);
    // The tint goes on the skin layer alone, leaving the icon in its own colours.
    skin->SetColor(humanData->SkinColor(info.skinColorIndex));
}

void UIChooseCharacter::RefreshLooks() {
    for (auto* list : {&males, &females})
        for (UIHumanSelectItem* item : *list) {
            bool taken = false;
            // Type and index are compared together, because both rows count from 0: look 2 of the
            // men is not look 2 of the women.
            for (const CharacterInfo& info : infos) taken = taken || (info.type == item->type && info.index == item->index);
            item->SetSelected(taken);
        }
    // The colour marks belong to the edited person, so they must be redrawn whenever
    // curSelectIndex changes; RefreshCards does that through this method.
    const int colour = infos[static_cast<size_t>(curSelectIndex)].skinColorIndex;
    for (int k = 0; k < static_cast<int>(colorMarks.size()); ++k) colorMarks[static_cast<size_t>(k)]->SetActive(k == colour);
}

bool UIChooseCharacter::IsComplete(const CharacterInfo& info) {
    return info.index >= 0 && CharacterName::Check(info.playerName).IsValid();
}

void UIChooseCharacter::RefreshCards() {
    for (int i = 0; i < kPeople; ++i) {
        const CharacterInfo& info = infos[static_cast<size_t>(i)];
        cards[static_cast<size_t>(i)]->SetSprite(IsComplete(info) ? spCompletes : sp);
        selectMarks[static_cast<size_t>(i)]->SetActive(i == curSelectIndex);
        engine::ui::Text& label = *names[static_cast<size_t>(i)];
        // Shows the name as Check returns it, which is also what Confirm stores, while infos keeps
        // the text as typed.
        label.SetText(FittedOn(label, CharacterName::Check(info.playerName).name));
    }
    RefreshLooks();
}

void UIChooseCharacter::CheckConfirm() {
    const std::string& typed = characterName->GetText();
    // Kept even when the name is not valid, so that switching to the other person and back
    // restores exactly what was typed.
    infos[static_cast<size_t>(curSelectIndex)].playerName = typed;
    nameMessage->SetText(CharacterName::Check(typed).message);
    // Both people count, so spoiling one name disables the button although the other person is
    // done.
    confirmBtn->SetInteractable(IsComplete(infos[0]) && IsComplete(infos[1]));
    RefreshCards();
}

void UIChooseCharacter::Confirm() {
    // Repeats the button's condition, so a direct call cannot store an unfinished person either.
    if (!IsComplete(infos[0]) || !IsComplete(infos[1])) return;
    GameManager* game = GameManager::ins;
    if (!game) return;
    PlayerCharacterInfo chosen;
    // Copied by value on purpose: the checked name goes into the copy and infos keeps the typed
    // one. The order is kept, person 0 first.
    for (CharacterInfo info : infos) {
        info.playerName = CharacterName::Check(info.playerName).name;
        chosen.characterInfos.push_back(info);
    }
    HumanController* people = HumanController::ins;
    if (game->IsOnTutorial && !game->isSkipTutorial) {
        // Kept in memory only: the greeting's accept stores them with the
        // house, so a quit before it brings this choice back.
        game->state().playerCharacterInfo = std::move(chosen);
        if (people) people->HiddenHuman();
        // This route returns with the window still active and without seating anyone; what follows
        // is up to the event's listeners.
        onTutorialStart.Invoke();
        return;
    }
    Object().SetActive(false);
    if (UI::ins && UI::ins->general) UI::ins->general->Object().SetActive(true);
    if (game->IsOnTutorial) {
        // The first run ends here, without the guided tour.
        game->MoveIn(std::move(chosen), 0);
        game->IsOnTutorial = false;
    } else {
        // Outside the first run just the people are replaced; MoveIn is not called.
        game->PlayerCharacterInfo(std::move(chosen));
    }
    if (people) people->SetUp();
    // Seated once the lounge is open, so that they find its furniture.
    const auto seat = [] {
        // Looked up again instead of using the pointer above, because PlayFlash receives this as a
        // callback and the controller may have changed by the time it runs.
        if (HumanController::ins) HumanController::ins->UpdatePosition();
    };
    if (UI::ins) {
        UI::ins->PlayFlash(AreaType::Main, seat);
    } else {
        // Without the UI there is no flash to wait for, so the lounge is opened directly and the
        // seating follows at once, in the same order.
        game->SetController(AreaType::Main);
        seat();
    }
}

}  // namespace catnook
