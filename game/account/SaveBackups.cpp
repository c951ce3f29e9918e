/*
 * Keeps a few dated copies of one user's save as JSON files in storage. Keep writes a copy's
 * entries under a key made of the user's prefix and the current moment, then deletes the oldest
 * beyond kKept. List and Read go the other way and rebuild each copy through
 * CloudCopy::FromEntries, so a backup passes the same checks as data from the cloud.
 */
#include "game/account/SaveBackups.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "game/common/GameHelper.h"

namespace catnook {
namespace {

// Sortable moment text for the file name: newest sorts last.
std::string Stamp() {
    const auto now = engine::Clock::Instance().Now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    char text[32];
    // Padding to a fixed width makes text order equal number order: 999 becomes "000000000000999",
    // which sorts before "000000000001000".
    std::snprintf(text, sizeof text, "%015lld", static_cast<long long>(millis));
    return text;
}

}  // namespace

SaveBackups::SaveBackups(engine::Storage& storage, std::string userName)
    : storage_(storage), userName_(std::move(userName)) {}

// The user name is hex-coded so no name can leave the data folder or match another's prefix.
std::string SaveBackups::Prefix() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (unsigned char c : userName_) {
        name += kHex[c >> 4];
        name += kHex[c & 15];
    }
    // The closing dash is not a hex digit, so it ends the name: user "a" gives "61-", which does
    // not match the "6162-" of user "ab".
    return std::string(kPrefix) + name + "-";
}

bool SaveBackups::Keep(const CloudCopy& copy, const std::string& why) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : copy.Entries(false)) entries[key] = value;
    const nlohmann::json record{{"userName", userName_}, {"why", why}, {"entries", entries}};
    // The suffix ".json" is five characters long, which is where the 5 below comes from: a taken
    // "...123.json" becomes "...123b.json". Since "b" sorts after ".", the later of the two still
    // counts as newer.
    std::string key = Prefix() + Stamp() + ".json";
    try {
        // Two in the same millisecond get told apart.
        while (storage_.FileExists(key)) key.insert(key.size() - 5, "b");
        storage_.WriteFile(key, record.dump());
        engine::Log::Info("Kept a backup of the save of \"" + userName_ + "\" (" + why + ")");
        // The list is newest first and already holds the new backup, so everything from index
        // kKept on is the oldest surplus. Files that List skips as unreadable are neither counted
        // nor deleted.
        std::vector<Entry> all = List();
        for (size_t i = kKept; i < all.size(); ++i) storage_.DeleteKey(all[i].key);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The backup was not written: ") + e.what());
        return false;
    }
}

std::vector<SaveBackups::Entry> SaveBackups::List() const {
    std::vector<Entry> out;
    const std::string prefix = Prefix();
    for (const std::string& key : storage_.FileKeys()) {
        if (!key.starts_with(prefix)) continue;
        const auto bytes = storage_.ReadFile(key);
        const auto record = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
        // record.value below throws on anything but an object, so other content is skipped first.
        if (!record.is_object()) continue;
        const std::optional<CloudCopy> copy = Read(key);
        if (!copy) continue;
        out.push_back({key, record.value("why", ""), copy->playerHeart, copy->CatCount(), copy->lastTimeQuit});
    }
    // The keys share one prefix, so descending key order is newest first; Keep relies on this when
    // it deletes.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; });
    return out;
}

std::optional<CloudCopy> SaveBackups::Read(const std::string& key) const {
    // Another user's backup is refused by its key alone, before its file is read.
    if (!key.starts_with(Prefix())) return std::nullopt;
    const auto bytes = storage_.ReadFile(key);
    const auto record = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
    if (!record.is_object() || !record.contains("entries") || !record["entries"].is_object()) {
        engine::Log::Error("The backup " + key + " cannot be read");
        return std::nullopt;
    }
    UserDataResult data;
    for (const auto& [name, value] : record["entries"].items()) {
        // A value that is not text is left out, and FromEntries then treats that entry as missing.
        if (value.is_string()) data[name].Value = value.get<std::string>();
    }
    return CloudCopy::FromEntries(data);
}

}  // namespace catnook
