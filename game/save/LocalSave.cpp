#include "game/save/LocalSave.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/time/Clock.h"
#include "game/common/GameHelper.h"
#include "game/core/GameManager.h"
#include "game/save/EncryptHelper.h"
#include "game/save/JsonHelper.h"
#include "game/save/NewPlayer.h"
#include "game/save/RecordJson.h"
#include "game/save/SavedMapFit.h"
#include "game/save/SaveKeys.h"

namespace catnook {

namespace k = SaveKeys;

void LocalSave::Write(const GameManager& g, engine::StorageWriter& out) {
    const auto key = [&](std::string_view name) { return g.UserKey(name); };
    using E = EncryptHelper;
    E::SetInt(out, key(k::IsSoundOn), g.IsSoundOn() ? 1 : 0);
    E::SetInt(out, key(k::IsMusicOn), g.IsMusicOn() ? 1 : 0);
    E::SaveList(out, key(k::WeatherConfig), g.Weathers());
    E::SetString(out, key(k::FirstTimeConfigWeather), GameHelper::ConvertDateTimeToString(g.TimeConfigWeather()));
    E::SetInt(out, key(k::IsGotWeatherLove), g.IsGotWeatherLove() ? 1 : 0);
    E::SetInt(out, key(k::IsGotTvReward), g.IsGotRewardTv() ? 1 : 0);
    E::SetInt(out, key(k::PlayerHeart), g.PlayerHeart());
    E::SetInt(out, key(k::PlayerFloorPattern), g.PlayerCurFloorIndex());
    E::SetInt(out, key(k::PlayerWallPattern), g.PlayerCurWallIndex());
    E::SetInt(out, key(k::BedroomFloorIndex), g.PlayerBedroomFloorIndex());
    E::SetInt(out, key(k::RoofTopFloorIndex), g.PlayerRooftopFloorIndex());
    E::SetInt(out, key(k::BedroomWallIndex), g.PlayerBedroomWallIndex());
    E::SaveList(out, key(k::PlayerUnlockFloors), g.PlayerUnlockFloors());
    E::SaveList(out, key(k::PlayerUnlockWalls), g.PlayerUnlockWalls());
    E::SaveObject(out, key(k::MapData), g.Map());
    E::SaveObject(out, key(k::FoodFloorData), g.FoodFloor());
    E::SaveObject(out, key(k::GardenData), g.Garden());
    E::SaveObject(out, key(k::BedroomData), g.Bedroom());
    E::SaveObject(out, key(k::RooftopData), g.Rooftop());
    E::SaveList(out, key(k::PlayerAreaData), g.Areas());
    E::SaveList(out, key(k::PlayerLoungeItemData), g.LoungeItems());
    E::SaveList(out, key(k::PlayerGardenItemData), g.GardenItems());
    E::SaveList(out, key(k::PlayerBowlItemData), g.BowlFoodItems());
    E::SaveList(out, key(k::PlayerBedroomItemData), g.BedroomItems());
    E::SaveList(out, key(k::PlayerRooftopItemData), g.RooftopItems());
    E::SaveList(out, key(k::PlayerUnlockCat), g.PlayerUnlockCat());
    E::SaveList(out, key(k::PlayerUnlockBowl), g.PlayerUnlockBowl());
    E::SetString(out, key(k::LastTimeQuit), GameHelper::ConvertDateTimeToString(g.LastTimeQuit()));
    E::SaveObject(out, key(k::WildCatInMap), g.PlayerWildCatData());
    E::SaveObject(out, key(k::VisitorInMap), g.PlayerVisitorData());
    E::SaveObject(out, key(k::ConfigBento), g.bentoConfig);
    E::SetInt(out, key(k::BentoIndex), g.BentoIndex());
    E::SaveList(out, key(k::PlayerFood), g.PlayerFoods());
    E::SetInt(out, key(k::VideoInDay), g.VideoCount());
    out.SetString(key(k::IsTutCheck), engine::DumpJson(engine::Json(g.TutorialCheck())));
    // Device-wide: no user name.
    out.SetString(k::BentoOpen, JsonHelper::ToJson(g.bentoOpens));
}

namespace {

// Reads one item after another and stands in for those it cannot read.
class Reader {
public:
    Reader(const GameManager& game, engine::Storage& in) : game_(game), in_(in) {}

