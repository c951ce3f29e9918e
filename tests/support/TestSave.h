#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "game/save/LocalSave.h"
#include "game/save/MapSlots.h"
#include "game/save/PlayerState.h"
#include "support/TempFolder.h"

namespace testing_support {

inline constexpr int kLoungeSlots = 24;
inline constexpr int kGardenSlots = 16;
inline constexpr int kBedroomSlots = 18;
inline constexpr int kRooftopSlots = 20;

inline catnook::MapSlots TestSlots() { return {kLoungeSlots, kGardenSlots, kBedroomSlots, kRooftopSlots}; }

// A whole second, so date texts read back exactly.
inline std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::from_time_t(1718900000);  // a June afternoon in 2024
}

// A data folder, its storage and one user's local save on it, with "now"
// and the random generator pinned: the player state without a game.
class TestSave {
public:
    explicit TestSave(std::string userName = "") : userName_(std::move(userName)) {
        engine::Clock::Instance().Set(FixedNow());
        engine::Random::Instance().Seed(7);
        storage_ = std::make_unique<engine::Storage>(folder_.path(), FastStorage());
    }
    ~TestSave() { engine::Clock::Instance().Reset(); }

    catnook::LocalSave save() const { return catnook::LocalSave(*storage_, userName_, TestSlots()); }
    catnook::PlayerState& state() { return state_; }

    // A new player, as the first start of this user makes it.
    catnook::PlayerState& StartNewPlayer() {
        state_ = {};
        save().StartNewPlayer(state_);
        return state_;
    }
    // The save read into a fresh state, as the next start reads it.
    catnook::PlayerState& Load() {
        state_ = {};
        save().Load(state_);
        return state_;
    }
    bool Save() { return save().Save(state_); }

    // Closes and opens the storage, as a new process would.
    void Reopen() {
        storage_.reset();
        storage_ = std::make_unique<engine::Storage>(folder_.path(), FastStorage());
    }
    void SwitchUser(std::string userName) { userName_ = std::move(userName); }

    engine::Storage& storage() { return *storage_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::string userName_;
    std::unique_ptr<engine::Storage> storage_;
    catnook::PlayerState state_;
};

}  // namespace testing_support
