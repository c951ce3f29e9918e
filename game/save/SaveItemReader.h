#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/Storage.h"
#include "game/save/NewPlayer.h"
#include "game/save/SaveTable.h"

namespace catnook {

// Reads the items of one user's save, one after another, and stands in for
// those it cannot read as the save table says: a load never fails. What is
// unreadable is logged by key and a copy kept aside.
class SaveItemReader {
public:
    SaveItemReader(engine::Storage& in, NewPlayer::Context newPlayer) : in_(in), newPlayer_(newPlayer) {}

    // The item read next, under its stored key.
    void Start(const SaveItem& item, std::string key) {
        item_ = &item;
        key_ = std::move(key);
    }

    // Some item so far was unreadable and stood in for.
    bool StoodInForUnreadable() const { return stoodIn_; }

    // What the new player's values are made from.
    const NewPlayer::Context& newPlayer() const { return newPlayer_; }

    // The item's value as `Codec` stores it; `newPlayer` or the empty value
    // in place of one that is missing or unreadable.
    template <class Codec, class T>
    T Read(T newPlayer) {
        try {
            if (std::optional<T> value = Codec::Read(in_, key_)) return std::move(*value);
        } catch (const std::exception& e) {
            KeepUnreadable(e.what());
            return item_->unreadable == IfUnreadable::NewPlayer ? std::move(newPlayer) : T{};
        }
        switch (item_->missing) {
            case IfMissing::Empty: return T{};
            case IfMissing::NewPlayer: LogMissing(); break;
            case IfMissing::NewPlayerQuietly: break;
        }
        return newPlayer;
    }

private:
    void LogMissing() const;
    void KeepUnreadable(const std::string& reason);

    engine::Storage& in_;
    NewPlayer::Context newPlayer_;
    const SaveItem* item_ = nullptr;
    std::string key_;
    bool stoodIn_ = false;
};

}  // namespace catnook
