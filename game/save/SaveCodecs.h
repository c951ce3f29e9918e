#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageWriter.h"
#include "game/common/GameHelper.h"
#include "game/save/EncryptHelper.h"
#include "game/save/JsonHelper.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveDataError.h"
#include "game/save/SaveTable.h"

// How each kind of value is stored. Write puts a value under its key; Read
// gives it back, nothing when the key is not there, and throws when it is
// there but cannot be read. Check says what is wrong with a JSON text given
// for the key (empty when nothing is).
namespace catnook::SaveCodecs {

template <class T>
std::string CheckText(std::string_view text) {
    try {
        JsonHelper::Parse<T>(text);
        return {};
    } catch (const SaveDataError& e) {
        return e.what();
    }
}

struct ScrambledInt {
    static constexpr SaveKeyKind kKind = SaveKeyKind::ScrambledInt;
    static void Write(engine::StorageWriter& out, const std::string& key, int value) {
        EncryptHelper::SetInt(out, key, value);
    }
    static std::optional<int> Read(const engine::Storage& in, const std::string& key) {
        if (!in.HasKey(key)) return std::nullopt;
        return EncryptHelper::GetInt(in, key, 0);
    }
};

// 1 for on, 0 for off; any other number reads as off.
struct ScrambledFlag {
    static constexpr SaveKeyKind kKind = SaveKeyKind::ScrambledInt;
    static void Write(engine::StorageWriter& out, const std::string& key, bool value) {
        EncryptHelper::SetInt(out, key, value ? 1 : 0);
    }
    static std::optional<bool> Read(const engine::Storage& in, const std::string& key) {
        const std::optional<int> number = ScrambledInt::Read(in, key);
        if (!number) return std::nullopt;
        return *number == 1;
    }
};

struct ScrambledDate {
    static constexpr SaveKeyKind kKind = SaveKeyKind::ScrambledDate;
    using TimePoint = std::chrono::system_clock::time_point;
    static void Write(engine::StorageWriter& out, const std::string& key, TimePoint value) {
        EncryptHelper::SetString(out, key, GameHelper::ConvertDateTimeToString(value));
    }
    static std::optional<TimePoint> Read(const engine::Storage& in, const std::string& key) {
        if (!in.HasKey(key)) return std::nullopt;
        if (auto date = GameHelper::ConvertStringToDateTime(EncryptHelper::GetString(in, key))) return *date;
        throw SaveDataError("not a date");
    }
};

// A list in its wrapper, scrambled, in a file.
template <class T>
struct ScrambledList {
    static constexpr SaveKeyKind kKind = SaveKeyKind::ScrambledFile;
    static void Write(engine::StorageWriter& out, const std::string& key, const std::vector<T>& value) {
        EncryptHelper::SaveList(out, key, value);
    }
    static std::optional<std::vector<T>> Read(const engine::Storage& in, const std::string& key) {
        const std::optional<std::string> bytes = in.ReadFile(key);
        if (!bytes) return std::nullopt;
        return JsonHelper::FromJson<T>(EncryptHelper::DecryptString(*bytes));
    }
    static std::string Check(std::string_view text) { return CheckText<Wrapper<T>>(text); }
};

// A record, scrambled, in a file. `Refuse` may turn down a record that
// parses but cannot be used, naming the problem.
template <class T, const char* (*Refuse)(const T&) = nullptr>
struct ScrambledRecord {
    static constexpr SaveKeyKind kKind = SaveKeyKind::ScrambledFile;
    static void Write(engine::StorageWriter& out, const std::string& key, const T& value) {
        EncryptHelper::SaveObject(out, key, value);
    }
    static std::optional<T> Read(const engine::Storage& in, const std::string& key) {
        const std::optional<std::string> bytes = in.ReadFile(key);
        if (!bytes) return std::nullopt;
        T record = JsonHelper::Parse<T>(EncryptHelper::DecryptString(*bytes));
        if constexpr (Refuse != nullptr)
            if (const char* problem = Refuse(record)) throw SaveDataError(problem);
        return record;
    }
    static std::string Check(std::string_view text) { return CheckText<T>(text); }
};

// The plain text of a preference, as the two plain JSON kinds read it.
inline std::optional<std::string> PlainText(const engine::Storage& in, const std::string& key) {
    if (!in.HasKey(key)) return std::nullopt;
    std::optional<std::string> text = in.GetString(key);
    if (!text) throw SaveDataError("not a text");
    return text;
}

// A record as plain JSON text in a preference.
template <class T>
struct PlainRecord {
    static constexpr SaveKeyKind kKind = SaveKeyKind::PlainJson;
    static void Write(engine::StorageWriter& out, const std::string& key, const T& value) {
        out.SetString(key, engine::DumpJson(engine::Json(value)));
    }
    static std::optional<T> Read(const engine::Storage& in, const std::string& key) {
        const std::optional<std::string> text = PlainText(in, key);
        if (!text) return std::nullopt;
        return JsonHelper::Parse<T>(*text);
    }
    static std::string Check(std::string_view text) { return CheckText<T>(text); }
};

// A list in its wrapper as plain JSON text in a preference.
template <class T>
struct PlainList {
    static constexpr SaveKeyKind kKind = SaveKeyKind::PlainJson;
    static void Write(engine::StorageWriter& out, const std::string& key, const std::vector<T>& value) {
        out.SetString(key, JsonHelper::ToJson(value));
    }
    static std::optional<std::vector<T>> Read(const engine::Storage& in, const std::string& key) {
        const std::optional<std::string> text = PlainText(in, key);
        if (!text) return std::nullopt;
        return JsonHelper::Parse<Wrapper<T>>(*text).Items;
    }
    static std::string Check(std::string_view text) { return CheckText<Wrapper<T>>(text); }
};

// On while the key is there (holding 1), off while it is not.
struct PresenceFlag {
    static constexpr SaveKeyKind kKind = SaveKeyKind::PlainInt;
    static void Write(engine::StorageWriter& out, const std::string& key, bool value) {
        if (value) out.SetInt(key, 1);
        else out.DeleteKey(key);
    }
    static std::optional<bool> Read(const engine::Storage& in, const std::string& key) {
        if (!in.HasKey(key)) return std::nullopt;
        return true;
    }
};

}  // namespace catnook::SaveCodecs
