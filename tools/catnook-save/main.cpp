// catnook-save: look into and change a save, through the same commit the
// game uses.
//   catnook-save --data-dir D list
//   catnook-save --data-dir D get KEY
//   catnook-save --data-dir D set KEY VALUE
//   catnook-save --data-dir D set-file KEY FILE.json
//   catnook-save keys
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Commit.h"
#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "game/common/GameHelper.h"
#include "game/save/EncryptHelper.h"
#include "game/save/SaveTable.h"

namespace {

using catnook::EncryptHelper;
using catnook::SaveItem;
using catnook::SaveKeyKind;

// A refusal: the message goes to the user, nothing is changed.
struct Refused {
    std::string message;
};

// The switch has no default, so a compiler can warn when a new kind lacks a name here.
const char* KindName(SaveKeyKind kind) {
    switch (kind) {
        case SaveKeyKind::ScrambledInt: return "scrambled integer";
        case SaveKeyKind::ScrambledDate: return "scrambled date";
        case SaveKeyKind::ScrambledFile: return "scrambled JSON file";
        case SaveKeyKind::PlainInt: return "integer";
        case SaveKeyKind::PlainJson: return "JSON";
        case SaveKeyKind::Picture: return "picture file";
    }
    return "?";
}

// Get, Set and SetFile call this first, so a mistyped key is refused before anything is read or
// written under it.
const SaveItem& KindOf(const std::string& key) {
    const SaveItem* info = catnook::FindSaveKey(key);
    if (!info) throw Refused{"unknown key \"" + key + "\": not a key of the save (see list)"};
    return *info;
}

// Accepts a number only when it is the whole text and fits an int: "-5" gives -5, while "12a", "
// 7", "+7" and "3000000000" give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so for "12a" it reports
    // success with 12; comparing `end` with the end of the text catches that.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// JSON text checked against the key's record.
engine::Json CheckedJson(const SaveItem& info, const std::string& key, const std::string& text) {
    // Syntax comes first, then the shape of the record, so the user learns which of the two is
    // wrong. checkJson returns a description of the problem, empty when the text fits.
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) throw Refused{"invalid JSON for " + key};
    if (const std::string problem = info.checkJson(text); !problem.empty())
        throw Refused{"not a record of " + key + ": " + problem};
    return *json;
}

// Text that does not parse comes back unchanged, so `get` still shows a damaged value instead of
// hiding it.
std::string Pretty(const std::string& text) {
    if (const auto json = engine::ParseJson(text)) return engine::DumpJson(*json, 2);
    return text;
}

const char* MissingName(catnook::IfMissing missing) {
    switch (missing) {
        case catnook::IfMissing::Empty: return "empty";
        case catnook::IfMissing::NewPlayer: return "new player, logged";
        case catnook::IfMissing::NewPlayerQuietly: return "new player";
    }
    return "?";
}

// The save table: every key the game knows, what it holds and how a load
// treats it.
int Keys() {
    std::cout << "key\tkind\tscope\twritten\tif missing\tif unreadable\n";
    for (const SaveItem& item : catnook::SaveTable()) {
        std::cout << item.name << "\t" << KindName(item.kind) << "\t" << (item.perUser ? "user" : "device") << "\t";
        // Entries that hold no player state have no load rules to show; the dashes keep the row at
        // six columns for tools that split on tabs.
        if (!item.HoldsState()) {
            std::cout << "by its own part\t-\t-\n";
            continue;
        }
        const bool isNewPlayer = item.unreadable == catnook::IfUnreadable::NewPlayer;
        std::cout << (item.everySave ? "every save" : "when it changes") << "\t" << MissingName(item.missing) << "\t"
                  << (isNewPlayer ? "new player" : "empty") << ", kept aside\n";
    }
    return 0;
}

// Walks what is stored, not the save table, so keys the table does not know are listed too, as
// "unknown". Preferences come first, then files.
int List(const engine::Storage& storage) {
    for (const std::string& key : storage.PreferenceKeys()) {
        const SaveItem* info = catnook::FindSaveKey(key);
        std::cout << key << "\tpreference\t" << (info ? KindName(info->kind) : "unknown") << "\n";
    }
    for (const std::string& key : storage.FileKeys()) {
        const SaveItem* info = catnook::FindSaveKey(key);
        std::cout << key << "\tfile\t" << (info ? KindName(info->kind) : "unknown") << "\n";
    }
    return 0;
}

// Prints the value in readable form and changes nothing. Each kind is read the way it is stored:
// scrambled text is decrypted and JSON is indented.
int Get(const engine::Storage& storage, const std::string& key) {
    const SaveItem& info = KindOf(key);
    switch (info.kind) {
        case SaveKeyKind::ScrambledInt:
        case SaveKeyKind::ScrambledDate: {
            // Asked separately from the read below, so a missing key and a value of the wrong type
            // give different messages.
            if (!storage.HasKey(key)) throw Refused{"no preference " + key};
            const auto text = storage.GetString(key);
            if (!text) throw Refused{key + " does not hold scrambled text"};
            std::cout << EncryptHelper::DecryptString(*text) << "\n";
            return 0;
        }
        case SaveKeyKind::PlainInt: {
            const auto value = storage.GetInt(key);
            // An empty result can mean either case, so HasKey picks the message.
            if (!value) throw Refused{storage.HasKey(key) ? key + " does not hold an integer" : "no preference " + key};
            std::cout << *value << "\n";
            return 0;
        }
        case SaveKeyKind::PlainJson: {
            const auto text = storage.GetString(key);
            if (!text) throw Refused{storage.HasKey(key) ? key + " does not hold text" : "no preference " + key};
            std::cout << Pretty(*text) << "\n";
            return 0;
        }
        case SaveKeyKind::ScrambledFile: {
            const auto bytes = storage.ReadFile(key);
            if (!bytes) throw Refused{"no file " + key};
            std::cout << Pretty(EncryptHelper::DecryptString(*bytes)) << "\n";
            return 0;
        }
        case SaveKeyKind::Picture: throw Refused{key + " is a picture: copy the file itself"};
    }
    // Reached only if the kind matches no case above, since each of them returns or throws.
    return 1;
}

