#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/storage/Storage.h"
#include "engine/storage/StorageWriter.h"
#include "game/save/MapSlots.h"
#include "game/save/SaveBounds.h"

namespace catnook {

struct PlayerState;
struct SaveItem;

// The local save of one user's player state: every key of the save table
// written in one go, and a load that never fails. Whatever cannot be read is
// logged by key, kept aside, and replaced as the table says.
class LocalSave {
public:
    LocalSave(engine::Storage& storage, std::string userName, MapSlots slots, SaveBounds bounds = {});

    MapSlots Slots() const { return slots_; }

    // This user has a save: the "IsFirstPlay" mark, or, when the preference
    // store lost it, the record files every save writes. Then the mark is put
    // back and that is logged.
    bool HasSave() const;
    // Makes a new player's state and marks that this user has a save.
    void StartNewPlayer(PlayerState& state) const;
    // Every item of every save, as the table says, then the maps fitted to
    // the areas' slot counts and the values no game saves mended (logged,
    // and the mended save written back at once).
    void Load(PlayerState& state) const;
    // LastTimeQuit = now, then one all-or-nothing commit of every item. False
    // (logged) when the disk refused it, and also when nothing is loaded yet
    // (a lounge without slots), so an early pause cannot overwrite a save.
    bool Save(PlayerState& state) const;
    // The same commit holding the named items as well (the first run stores
    // the characters with the house they move into).
    bool Save(PlayerState& state, std::initializer_list<std::string_view> alsoNamed) const;
    void Write(const PlayerState& state, engine::StorageWriter& out) const;
    // The state as this user's save, its quit moment kept, with the
    // "IsFirstPlay" mark: for a state that came from elsewhere (the cloud, a
    // backup), so a later start without network loads it. False (logged)
    // when the disk refused.
    bool Keep(const PlayerState& state) const;

    // The named items, written now, together or not at all (the items the
    // game writes the moment they change). Throws when the disk refuses.
    void WriteNow(const PlayerState& state, std::initializer_list<std::string_view> names) const;
    // The named items, read now as a load reads them; when one is
    // unreadable, the named items are written back with its stand-in.
    void ReadNow(PlayerState& state, std::initializer_list<std::string_view> names) const;

private:
    // The key an item is stored under: its name, followed by the user name
    // unless it is device-wide.
    std::string KeyOf(const SaveItem& item) const;

    engine::Storage& storage_;
    std::string userName_;
    MapSlots slots_;
    SaveBounds bounds_;
};

}  // namespace catnook