    // A scrambled integer: `missing` when absent (the stored default),
    // `newPlayer` when unreadable.
    int Int(std::string_view name, int missing, int newPlayer) {
        const std::string key = game_.UserKey(name);
        try {
            return EncryptHelper::GetInt(in_, key, missing);
        } catch (const std::exception& e) {
            UnreadablePreference(key, e.what());
            return newPlayer;
        }
    }

    bool Flag(std::string_view name, bool newPlayer) { return Int(name, 0, newPlayer ? 1 : 0) == 1; }

    // A scrambled date text; now when missing or unreadable.
    GameManager::TimePoint Date(std::string_view name) {
        const std::string key = game_.UserKey(name);
        const auto now = engine::Clock::Instance().Now();
        if (!in_.HasKey(key)) {
            engine::Log::Info("Save item " + key + " is missing: using now");
            return now;
        }
        try {
            if (auto date = GameHelper::ConvertStringToDateTime(EncryptHelper::GetString(in_, key))) return *date;
            UnreadablePreference(key, "not a date");
        } catch (const std::exception& e) {
            UnreadablePreference(key, e.what());
        }
        return now;
    }

    // A scrambled file; `newPlayer` when missing (logged unless `quietWhenMissing`,
    // for files older saves do not have) or unreadable. `check` may refuse a
    // record that parses but cannot be used.
    template <class T>
    T Object(std::string_view name, const T& newPlayer, bool quietWhenMissing = false,
             std::function<const char*(const T&)> check = {}) {
        return File(game_.UserKey(name), newPlayer, quietWhenMissing, [&](const std::string& text) {
            T record = JsonHelper::Parse<T>(EncryptHelper::DecryptString(text));
            if (check)
                if (const char* problem = check(record)) throw SaveDataError(problem);
            return record;
        });
    }

    template <class T>
    std::vector<T> List(std::string_view name, const std::vector<T>& newPlayer, bool quietWhenMissing = false) {
        return File(game_.UserKey(name), newPlayer, quietWhenMissing, [&](const std::string& text) {
            return JsonHelper::FromJson<T>(EncryptHelper::DecryptString(text));
        });
    }

    // Plain JSON text in a preference; `newPlayer` when missing or unreadable.
    template <class T>
    T PlainJson(const std::string& key, const T& newPlayer, bool quietWhenMissing) {
        if (!in_.HasKey(key)) {
            if (!quietWhenMissing) engine::Log::Info("Save item " + key + " is missing: using the new player's value");
            return newPlayer;
        }
        try {
            const std::optional<std::string> text = in_.GetString(key);
            if (!text) throw SaveDataError("not a text");
            return JsonHelper::Parse<T>(*text);
        } catch (const std::exception& e) {
            UnreadablePreference(key, e.what());
            return newPlayer;
        }
    }

private:
    template <class T, class Parse>
    T File(const std::string& key, const T& newPlayer, bool quietWhenMissing, Parse parse) {
        try {
            const std::optional<std::string> text = in_.ReadFile(key);
            if (!text) {
                if (!quietWhenMissing)
                    engine::Log::Info("Save item " + key + " is missing: using the new player's value");
                return newPlayer;
            }
            return parse(*text);
        } catch (const std::exception& e) {
            std::string line = "Save item " + key + " is unreadable (" + e.what() + "): using the new player's value";
            try {
                line += ", the file is kept as " + in_.SetAside(key).string();
            } catch (const std::exception& moveError) {
                line += std::string(", and it could not be moved aside: ") + moveError.what();
            }
            engine::Log::Error(line);
            return newPlayer;
        }
    }

    void UnreadablePreference(const std::string& key, const std::string& reason) {
        std::string line = "Save item " + key + " is unreadable (" + reason + "): using the new player's value";
        try {
            line += ", the value is kept as " + in_.SetAsidePreference(key).string();
        } catch (const std::exception& moveError) {
            line += std::string(", and it could not be kept: ") + moveError.what();
        }
        engine::Log::Error(line);
    }

