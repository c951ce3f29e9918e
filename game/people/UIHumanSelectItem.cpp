/*
 * Ties one look button to the choice window: a tap is passed on with the look's type and index,
 * and the window calls back to set its tint and mark.
 */
#include "game/people/UIHumanSelectItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/people/UIChooseCharacter.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

UIHumanSelectItem& UIHumanSelectItem::Bind(const WindowLayout& layout, UIChooseCharacter& owner, HumanType type,
                                           int index) {
    auto* item = layout.Root().AddComponent<UIHumanSelectItem>();
    item->btn = layout.Root().GetComponent<engine::ui::Button>();
    item->iconIm = &layout.Bind<engine::ui::Image>("lookIcon");
    item->skinIm = &layout.Bind<engine::ui::Image>("lookSkin");
    item->selectGo = &layout.BindObject("selectGo");
    item->type = type;
    item->index = index;
    // type and index are copied, but owner is held by reference, so the window must outlive this
    // button's listener.
    item->btn->AddListener([&owner, type, index] { owner.OnSelectHuman(type, index); });
    return *item;
}

void UIHumanSelectItem::ChangeColor(engine::Color colour, int colorIndexValue) {
    // Tint and index change together, since OnSelectHuman later reads colorIndex as the colour on
    // show.
    skinIm->SetColor(colour);
    colorIndex = colorIndexValue;
}

void UIHumanSelectItem::SetSelected(bool selected) { selectGo->SetActive(selected); }

}  // namespace catnook
