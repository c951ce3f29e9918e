#pragma once

#include <optional>
#include <string>

#include "game/account/BackendReplies.h"

#include "game/account/CloudCopy.h"

namespace engine {
class Storage;
}

namespace catnook {

// What the start scene read of the account's data, for the game scene that
// follows it. Filled once per run of the start scene, read once by the game
// scene; it lives as long as the app.
struct CloudCache {
    // A cloud copy is to be used.
    static inline bool isHasOnlineData = false;
    // The read itself failed: the cloud may hold a copy nobody compared with.
    static inline bool readFailed = false;
    static inline CloudCopy copy;

    // The cloud copy beats the local save unless the local one is newer by more than this.
    static constexpr int kMarginSeconds = 5;

    // The cloud read's answer: caches the copy unless there is none, it
    // cannot be read, or this user's local save is newer by more than the
    // margin; writes the account's character and tutorial marks locally.
    static void Fill(const UserDataResult& data, engine::Storage& storage, const std::string& userName);

    static void Clear() {
        isHasOnlineData = false;
        readFailed = false;
        copy = {};
    }
};

}  // namespace catnook
