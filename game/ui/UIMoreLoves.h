#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// Stand-in for the more-hearts window: it opens, blocks the house and closes.
// The rewarded-video button comes with the ads facade.
class UIMoreLoves : public engine::Behaviour {
public:
    // Also set while the television's reward window is open.
    static bool isOnShow;

    engine::ui::Button* closeBtn = nullptr;

    // Binds closeBtn (ui/more_loves.json).
    void Bind(const WindowLayout& layout);

    ~UIMoreLoves() override;

    void OnShow();
    void OnClose();

protected:
    void Awake() override;
};

}  // namespace catnook
