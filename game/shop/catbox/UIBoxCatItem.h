#pragma once

#include <array>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "game/pets/CatData.h"
#include "game/ui/PaymentGuard.h"

namespace engine {
struct RigData;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class RigPortrait;
class WindowLayout;

// One cat of the cat-box shop (a pooled list entry). A cat the player does
// not keep is sold as a closed "Random CatBox"; a cat of the house shows its
// name and its figure instead.
class UIBoxCatItem : public engine::Behaviour {
public:
    static constexpr const char* kBoxName = "Random CatBox";

    engine::ui::Image* frame = nullptr;
    engine::ui::Text* itemName = nullptr;
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Text* costTxt = nullptr;
    RigPortrait* graphic = nullptr;
    CatInfo info;
    // [0] the frame of a box, [1] the frame of a cat of the house.
    std::array<engine::SpriteId, 2> sps{engine::kNoSprite, engine::kNoSprite};
    // The figure shows and fades out when the shop closes.
    bool isFade = false;

    // Binds frame, itemName, buyBtn, costTxt and graphic to the entry's
    // widgets of those names; the portrait wears skins of `rig`.
    static void Bind(const WindowLayout& entry, UIBoxCatItem& item, const engine::RigData& rig);

    void OnShow(const CatInfo& catInfo);
    // 500 hearts for the box; the cat joins the house and the box opens.
    void BuyCat();
    // A house cat has this index (the strays do not count).
    static bool CheckHasCat(int index);
    // Fades the figure out, when it shows.
    void FadeBox();

protected:
    void Awake() override;

private:
    void ShowOwned();
    // One purchase per showing of the box.
    PaymentGuard payment_;
};

}  // namespace catnook
