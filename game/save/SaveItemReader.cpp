/*
 * Logs what stood in for an item that Read found missing or unreadable, and for an unreadable one
 * marks the reader and has storage keep the old data.
 */
#include "game/save/SaveItemReader.h"

#include "engine/core/Log.h"

namespace catnook {

void SaveItemReader::LogMissing() const {
    const bool isDate = item_->kind == SaveKeyKind::ScrambledDate;
    engine::Log::Info("Save item " + key_ + " is missing: " + (isDate ? "using now" : "using the new player's value"));
}

void SaveItemReader::KeepUnreadable(const std::string& reason) {
    stoodIn_ = true;
    const bool isNewPlayer = item_->unreadable == IfUnreadable::NewPlayer;
    std::string line = "Save item " + key_ + " is unreadable (" + reason + "): using " +
                       (isNewPlayer ? "the new player's value" : "an empty value");
    // Read calls this from inside its catch block, so a throw from here would leave Read and break
    // the load; a failed keep only adds its reason to the log line.
    try {
        if (item_->IsFile())
            line += ", the file is kept as " + in_.SetAside(key_).string();
        else
            line += ", the value is kept as " + in_.SetAsidePreference(key_).string();
    } catch (const std::exception& keepError) {
        line += item_->IsFile() ? ", and it could not be moved aside: " : ", and it could not be kept: ";
        line += keepError.what();
    }
    engine::Log::Error(line);
}

}  // namespace catnook
