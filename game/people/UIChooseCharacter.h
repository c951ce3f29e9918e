#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/Enums.h"
#include "game/people/HumanData.h"
#include "game/save/CharacterInfo.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace catnook {

class LayoutTemplate;
class UIHumanSelectItem;

// The choice of the two people: for each a man's or a woman's look, a skin
// colour and a name. Shown on the first run and when the player pays to
// choose again. A tap on a person's card edits that person; the two may not
// share a look. Moving in needs a look and a name for both.
class UIChooseCharacter : public engine::Behaviour, public engine::SceneSingleton<UIChooseCharacter> {
public:
    static constexpr int kPeople = 2;

    // The window of `layout` (ui/choose_character.json), hidden, under
    // `parent`, with a button for every look and skin colour of `data`,
    // which must outlive it. Throws ContentError when the layout lacks a widget.
    static UIChooseCharacter& Create(engine::World& world, engine::GameObject* parent, const LayoutTemplate& layout,
                                     const HumanData& data);

    // Shows the window with nobody chosen yet; the first person is edited.
    void OnShow();
    // Person i (0 the player, 1 the partner) is edited.
    void ChangeSelect(int person);
    // The edited person takes a look, unless the other person has it.
    void OnSelectHuman(HumanType type, int index);
    // The edited person takes skin colour i.
    void ChangeSkinColor(int colorIndex);
    // The name field changed: takes the edited person's name and says
    // whether it can be taken.
    void CheckConfirm();
    // Saves both people and moves in. On the first run without the guided
    // tour the people are stored with the furnished house in one commit; with
    // the tour they are only kept in memory, and the partner's greeting
    // stores them with its gifts (a quit before it brings this choice back).
    void Confirm();
    bool IsShown() const;

    // --- the widgets (named in the layout)
    engine::ui::Button* femaleBtn = nullptr;  // the first person's card ("playerCard")
    engine::ui::Button* maleBtn = nullptr;    // the second person's card ("partnerCard")
    std::array<engine::ui::Image*, kPeople> cards{};
    std::array<engine::GameObject*, kPeople> selectMarks{};
    std::array<engine::ui::Image*, kPeople> images{};
    std::array<engine::ui::Image*, kPeople> skins{};
    std::array<engine::ui::Text*, kPeople> names{};
    std::vector<engine::ui::Button*> colorsBtn;
    std::vector<engine::GameObject*> colorMarks;
    engine::ui::InputField* characterName = nullptr;
    engine::ui::Text* nameMessage = nullptr;
    engine::ui::Button* confirmBtn = nullptr;
    std::vector<UIHumanSelectItem*> males;
    std::vector<UIHumanSelectItem*> females;
    // The cards' looks: a person still to choose / one who is done.
    engine::SpriteId sp = engine::kNoSprite;
    engine::SpriteId spCompletes = engine::kNoSprite;

    int curSelectIndex = 0;
    std::array<CharacterInfo, kPeople> infos{};
    const HumanData* humanData = nullptr;

    // Confirmed during the first run with the tutorial to come: the people
    // are hidden and the tutorial (which listens) takes over from here.
    engine::Event<> onTutorialStart;

private:
    UIHumanSelectItem* LookItem(HumanType type, int index) const;
    void RefreshLooks();
    void RefreshCards();
    void ShowPortrait(int person);
    static bool IsComplete(const CharacterInfo& info);
};

}  // namespace catnook
