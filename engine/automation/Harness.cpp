/*
 * Gives a test its own App, with no window or an off-screen one, and an Automation to drive it
 * through scenes.
 */
#include "engine/automation/Harness.h"

#include "engine/render/SpriteFolder.h"
#include "engine/time/Clock.h"

namespace engine {

// Relies on the members' declaration order: sprites_ exists before app_ takes it, and app_ before
// automation_ refers to it.
Harness::Harness(Pixels pixels, int width, int height)
    : app_(std::make_unique<App>(pixels == Pixels::None ? DisplayMode::None : DisplayMode::Offscreen, sprites_,
                                 std::vector<std::filesystem::path>{}, width, height)),
      automation_(*app_) {}

Harness::~Harness() {
    // Destroyed explicitly, so the clock is reset only after the app is gone.
    app_.reset();
    Clock::Instance().Reset();  // the next test starts with the system clock
}

void Harness::LoadArt(const std::filesystem::path& artDir) { LoadSpriteFolder(sprites_, artDir); }

World& Harness::GetWorld() {
    World* world = app_->CurrentWorld();
    if (!world) throw AutomationError("no scene is loaded");
    return *world;
}

World& Harness::Load(const std::string& name) {
    app_->LoadScene(name);
    while (app_->Loading()) automation_.Frames(1);
    automation_.Frames(1);
    return GetWorld();
}

GameObject* Harness::Find(const std::string& name) {
    const auto found = GetWorld().FindAllActive(name);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
