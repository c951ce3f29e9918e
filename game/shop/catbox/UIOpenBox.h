#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace catnook {

class BoxAnimation;

// The box a bought cat comes in, over the whole screen: it drops in, waits
// a moment wobbling, bursts open and then runs the action it was shown with
// (the cat's introduction). The heart counter's button stays away meanwhile.
class UIOpenBox : public engine::Behaviour {
public:
    static constexpr const char* loopAnim = "BoxIdle";
    static constexpr const char* open = "OpenBoxClose";

    std::function<void()> a;
    BoxAnimation* anim = nullptr;

    void OnShow(std::function<void()> action);
    // The animation's events, in the order it sends them.
    void OnComplete();
    void OnComplete1();
    void OnComplete2();

protected:
    void Awake() override;
};

}  // namespace catnook
