/*
 * Decides whether the account's data or the device's own save is used next, and caches the cloud
 * copy when the cloud wins. Fill parses the entries, compares the two quit moments, writes the
 * account's marks to storage and then publishes the copy through the static fields.
 */
#include "game/account/CloudCache.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Storage.h"
#include "game/common/GameHelper.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveCodecs.h"
#include "game/save/SaveKeys.h"

namespace catnook {

void CloudCache::Fill(const UserDataResult& data, engine::Storage& storage, const std::string& userName) {
    engine::Log::Info("LoadComplete");
    isHasOnlineData = false;
    if (!data.count("LastTimeQuit")) return;
    engine::Log::Info("HasKeys");
    std::optional<CloudCopy> cloud = CloudCopy::FromEntries(data);
    if (!cloud) return;
    const auto cloudMoment = GameHelper::ConvertStringToDateTime(cloud->lastTimeQuit);
    std::optional<std::chrono::system_clock::time_point> localMoment;
    try {
        localMoment = SaveCodecs::ScrambledDate::Read(storage, UserKey(SaveKeys::LastTimeQuit, userName));
    } catch (const std::exception&) {
        // An unreadable local moment loses to any cloud copy.
    }
    // With the margin of 5 seconds, a cloud moment 6 seconds behind the local one gives -6 < -5
    // and the local save stays; at exactly 5 seconds behind, the cloud wins. cloudMoment holds a
    // value here because FromEntries refuses a copy whose quit moment does not convert.
    if (localMoment && *cloudMoment - *localMoment < -std::chrono::seconds(kMarginSeconds)) {
        engine::Log::Info("GetLocalData");
        return;
    }
    if (cloud->isConfigCharacter)
        engine::Log::Info("AAAAAAAA " + std::to_string(cloud->characterInfo.characterInfos.size()));
    // A failed write is logged, and the copy is still cached below.
    try {
        // The tutorial belongs to the account: a second device does not repeat it.
        if (data.count("Tutorial")) storage.SetInt(UserKey(SaveKeys::Tutorial, userName), 1);
        if (cloud->isConfigCharacter) {
            const std::string json = engine::DumpJson(engine::Json(cloud->characterInfo));
            engine::Log::Info(json);
            storage.SetInt(UserKey(SaveKeys::IsConfigCharacter, userName), 1);
            storage.SetString(UserKey(SaveKeys::PlayerCharacter, userName), json);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The account's marks were not written: ") + e.what());
    }
    copy = std::move(*cloud);
    isHasOnlineData = true;
}

}  // namespace catnook
