#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class StorageWriter;
}

namespace catnook {

struct PlayerState;
class SaveItemReader;
namespace NewPlayer {
struct Context;
}

// How a key's value is kept.
enum class SaveKeyKind {
    ScrambledInt,   // preference: scrambled decimal text (an integer, or 1 and 0 for a flag)
    ScrambledDate,  // preference: scrambled date text
    ScrambledFile,  // file: scrambled JSON
    PlainInt,       // preference: integer
    PlainJson,      // preference: JSON text
    Picture,        // file: PNG
};

// What a load takes for a key that is not there.
enum class IfMissing {
    Empty,             // the store's own default, said nothing about: 0, off, an empty list
    NewPlayer,         // the new player's value, logged
    NewPlayerQuietly,  // the new player's value, said nothing about: older saves lack the key
};

// What a load takes for a value that is there but cannot be read. Either way
// it is logged and a copy is kept in ".unreadable".
enum class IfUnreadable {
    NewPlayer,  // the new player's value
    Empty,      // 0, off, an empty list
};

// One key of the save.
struct SaveItem {
    std::string_view name;
    SaveKeyKind kind;
    // Followed by the user name, so each account has its own; else device-wide.
    bool perUser;
    // Written by every save and read by every load. The other player-state
    // keys are written the moment they change and read when they are needed.
    bool everySave;
    IfMissing missing;
    IfUnreadable unreadable;

    // For the keys that hold a field of the player state (null for the rest):
    // sets the field to the new player's value (null: the field is set later,
    // as the chosen characters are, and a new player leaves it alone),
    void (*setNewPlayer)(PlayerState&, const NewPlayer::Context&);
    // writes the field under `key`,
    void (*write)(const PlayerState&, engine::StorageWriter& out, const std::string& key);
    // and reads it back, taking what IfMissing and IfUnreadable say.
    void (*read)(PlayerState&, SaveItemReader&);

    // For JSON kinds: reads the text as the key's record and says what is
    // wrong with it (empty when it is one). Null for the other kinds.
    std::string (*checkJson)(std::string_view text);

    bool HoldsState() const { return read != nullptr; }
    bool IsFile() const { return kind == SaveKeyKind::ScrambledFile || kind == SaveKeyKind::Picture; }
};

// Every key of the save, each once; the one place that says what each holds.
std::span<const SaveItem> SaveTable();

// The item of a key text as the table spells it; null for no such key.
const SaveItem* FindSaveItem(std::string_view name);

// The item a stored key belongs to: the known key it starts with (longest
// first), the user name being the rest. Device-wide keys must match whole
// ("MiniGame" takes decimal digits). Null for a key the game does not know.
const SaveItem* FindSaveKey(std::string_view storedKey);

}  // namespace catnook
