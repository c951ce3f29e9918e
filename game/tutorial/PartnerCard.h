#pragma once

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

struct HumanData;

// The widgets that draw one of the two people: name, avatar and skin.
struct PersonWidgets {
    engine::ui::Text* name = nullptr;
    engine::ui::Image* avt = nullptr;
    engine::ui::Image* skin = nullptr;
};

// Draws person `person` (0 the player, 1 the partner) of the chosen
// characters: the name, the look's avatar and its skin tinted with the
// person's skin colour. Nothing is drawn for a person not chosen.
void ShowPerson(const HumanData& people, int person, const PersonWidgets& widgets);

}  // namespace catnook
