#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/content/ContentReferences.h"
#include "game/common/Enums.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

struct BowlInfo;

// One entry of the owned-items list (pooled): a furniture variant, a
// pattern or a bowl. Tapping it takes the player to the item's area and
// starts placing it with the edit bar.
class UIMineItem : public engine::Behaviour {
public:
    static constexpr float kPatternIconSize = 150;

    engine::ui::Image* icon = nullptr;
    engine::ui::Text* itemName = nullptr;
    engine::ui::Button* btn = nullptr;

    // Furniture of `area` (lounge, garden, bedroom or rooftop).
    void OnShow(AreaType area, const SpriteName& sprite, const std::string& name, float scaleSizeInShop,
                int type, int index);
    void OnShow(const BowlInfo& bowlInfo, int bowlIndex);
    // A floor (revoType 0) or wall (1) pattern.
    void OnShow(const SpriteName& sprite, const std::string& patternName, int revoType, int revoIndex);

private:
    void SetIcon(const SpriteName& sprite);
    void OnClick(std::function<void()> steps);
};

}  // namespace catnook
