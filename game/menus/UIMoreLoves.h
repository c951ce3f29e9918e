#pragma once

#include "engine/scene/SceneSingleton.h"
#include "game/ui/IWindow.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The more-hearts window: a rewarded video pays hearts, a few times a day.
// Published in `ins` from when it is made. Its isOnShow is also set while
// the television's reward window is open.
class UIMoreLoves : public IWindow, public engine::SceneSingleton<UIMoreLoves> {
public:
    static constexpr int kVideoLove = 50;
    static constexpr int kMaxVideoInDay = 10;

    engine::ui::Button* btnVideo = nullptr;
    engine::ui::Button* closeBtn = nullptr;

    UIMoreLoves() { Publish(); }

    // Binds btnVideo and closeBtn (ui/more_loves.json).
    void Bind(const WindowLayout& layout);

    void OnShow() override;
    void OnClose() override;
    // A video was watched to the end: the hearts and one more video of the day.
    void OnVideoReward();

protected:
    void Awake() override;

private:
    void ShowVideo();
    // The video button works while today's videos are not used up.
    void UpdateVideoButton();
};

}  // namespace catnook
