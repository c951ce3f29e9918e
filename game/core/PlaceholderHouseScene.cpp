/*
 * Builds a small playable house by hand: two areas of sprites, a message and a button on the
 * canvas, then the game's interface over them. Taps take two paths to the same bounce: the
 * button's listener handles its own clicks, and a per-frame behaviour handles releases that no
 * control took. Both write to the one message text. The interface comes last, since its controller
 * hook switches the two area objects made earlier.
 */
#include "game/core/PlaceholderHouseScene.h"

#include <string>

#include "engine/app/App.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/InterfaceBuilder.h"
#include "game/ui/UIGeneral.h"

namespace catnook {
namespace {

using namespace engine;

constexpr Color kTextColour = Color::Hex(0x6E4B3A);

void Bounce(World& world, GameObject* cat) {
    // Stopping the running tween and restoring scale 1 come first. A second tap in mid-bounce
    // would otherwise start from a squashed scale, and the yoyo would return to that instead of 1.
    // The two loops of 0.12 s go out and back, 0.24 s in all.
    world.Tweens().KillTarget(cat);
    cat->SetLocalScale(1.0f);
    world.Tweens().Scale(cat, Vec2{1.12f, 0.9f}, 0.12f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}

// Released taps that no control took go to the house, as the game's tap handler will do.
class HouseTaps : public Behaviour {
public:
    // Both references are kept, not copied, so the input and the message must outlive this
    // component.
    HouseTaps(const Input& input, ui::Text& message) : input_(input), message_(message) {}

protected:
    void Update() override {
        World& world = Object().GetWorld();
        const PointerState& pointer = input_.Pointer();
        // A selected object on the canvas means a control took this tap, so the house ignores it.
        if (!pointer.released || world.Canvas().SelectedObject()) return;
        for (Collider* hit : world.QueryPoint(world.Camera().ScreenToWorld(pointer.position))) {
            // Colliders are told apart by object name, so renaming the cat object below would
            // silence its taps.
            if (hit->Object().Name() != "Cat") continue;
            message_.SetText("Meow!");
            Bounce(world, &hit->Object());
            // Stopping at the first cat hit gives one bounce per tap.
            return;
        }
    }

private:
    const Input& input_;
    ui::Text& message_;
};

}  // namespace

void BuildPlaceholderHouse(SceneLoad& load, const WindowLayouts& layouts) {
    World& world = load.GetWorld();

    GameObject* lounge = world.CreateObject("Lounge");
    GameObject* foodFloor = world.CreateObject("FoodFloor");
    // The food floor starts hidden, matching the Main area opened at the end.
    foodFloor->SetActive(false);
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        GameObject* bowl = world.CreateObject("Bowl", foodFloor);
        bowl->AddComponent<SpriteRenderer>()->SetSprite("foodfloor/bowls/bowl_0");
        bowl->SetLocalPosition({x, -1.5f});
    }

    GameObject* rug = world.CreateObject("Rug", lounge);
    rug->AddComponent<SpriteRenderer>()->SetSprite("placeholder/rug");
    rug->SetLocalPosition({0, -1.7f});

    GameObject* cat = world.CreateObject("Cat", lounge);
    auto* catSprite = cat->AddComponent<SpriteRenderer>();
    catSprite->SetSprite("placeholder/cat");
    // The collider copies the sprite's size, so the sprite has to be set before this line.
    cat->AddComponent<BoxCollider>(catSprite->Size());
    cat->SetLocalPosition({0, -1.0f});
    cat->SetSortingOrder(1);

    GameObject* messageObject = world.CreateUiObject("messageTxt");
    messageObject->Rect()->SetAnchors(ui::Anchor::Top, true);
    messageObject->Rect()->SetSize({900, 80});
    messageObject->SetLocalPosition({0, -60});
    auto* message = messageObject->AddComponent<ui::Text>("Welcome home");
    message->SetFontSize(44);
    message->SetColor(kTextColour);
    // The message is 900 wide, and as a raycast target it would take taps meant for the house
    // beneath it.
    message->SetRaycastTarget(false);

    GameObject* button = world.CreateUiObject("petBtn");
    button->Rect()->SetAnchors(ui::Anchor::Bottom, true);
    button->Rect()->SetSize({280, 84});
    button->SetLocalPosition({0, 50});
    auto* background = button->AddComponent<ui::Image>();
    background->SetSprite("placeholder/button");
    background->SetSliceBorders(28, 28, 28, 28);
    GameObject* label = world.CreateUiObject("petBtnLabel", button);
    label->Rect()->SetAnchors(ui::Anchor::Stretch);
    label->Rect()->SetOffsets(0, 6, 0, 0);
    auto* labelText = label->AddComponent<ui::Text>("Pet the cat");
    labelText->SetFontSize(32);
    labelText->SetColor(kTextColour);
    // The label lies over the button and must let taps through to it.
    labelText->SetRaycastTarget(false);

    // The listener runs long after this function returns, so the count lives on the heap and the
    // listener's copy of the pointer keeps it alive.
    auto pets = std::make_shared<int>(0);
    button->AddComponent<ui::Button>()->AddListener([&world, message, cat, pets] {
        ++*pets;
        message->SetText("Purr... petted " + std::to_string(*pets) + (*pets == 1 ? " time" : " times"));
        Bounce(world, cat);
    });

    world.CreateObject("HouseTaps")->AddComponent<HouseTaps>(load.GetApp().GetInput(), *message);

    // The interface over it; its flash switches between the two areas.
    UI::Hooks hooks;
    hooks.setController = [lounge, foodFloor](AreaType area) {
        lounge->SetActive(area == AreaType::Main);
        foodFloor->SetActive(area == AreaType::FoodFloor);
    };
    UI& ui = BuildInterface(world, layouts, std::move(hooks));
    // The interface starts under its cover, which the next call fades, and only then is the Main
    // area opened.
    ui.OnStart(AreaType::Main);
    ui.FadeOnStart();  // nothing to load here
    ui.general->Object().SetActive(true);
    ui.Open(AreaType::Main);
}

}  // namespace catnook
