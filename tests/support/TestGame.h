#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "game/core/GameManager.h"
#include "support/TempFolder.h"
#include "support/TestSave.h"

namespace testing_support {

inline catnook::GameManager::Settings TestSettings(std::string userName = "") {
    catnook::GameManager::Settings settings;
    settings.userName = std::move(userName);
    settings.loungeSlots = kLoungeSlots;
    settings.gardenSlots = kGardenSlots;
    settings.bedroomSlots = kBedroomSlots;
    settings.rooftopSlots = kRooftopSlots;
    return settings;
}

// A data folder, its storage and a game manager on it, with "now" and the
// random generator pinned.
class TestGame {
public:
    explicit TestGame(std::string userName = "") : userName_(std::move(userName)) {
        engine::Clock::Instance().Set(FixedNow());
        engine::Random::Instance().Seed(7);
        storage_ = std::make_unique<engine::Storage>(folder_.path(), FastStorage());
        Restart();
    }
    ~TestGame() { engine::Clock::Instance().Reset(); }

    // A new manager on the same storage, as a new start of the game does;
    // its placed items offer visitors the places given.
    catnook::GameManager& Restart(catnook::VisitorPlaces visitorPlaces = {}) {
        game_.reset();
        catnook::GameManager::Settings settings = TestSettings(userName_);
        settings.visitorPlaces = std::move(visitorPlaces);
        game_ = std::make_unique<catnook::GameManager>(*storage_, std::move(settings));
        return *game_;
    }
    // Closes and opens the storage too, as a new process would.
    catnook::GameManager& Reopen() {
        game_.reset();
        storage_.reset();
        storage_ = std::make_unique<engine::Storage>(folder_.path(), FastStorage());
        return Restart();
    }
    void SwitchUser(std::string userName) {
        userName_ = std::move(userName);
        Restart();
    }

    catnook::GameManager& game() { return *game_; }
    engine::Storage& storage() { return *storage_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::string userName_;
    std::unique_ptr<engine::Storage> storage_;
    std::unique_ptr<catnook::GameManager> game_;
};

}  // namespace testing_support
