#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/automation/Harness.h"
#include "engine/core/Random.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "game/scene/CheckedContent.h"
#include "game/core/GameManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneSystems.h"
#include "game/pets/CatPoses.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace testing_support {

// The scene's systems behind a manager that a game scene built: its
// controllers, interface and loop, by their own types.
inline catnook::GameSceneSystems& Systems(catnook::GameManager& game) {
    return dynamic_cast<catnook::GameSceneSystems&>(*game.scene);
}

// The whole game scene "Main" as the binary builds it, headless: the real
// content and art, a temporary data folder, "now" pinned and the random
// generator seeded. Start builds the scene and runs its first frame; then
// drive it through harness() (Advance, Frames, Tap, TapWorld) and read it
// through game(). Restart is a new process on the same data folder;
// LeaveScene and LoadAgain tear the scene down and load it again in the
// same app, as the log-in does.
class GameSceneHarness {
public:
    explicit GameSceneHarness(std::string userName = "") : userName_(std::move(userName)) {}
    // The window's size in pixels for the next Start (1280 x 720 unless set).
    void ScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Draw with the off-screen OpenGL renderer from the next Start, not the null one.
    void Pixels(engine::Harness::Pixels pixels) { pixels_ = pixels; }
    // The developer's keys (--dev-keys) from the next Start.
    void DeveloperKeys(bool on) { developerKeys_ = on; }
    // The moment "now" is pinned to at the next Start (FixedNow unless set):
    // a start after an absence.
    void StartTime(std::chrono::system_clock::time_point now) { startTime_ = now; }
    ~GameSceneHarness() { Stop(); }
    GameSceneHarness(const GameSceneHarness&) = delete;
    GameSceneHarness& operator=(const GameSceneHarness&) = delete;

    static const catnook::CheckedContent& Content() {
        static const catnook::CheckedContent content =
            catnook::CheckedContent::Load(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR), catnook::CatSeatPoseNames());
        return content;
    }

    // The storage, before the scene starts: to set a house up.
    engine::Storage& storage() {
        if (!storage_) storage_ = std::make_unique<engine::Storage>(folder_->path(), FastStorage());
        return *storage_;
    }

    catnook::GameManager& Start() {
        engine::Clock::Instance().Set(startTime_);
        engine::Random::Instance().Seed(7);
        harness_ = std::make_unique<engine::Harness>(pixels_, width_, height_);
        harness_->LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
        audio_ = std::make_unique<engine::AudioDevice>();
        // The setup is made at each load: a load after LoadAgain's switch takes the new folder.
        harness_->AddScene("Main", [this](engine::SceneLoad& load) {
            game_ = &catnook::BuildGameScene(load, Setup());
            if (afterBuild) afterBuild();
        });
        harness_->AddScene(kOtherScene, [](engine::SceneLoad&) {});
        harness_->Load("Main");
        return *game_;
    }

    // The app goes to another (empty) scene: the game scene is torn down as
    // when the log-in goes back to the start scene. The game does not save.
    void LeaveScene() {
        harness_->Load(kOtherScene);
        game_ = nullptr;
    }
    // After LeaveScene: the data folder becomes a new, empty one (set it up
    // through storage()). The old folder's storage is closed.
    void SwitchFolder() {
        storage_.reset();
        folder_ = std::make_unique<TempFolder>();
    }
    // After LeaveScene: the same app loads the game scene again.
    catnook::GameManager& LoadAgain() {
        harness_->Load("Main");
        return *game_;
    }

    // The app quits (the game saves), then the process ends.
    void Quit() {
        harness_->GetApp().Quit();
        Stop();
    }
    // The process ends with no quit (as a kill would), and starts again.
    catnook::GameManager& Restart() {
        Stop();
        return Start();
    }

    // Runs when the scene is built, before its first frame: to hook into it.
    std::function<void()> afterBuild;
    // Test scenes skip the guided first run, as the scene setting allows:
    // the character choice moves straight into the furnished house
    // (MoveIn). The first run's own tests set it false to play it.
    bool skipTutorial = true;

    engine::Harness& harness() { return *harness_; }
    catnook::GameManager& game() { return *game_; }
    const std::filesystem::path& folder() const { return folder_->path(); }

private:
    static constexpr const char* kOtherScene = "Other";

    catnook::GameSceneSetup Setup() {
        catnook::GameSceneSetup setup;
        setup.storage = &storage();
        setup.content = &Content().content;
        setup.audioDevice = audio_.get();
        setup.sprites = &harness_->Sprites();
        setup.audioFolder = std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "audio";
        setup.settings.userName = userName_;
        setup.settings.isSkipTutorial = skipTutorial;
        setup.developerKeys = developerKeys_;
        return setup;
    }

    void Stop() {
        harness_.reset();
        audio_.reset();
        storage_.reset();
        game_ = nullptr;
    }

    std::string userName_;
    bool developerKeys_ = false;
    int width_ = 1280;
    int height_ = 720;
    engine::Harness::Pixels pixels_ = engine::Harness::Pixels::None;
    std::chrono::system_clock::time_point startTime_ = FixedNow();
    std::unique_ptr<TempFolder> folder_ = std::make_unique<TempFolder>();
    std::unique_ptr<engine::Storage> storage_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::Harness> harness_;
    catnook::GameManager* game_ = nullptr;
};

}  // namespace testing_support