    const GameManager& game_;
    engine::Storage& in_;
};

}  // namespace

bool LocalSave::ReadFlag(const GameManager& game, engine::Storage& in, std::string_view key, bool newPlayer) {
    return Reader(game, in).Flag(key, newPlayer);
}

PlayerCharacterInfo LocalSave::ReadPlayerCharacter(const GameManager& game, engine::Storage& in) {
    return Reader(game, in).PlainJson(game.UserKey(k::PlayerCharacter), PlayerCharacterInfo{}, false);
}

void LocalSave::Load(GameManager& g, engine::Storage& in) {
    Reader r(g, in);
    const GameManager::Settings& s = g.settings();
    const auto now = engine::Clock::Instance().Now();

    g.IsSoundOn(r.Flag(k::IsSoundOn, true));
    g.IsMusicOn(r.Flag(k::IsMusicOn, true));
    g.BentoIndex(r.Int(k::BentoIndex, 0, 0));

    g.bentoConfig = r.Object(k::ConfigBento, NewPlayer::Bento(now));
    g.ValidateBentoConfig();

    g.PlayerHeart(r.Int(k::PlayerHeart, 0, 0));
    g.PlayerCurFloorIndex(r.Int(k::PlayerFloorPattern, 0, 0));
    g.PlayerCurWallIndex(r.Int(k::PlayerWallPattern, 0, 0));
    g.PlayerBedroomFloorIndex(r.Int(k::BedroomFloorIndex, 0, 0));
    g.PlayerRooftopFloorIndex(r.Int(k::RoofTopFloorIndex, 0, 0));
    g.PlayerBedroomWallIndex(r.Int(k::BedroomWallIndex, 0, 0));

    g.PlayerUnlockFloors(r.List(k::PlayerUnlockFloors, NewPlayer::UnlockFloors()));
    g.PlayerUnlockWalls(r.List(k::PlayerUnlockWalls, NewPlayer::UnlockWalls()));

    // A lounge without slots would stop every later save.
    g.Map(r.Object<PlayerMapData>(k::MapData, NewPlayer::LoungeMap(s.loungeSlots), false,
                                  [](const PlayerMapData& map) { return map.items.empty() ? "no slot" : nullptr; }));
    g.FoodFloor(r.Object(k::FoodFloorData, NewPlayer::FoodFloor()));
    g.Garden(r.Object(k::GardenData, NewPlayer::EmptyMap<GardenItemType>(s.gardenSlots)));
    g.Bedroom(r.Object(k::BedroomData, NewPlayer::EmptyMap<BedroomItemType>(s.bedroomSlots)));
    // Saves from before the rooftop existed have no rooftop files.
    g.Rooftop(r.Object(k::RooftopData, NewPlayer::EmptyMap<RooftopItemType>(s.rooftopSlots), true));

    g.Areas(r.List(k::PlayerAreaData, NewPlayer::Areas()));
    g.LoungeItems(r.List(k::PlayerLoungeItemData, NewPlayer::LoungeItems()));
    g.GardenItems(r.List<PlayerGardenItem>(k::PlayerGardenItemData, {}));
    g.BedroomItems(r.List<PlayerBedroomItem>(k::PlayerBedroomItemData, {}));
    g.RooftopItems(r.List<PlayerRooftopItem>(k::PlayerRooftopItemData, {}, true));
    g.BowlFoodItems(r.List<PlayerBowlFoodItem>(k::PlayerBowlItemData, {}));
    // The areas' slot counts may have changed with the content since this save.
    FitSavedMap("Lounge", g.Map(), g.LoungeItems(), s.loungeSlots);
    FitSavedMap("Garden", g.Garden(), g.GardenItems(), s.gardenSlots);
    FitSavedMap("Bedroom", g.Bedroom(), g.BedroomItems(), s.bedroomSlots);
    FitSavedMap("Rooftop", g.Rooftop(), g.RooftopItems(), s.rooftopSlots);

    g.TimeConfigWeather(r.Date(k::FirstTimeConfigWeather));
    g.Weathers(r.List(k::WeatherConfig, NewPlayer::Weathers()));
    g.PlayerUnlockCat(r.List<PlayerCat>(k::PlayerUnlockCat, {}));
    g.PlayerUnlockBowl(r.List(k::PlayerUnlockBowl, NewPlayer::UnlockBowl()));
    g.LastTimeQuit(r.Date(k::LastTimeQuit));
    g.PlayerWildCatData(r.Object(k::WildCatInMap, PlayerWildCatData{}));
    g.PlayerVisitorData(r.Object(k::VisitorInMap, PlayerVisitorData{}));
    g.PlayerFoods(r.List<PlayerFood>(k::PlayerFood, {}));
    g.VideoCount(r.Int(k::VideoInDay, 0, 0));

    g.TutorialCheck(r.PlainJson(g.UserKey(k::IsTutCheck), TutorialCheck{}, true));
    g.bentoOpens = r.PlainJson(std::string(k::BentoOpen), Wrapper<int>{NewPlayer::BentoOpens()}, false).Items;

    g.CheckWeatherGot();
    g.UpdateGameStateAfterOffline();
}

}  // namespace catnook
