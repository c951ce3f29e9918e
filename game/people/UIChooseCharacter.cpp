#include "game/people/UIChooseCharacter.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::ui::Anchor;

constexpr engine::Color kTextColour = engine::Color::Hex(0x6E4B3A);
constexpr float kWindowBorder = 40;
constexpr float kButtonBorderX = 28;
constexpr float kButtonBorderY = 24;

engine::ui::Image* Picture(engine::World& world, GameObject* o, std::string_view sprite) {
    const engine::SpriteId id = world.Sprites().Find(sprite);
    if (id == engine::kNoSprite) throw std::runtime_error("character choice: no sprite \"" + std::string(sprite) + "\"");
    return o->AddComponent<engine::ui::Image>(id);
}

GameObject* Node(engine::World& world, std::string name, GameObject* parent, engine::Vec2 size, engine::Vec2 position) {
    GameObject* o = world.CreateUiObject(std::move(name), parent);
    o->Rect()->SetAnchors(Anchor::Center, true);
    o->Rect()->SetSize(size);
    o->SetLocalPosition(position);
    return o;
}

void Label(GameObject* o, std::string text, float size) {
    auto* label = o->AddComponent<engine::ui::Text>(std::move(text));
    label->SetFontSize(size);
    label->SetColor(kTextColour);
    label->SetRaycastTarget(false);
}

}  // namespace

UIChooseCharacter& UIChooseCharacter::Create(engine::World& world, GameObject* parent) {
    GameObject* window = Node(world, "chooseCharacter", parent, {720, 440}, {0, 0});
    window->SetActive(false);
    Picture(world, window, "ui/window/frame")->SetSliceBorders(kWindowBorder, kWindowBorder, kWindowBorder, kWindowBorder);
    Label(Node(world, "titleTxt", window, {620, 80}, {0, 110}), "Welcome to your new home!", 40);
    Label(Node(world, "noteTxt", window, {620, 80}, {0, 20}), "Choosing who lives here comes soon", 30);

    GameObject* buttonObject = Node(world, "chooseCharacterBtn", window, {280, 84}, {0, -110});
    Picture(world, buttonObject, "ui/buttons/button_mint_normal")
        ->SetSliceBorders(kButtonBorderX, kButtonBorderY, kButtonBorderX, kButtonBorderY);
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    GameObject* text = world.CreateUiObject("chooseCharacterBtnLabel", buttonObject);
    text->Rect()->SetAnchors(Anchor::Stretch, true);
    text->Rect()->SetOffsets(0, 0, 0, 0);
    Label(text, "Move in", 34);

    auto* choose = window->AddComponent<UIChooseCharacter>();
    choose->chooseCharacterBtn = button;
    return *choose;
}

PlayerCharacterInfo UIChooseCharacter::FixedCharacters() {
    PlayerCharacterInfo info;
    info.characterInfos = {{"Mai", HumanType::Female, 0, 0}, {"Tom", HumanType::Male, 0, 1}};
    return info;
}

void UIChooseCharacter::Awake() {
    chooseCharacterBtn->AddListener([this] { OnChoose(); });
}

void UIChooseCharacter::OnShow() { Object().SetActive(true); }

void UIChooseCharacter::OnChoose() {
    GameManager* game = GameManager::ins;
    Object().SetActive(false);
    if (!game) return;
    game->PlayerCharacterInfo(FixedCharacters());
    // The first run ends here: no tutorial.
    game->AddOnFirst();
    game->AddFirstCat();
    game->IsOnTutorial = false;
    if (UI::ins && UI::ins->general) UI::ins->general->Object().SetActive(true);
    game->SetController(AreaType::Main);
}

}  // namespace catnook
