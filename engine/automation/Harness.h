#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/automation/Automation.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

// A whole app for a test: no window (the null renderer) or, when pictures
// are wanted, an off-screen window. Register scenes, load one, then drive it
// with the automation's operations and read the world.
class Harness {
public:
    enum class Pixels { None, Offscreen };

    explicit Harness(Pixels pixels = Pixels::None, int width = 1280, int height = 720);
    ~Harness();

    SpriteLibrary& Sprites() { return sprites_; }
    // Registers every sprite under an art folder (see LoadSpriteFolder).
    void LoadArt(const std::filesystem::path& artDir);

    App& GetApp() { return *app_; }
    Automation& Do() { return automation_; }
    World& GetWorld();

    void AddScene(std::string name, App::SceneBuilder builder) { app_->RegisterScene(std::move(name), std::move(builder)); }
    // Loads a scene and lets it run its first frame (Start and the first Update).
    World& Load(const std::string& name);

    // Shorthands for the automation's operations.
    void Tap(const std::string& name, int k = 0) { automation_.Tap(name, k); }
    void TapWorld(Vec2 world) { automation_.TapWorld(world); }
    void Advance(double seconds) { automation_.Advance(seconds); }
    void Type(const std::string& text) { automation_.Type(text); }
    void PressKey(Key key) { automation_.PressKey(key); }
    void Frames(int count) { automation_.Frames(count); }
    // The first active object with this name, or nullptr.
    GameObject* Find(const std::string& name);

private:
    SpriteLibrary sprites_;
    std::unique_ptr<App> app_;
    Automation automation_;
};

}  // namespace engine
