#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Collider.h"

namespace catnook {

// Runs an action when the pointer goes down on its collider, when that
// collider is the frontmost one under the pointer (cats and wild cats use it).
class ListenerItem : public engine::Behaviour {
public:
    explicit ListenerItem(const engine::Input& input) : input_(input) {}

    void SetUpAction(std::function<void()> action) { onClick = std::move(action); }
    void ClearAction() { onClick = nullptr; }
    void ShowCol();
    void HideCol();

    engine::Collider* col = nullptr;
    std::function<void()> onClick;

protected:
    void Update() override;

private:
    const engine::Input& input_;
};

}  // namespace catnook
