#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "game/save/EncryptHelper.h"
#include "game/save/JsonHelper.h"
#include "game/save/SaveDataError.h"

namespace catnook {

// File operations on the data folder, plain and scrambled. The game's own
// save goes through EncryptHelper; these serve tools and assets.
class SavingDataWithJson {
public:
    template <class T>
    static void SaveData(engine::StorageWriter& out, const T& record, std::string_view path) {
        out.WriteFile(path, engine::DumpJson(engine::Json(record)));
    }
    template <class T>
    static void SaveDataWithEncrypt(engine::StorageWriter& out, const T& record, std::string_view path) {
        EncryptHelper::SaveObject(out, path, record);
    }
    // Plain JSON at a full path outside the data folder (authoring only).
    template <class T>
    static void SaveAsset(const T& record, const std::filesystem::path& fullPath) {
        WriteAsset(fullPath, engine::DumpJson(engine::Json(record), 4));
    }

    // The file must exist: a missing one throws SaveDataError like a bad one.
    template <class T>
    static T LoadData(const engine::Storage& in, std::string_view path) {
        return JsonHelper::Parse<T>(Require(in, path));
    }
    template <class T>
    static T LoadDataWithEncrypt(const engine::Storage& in, std::string_view path) {
        return JsonHelper::Parse<T>(EncryptHelper::DecryptString(Require(in, path)));
    }

    template <class T>
    static void SaveListData(engine::StorageWriter& out, const std::vector<T>& list, std::string_view path) {
        out.WriteFile(path, JsonHelper::ToJson(list));
    }
    template <class T>
    static void SaveListDataWithEncrypt(engine::StorageWriter& out, const std::vector<T>& list,
                                        std::string_view path) {
        EncryptHelper::SaveList(out, path, list);
    }

    template <class T>
    static std::vector<T> LoadListData(const engine::Storage& in, std::string_view path) {
        return JsonHelper::FromJson<T>(Require(in, path));
    }
    // A missing file is created holding the default; the answer is then an
    // empty list, not the default.
    template <class T>
    static std::vector<T> LoadListData(engine::Storage& storage, std::string_view path,
                                       const std::vector<T>& defaultValue) {
        const std::optional<std::string> text = storage.ReadFile(path);
        if (!text) {
            SaveListData(storage, defaultValue, path);
            return {};
        }
        return JsonHelper::FromJson<T>(*text);
    }
    template <class T>
    static std::vector<T> LoadListDataWithDecrypt(engine::Storage& storage, std::string_view path,
                                                  const std::vector<T>& defaultValue) {
        const std::optional<std::string> text = storage.ReadFile(path);
        if (!text) {
            SaveListDataWithEncrypt(storage, defaultValue, path);
            return {};
        }
        return JsonHelper::FromJson<T>(EncryptHelper::DecryptString(*text));
    }

private:
    static std::string Require(const engine::Storage& in, std::string_view path);
    static void WriteAsset(const std::filesystem::path& fullPath, const std::string& text);
};

}  // namespace catnook
