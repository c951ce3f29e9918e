#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class App;
class World;

// What a scene builder gets: the new scene's world to fill, and a way to
// split slow work into steps. The app runs one step a frame while the old
// scene keeps running (a loading screen there can read App::LoadProgress),
// then swaps the new scene in.
class SceneLoad {
public:
    SceneLoad(App& app, World& world, std::string name) : app_(app), world_(world), name_(std::move(name)) {}

    App& GetApp() const { return app_; }
    World& GetWorld() const { return world_; }
    const std::string& SceneName() const { return name_; }

    void AddStep(std::function<void()> step) { steps_.push_back(std::move(step)); }

    // --- for App
    std::vector<std::function<void()>>& Steps() { return steps_; }

private:
    App& app_;
    World& world_;
    std::string name_;
    std::vector<std::function<void()>> steps_;
};

}  // namespace engine