// Checks the value by its kind, stages it in a commit and applies that at the end. Each refusal is
// thrown before Apply.
int Set(engine::Storage& storage, const std::string& key, const std::string& value) {
    const SaveItem& info = KindOf(key);
    engine::Commit commit = storage.BeginCommit();
    switch (info.kind) {
        case SaveKeyKind::ScrambledInt:
            if (!ParseInt(value)) throw Refused{key + " takes a whole number, not \"" + value + "\""};
            // Stores the text as typed, not the parsed number: "007" is encrypted as "007",
            // whereas a plain integer below is stored as 7.
            commit.SetString(key, EncryptHelper::EncryptString(value));
            break;
        case SaveKeyKind::ScrambledDate:
            // The parsed date is used only as a check; the text itself is what gets encrypted.
            if (!catnook::GameHelper::ConvertStringToDateTime(value))
                throw Refused{key + " takes a date such as 2024/06/20 18:30:05, not \"" + value + "\""};
            commit.SetString(key, EncryptHelper::EncryptString(value));
            break;
        case SaveKeyKind::PlainInt: {
            const auto number = ParseInt(value);
            if (!number) throw Refused{key + " takes a whole number, not \"" + value + "\""};
            commit.SetInt(key, *number);
            break;
        }
        case SaveKeyKind::PlainJson:
            // Stores the checked value written out again by DumpJson, so the user's own spacing is
            // not carried over.
            commit.SetString(key, engine::DumpJson(CheckedJson(info, key, value)));
            break;
        case SaveKeyKind::ScrambledFile: throw Refused{key + " is a file: use set-file " + key + " FILE.json"};
        case SaveKeyKind::Picture: throw Refused{key + " is a picture: copy the file itself"};
    }
    commit.Apply();
    return 0;
}

// Takes a JSON value from a file. Plain JSON preferences are accepted here as well as by `set`,
// which spares quoting a long value in the shell.
int SetFile(engine::Storage& storage, const std::string& key, const std::string& path) {
    const SaveItem& info = KindOf(key);
    if (info.kind != SaveKeyKind::ScrambledFile && info.kind != SaveKeyKind::PlainJson)
        throw Refused{key + " is a " + KindName(info.kind) + ", not JSON: use set"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Refused{"cannot read " + path};
    std::ostringstream text;
    text << in.rdbuf();
    // The whole file is read and checked before a commit is begun, so a bad file never gets as far
    // as staging a write.
    const std::string json = engine::DumpJson(CheckedJson(info, key, text.str()));
    engine::Commit commit = storage.BeginCommit();
    // The kind decides the place: scrambled records are encrypted into a file of their own, plain
    // JSON goes in as a string preference.
    if (info.kind == SaveKeyKind::ScrambledFile) commit.WriteFile(key, EncryptHelper::EncryptString(json));
    else commit.SetString(key, json);
    commit.Apply();
    return 0;
}

// Returns 2, so a script can tell a badly formed command line from a refusal or an error, which
// end with 1.
int Usage() {
    std::cerr << "usage: catnook-save --data-dir DIR list\n"
                 "       catnook-save --data-dir DIR get KEY\n"
                 "       catnook-save --data-dir DIR set KEY VALUE\n"
                 "       catnook-save --data-dir DIR set-file KEY FILE.json\n"
                 "       catnook-save keys\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Handled before the --data-dir check, because the table is built into the program and needs
    // no save.
    if (args.size() == 1 && args[0] == "keys") return Keys();
    if (args.size() < 3 || args[0] != "--data-dir") return Usage();
    const std::string& command = args[2];
    // Counts what follows the command: "--data-dir D set KEY VALUE" has five arguments, so two
    // operands. The test below relies on this count, and so do the uses of args[3] and args[4].
    const size_t operands = args.size() - 3;
    const bool fits = (command == "list" && operands == 0) || (command == "get" && operands == 1) ||
                      ((command == "set" || command == "set-file") && operands == 2);
    if (!fits) return Usage();
    try {
        // Checked before the storage is opened, so a mistyped folder ends in a plain refusal.
        if (!std::filesystem::is_directory(args[1])) throw Refused{"no data folder " + args[1]};
        engine::Storage storage(args[1]);
        if (command == "list") return List(storage);
        if (command == "get") return Get(storage, args[3]);
        if (command == "set") return Set(storage, args[3], args[4]);
        // Only set-file can be left here, since `fits` has ruled out every other command.
        return SetFile(storage, args[3], args[4]);
    } catch (const Refused& refused) {
        std::cerr << "catnook-save: " << refused.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "catnook-save: " << e.what() << "\n";
        return 1;
    }
}
