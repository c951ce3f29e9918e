#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageWriter.h"
#include "game/save/JsonHelper.h"
#include "game/save/SaveDataError.h"

namespace catnook {

// The scrambled half of the save: XOR with a fixed six-letter key. It keeps
// casual eyes off the numbers; it is not protection.
class EncryptHelper {
public:
    static constexpr std::string_view kDefaultKey = "catnip";

    // The key in use: a setting, the same for every save of every device,
    // since writer and reader must agree. Only six ASCII letters are taken.
    static const std::string& key();
    static bool SetKey(std::string_view key);

    // Scrambling is its own inverse.
    static std::string EncryptString(std::string_view text);
    static std::string DecryptString(std::string_view text) { return EncryptString(text); }

    static void SetInt(engine::StorageWriter& out, std::string_view key, int value);
    // The default when the key is missing; throws SaveDataError when the
    // value is not a scrambled decimal number.
    static int GetInt(const engine::Storage& in, std::string_view key, int defaultValue);
    static void SetString(engine::StorageWriter& out, std::string_view key, std::string_view text);
    // The empty text when the key is missing.
    static std::string GetString(const engine::Storage& in, std::string_view key);

    template <class T>
    static void SaveObject(engine::StorageWriter& out, std::string_view key, const T& record) {
        out.WriteFile(key, EncryptString(engine::DumpJson(engine::Json(record))));
    }
    template <class T>
    static void SaveList(engine::StorageWriter& out, std::string_view key, const std::vector<T>& list) {
        out.WriteFile(key, EncryptString(JsonHelper::ToJson(list)));
    }
    // The default when the file is missing; throws SaveDataError when it
    // does not hold such a record.
    template <class T>
    static T LoadObject(const engine::Storage& in, std::string_view key, T defaultValue) {
        const std::optional<std::string> bytes = in.ReadFile(key);
        if (!bytes) return defaultValue;
        return JsonHelper::Parse<T>(DecryptString(*bytes));
    }
    template <class T>
    static std::vector<T> LoadList(const engine::Storage& in, std::string_view key, std::vector<T> defaultValue) {
        const std::optional<std::string> bytes = in.ReadFile(key);
        if (!bytes) return defaultValue;
        return JsonHelper::FromJson<T>(DecryptString(*bytes));
    }
};

}  // namespace catnook
