#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The more-hearts window: a rewarded video pays hearts, a few times a day.
class UIMoreLoves : public engine::Behaviour {
public:
    static constexpr int kVideoLove = 50;
    static constexpr int kMaxVideoInDay = 10;

    // Also set while the television's reward window is open.
    static bool isOnShow;

    engine::ui::Button* btnVideo = nullptr;
    engine::ui::Button* closeBtn = nullptr;

    // Binds btnVideo and closeBtn (ui/more_loves.json).
    void Bind(const WindowLayout& layout);

    ~UIMoreLoves() override;

    void OnShow();
    void OnClose();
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
