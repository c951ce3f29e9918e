/*
 * Reads a data file that must exist and replaces an asset through a temporary file, for the
 * header's JSON templates.
 */
#include "game/save/SavingDataWithJson.h"

#include <fstream>

namespace catnook {

std::string SavingDataWithJson::Require(const engine::Storage& in, std::string_view path) {
    std::optional<std::string> text = in.ReadFile(path);
    if (!text) throw SaveDataError("missing file " + std::string(path));
    return std::move(*text);
}

void SavingDataWithJson::WriteAsset(const std::filesystem::path& fullPath, const std::string& text) {
    // Written beside and renamed over, so an asset is never left half written.
    std::filesystem::path temporary = fullPath;
    // Appends to the whole name: "a.json" becomes "a.json.tmp" in the same folder.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // A failed open or write also shows up here, before the rename can replace the old asset.
        if (!out.flush()) throw engine::StorageError("cannot write " + temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, fullPath, error);
    if (error) throw engine::StorageError("cannot write " + fullPath.string() + ": " + error.message());
}

}  // namespace catnook
