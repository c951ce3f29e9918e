#include "game/save/SaveTable.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "game/save/NewPlayer.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveCodecs.h"
#include "game/save/SaveItemReader.h"
#include "game/save/SaveKeys.h"

namespace catnook {

namespace {

using namespace SaveCodecs;
using Context = NewPlayer::Context;
using S = PlayerState;
namespace k = SaveKeys;

template <auto Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<S&>().*Field)>;

// The new player's value of a field that starts empty: 0, off, no items.
template <auto Field>
constexpr auto kEmpty = [](const Context&) { return FieldType<Field>{}; };
constexpr auto kOn = [](const Context&) { return true; };
constexpr auto kNow = [](const Context& c) { return c.now; };

template <auto Field, auto Make>
void SetNewPlayer(S& state, const Context& context) {
    state.*Field = Make(context);
}

template <auto Field, class Codec>
void WriteField(const S& state, engine::StorageWriter& out, const std::string& key) {
    Codec::Write(out, key, state.*Field);
}

template <auto Field, class Codec, auto Make>
void ReadField(S& state, SaveItemReader& reader) {
    // The stand-in is made even when the value is there, so a load draws the
    // same random numbers whatever the save holds.
    state.*Field = reader.Read<Codec>(Make(reader.newPlayer()));
}

template <class Codec>
constexpr auto CheckOf() -> std::string (*)(std::string_view) {
    if constexpr (requires { Codec::Check; }) return &Codec::Check;
    else return nullptr;
}

enum Scope : bool { kDevice = false, kUser = true };
enum Saved : bool { kAtOnce = false, kEverySave = true };

// A key that holds the field; Make gives the new player's value.
template <auto Field, class Codec, auto Make = kEmpty<Field>>
constexpr SaveItem Item(std::string_view name, Scope scope, Saved saved, IfMissing missing,
                        IfUnreadable unreadable = IfUnreadable::NewPlayer) {
    return {name,
            Codec::kKind,
            scope == kUser,
            saved == kEverySave,
            missing,
            unreadable,
            &SetNewPlayer<Field, Make>,
            &WriteField<Field, Codec>,
            &ReadField<Field, Codec, Make>,
            CheckOf<Codec>()};
}

// A key that holds a field a new player does not have yet: it is set by a
// choice later, and read as empty until then.
template <auto Field, class Codec>
constexpr SaveItem ChoiceItem(std::string_view name, IfMissing missing) {
    SaveItem item = Item<Field, Codec>(name, kUser, kAtOnce, missing);
    item.setNewPlayer = nullptr;
    return item;
}

// A key of the save that holds no player state; its own part writes and reads it.
constexpr SaveItem Key(std::string_view name, SaveKeyKind kind, Scope scope) {
    return {name, kind, scope == kUser, false, IfMissing::Empty, IfUnreadable::Empty, nullptr, nullptr, nullptr, nullptr};
}

const char* RefuseLoungeWithoutSlots(const PlayerMapData& map) {
    // Every later save would be refused.
    return map.items.empty() ? "no slot" : nullptr;
}

using M = IfMissing;

// In the order a save writes them.
constexpr std::array kTable{
    Item<&S::isSoundOn, ScrambledFlag, kOn>(k::IsSoundOn, kUser, kEverySave, M::Empty),
    Item<&S::isMusicOn, ScrambledFlag, kOn>(k::IsMusicOn, kUser, kEverySave, M::Empty),
    Item<&S::weathers, ScrambledList<WeatherType>, [](const Context&) { return NewPlayer::Weathers(); }>(
        k::WeatherConfig, kUser, kEverySave, M::NewPlayer),
    Item<&S::timeConfigWeather, ScrambledDate, kNow>(k::FirstTimeConfigWeather, kUser, kEverySave, M::NewPlayer),
    Item<&S::isGotWeatherLove, ScrambledFlag>(k::IsGotWeatherLove, kUser, kEverySave, M::Empty),
    Item<&S::isGotRewardTv, ScrambledFlag>(k::IsGotTvReward, kUser, kEverySave, M::Empty),
    Item<&S::playerHeart, ScrambledInt>(k::PlayerHeart, kUser, kEverySave, M::Empty),
    Item<&S::playerCurFloorIndex, ScrambledInt>(k::PlayerFloorPattern, kUser, kEverySave, M::Empty),
    Item<&S::playerCurWallIndex, ScrambledInt>(k::PlayerWallPattern, kUser, kEverySave, M::Empty),
    Item<&S::playerBedroomFloorIndex, ScrambledInt>(k::BedroomFloorIndex, kUser, kEverySave, M::Empty),
    Item<&S::playerRooftopFloorIndex, ScrambledInt>(k::RoofTopFloorIndex, kUser, kEverySave, M::Empty),
    Item<&S::playerBedroomWallIndex, ScrambledInt>(k::BedroomWallIndex, kUser, kEverySave, M::Empty),
    Item<&S::playerUnlockFloors, ScrambledList<int>, [](const Context&) { return NewPlayer::UnlockFloors(); }>(
        k::PlayerUnlockFloors, kUser, kEverySave, M::NewPlayer),
    Item<&S::playerUnlockWalls, ScrambledList<int>, [](const Context&) { return NewPlayer::UnlockWalls(); }>(
        k::PlayerUnlockWalls, kUser, kEverySave, M::NewPlayer),
    Item<&S::map, ScrambledRecord<PlayerMapData, &RefuseLoungeWithoutSlots>,
         [](const Context& c) { return NewPlayer::LoungeMap(c.slots.lounge); }>(k::MapData, kUser, kEverySave,
                                                                                M::NewPlayer),
    Item<&S::foodFloor, ScrambledRecord<PlayerFoodFloorData>, [](const Context&) { return NewPlayer::FoodFloor(); }>(
        k::FoodFloorData, kUser, kEverySave, M::NewPlayer),
    Item<&S::garden, ScrambledRecord<PlayerGardenData>,
         [](const Context& c) { return NewPlayer::EmptyMap<GardenItemType>(c.slots.garden); }>(
        k::GardenData, kUser, kEverySave, M::NewPlayer),
    Item<&S::bedroom, ScrambledRecord<PlayerBedroomData>,
         [](const Context& c) { return NewPlayer::EmptyMap<BedroomItemType>(c.slots.bedroom); }>(
        k::BedroomData, kUser, kEverySave, M::NewPlayer),
    // Saves from before the rooftop have no rooftop files.
    Item<&S::rooftop, ScrambledRecord<PlayerRooftopData>,
         [](const Context& c) { return NewPlayer::EmptyMap<RooftopItemType>(c.slots.rooftop); }>(
        k::RooftopData, kUser, kEverySave, M::NewPlayerQuietly),
    Item<&S::areas, ScrambledList<PlayerArea>, [](const Context&) { return NewPlayer::Areas(); }>(
        k::PlayerAreaData, kUser, kEverySave, M::NewPlayer),
    Item<&S::loungeItems, ScrambledList<PlayerLoungeItem>, [](const Context&) { return NewPlayer::LoungeItems(); }>(
        k::PlayerLoungeItemData, kUser, kEverySave, M::NewPlayer),
    Item<&S::gardenItems, ScrambledList<PlayerGardenItem>>(k::PlayerGardenItemData, kUser, kEverySave, M::NewPlayer),
    Item<&S::bowlFoodItems, ScrambledList<PlayerBowlFoodItem>>(k::PlayerBowlItemData, kUser, kEverySave,
                                                               M::NewPlayer),
    Item<&S::bedroomItems, ScrambledList<PlayerBedroomItem>>(k::PlayerBedroomItemData, kUser, kEverySave,
                                                             M::NewPlayer),
    // A new player owns the name board; a save from before the rooftop owns
    // nothing there, and neither does one whose list cannot be read.
    Item<&S::rooftopItems, ScrambledList<PlayerRooftopItem>, [](const Context&) { return NewPlayer::RooftopItems(); }>(
        k::PlayerRooftopItemData, kUser, kEverySave, M::Empty, IfUnreadable::Empty),
    Item<&S::playerUnlockCat, ScrambledList<PlayerCat>>(k::PlayerUnlockCat, kUser, kEverySave, M::NewPlayer),
    Item<&S::playerUnlockBowl, ScrambledList<int>, [](const Context&) { return NewPlayer::UnlockBowl(); }>(
        k::PlayerUnlockBowl, kUser, kEverySave, M::NewPlayer),
    Item<&S::lastTimeQuit, ScrambledDate, kNow>(k::LastTimeQuit, kUser, kEverySave, M::NewPlayer),
    Item<&S::playerWildCatData, ScrambledRecord<PlayerWildCatData>>(k::WildCatInMap, kUser, kEverySave, M::NewPlayer),
    Item<&S::playerVisitorData, ScrambledRecord<PlayerVisitorData>>(k::VisitorInMap, kUser, kEverySave, M::NewPlayer),
    Item<&S::bentoConfig, ScrambledRecord<SetupBento>, [](const Context& c) { return NewPlayer::Bento(c.now); }>(
        k::ConfigBento, kUser, kEverySave, M::NewPlayer),
    Item<&S::bentoIndex, ScrambledInt>(k::BentoIndex, kUser, kEverySave, M::Empty),
    Item<&S::playerFoods, ScrambledList<PlayerFood>>(k::PlayerFood, kUser, kEverySave, M::NewPlayer),
    Item<&S::videoCount, ScrambledInt>(k::VideoInDay, kUser, kEverySave, M::Empty),
    // Also written the moment the record is replaced.
    Item<&S::tutorialCheck, PlainRecord<TutorialCheck>>(k::IsTutCheck, kUser, kEverySave, M::NewPlayerQuietly),
    Item<&S::bentoOpens, PlainList<int>, [](const Context&) { return NewPlayer::BentoOpens(); }>(
        k::BentoOpen, kDevice, kEverySave, M::NewPlayer),

    // Written together the moment the characters are chosen, read at the start.
    ChoiceItem<&S::playerCharacterInfo, PlainRecord<PlayerCharacterInfo>>(k::PlayerCharacter, M::NewPlayer),
    ChoiceItem<&S::isConfigCharacter, PresenceFlag>(k::IsConfigCharacter, M::Empty),

    // A save exists for this user: written when the new player is made.
    Key(k::IsFirstPlay, SaveKeyKind::PlainInt, kUser),
    // The tutorial was finished.
    Key(k::Tutorial, SaveKeyKind::PlainInt, kUser),
    // An account is remembered on this device.
    Key(k::IsLogin, SaveKeyKind::PlainInt, kDevice),
    // The lunch-box help is not to be shown again (0 or 1).
    Key(k::DontShowAgain, SaveKeyKind::PlainInt, kDevice),
    // Followed by a minigame's index: its help was seen.
    Key(k::MiniGame, SaveKeyKind::PlainInt, kDevice),
    // The battery saver is on (1) or off (0): a choice of the device.
    Key(k::BatterySaver, SaveKeyKind::PlainInt, kDevice),
    // The music and effects volumes, 0 to 100: choices of the device.
    Key(k::MusicVolume, SaveKeyKind::PlainInt, kDevice),
    Key(k::EffectsVolume, SaveKeyKind::PlainInt, kDevice),
    // Flashes and bounces are calmed (1) or not (0): a choice of the device.
    Key(k::ReducedMotion, SaveKeyKind::PlainInt, kDevice),
    // The interface's text size in percent: a choice of the device.
    Key(k::TextSize, SaveKeyKind::PlainInt, kDevice),
    // The desktop window opens at the size and place it last had, full screen if it was.
    Key(k::WindowWidth, SaveKeyKind::PlainInt, kDevice),
    Key(k::WindowHeight, SaveKeyKind::PlainInt, kDevice),
    Key(k::WindowX, SaveKeyKind::PlainInt, kDevice),
    Key(k::WindowY, SaveKeyKind::PlainInt, kDevice),
    Key(k::WindowFullScreen, SaveKeyKind::PlainInt, kDevice),
    // The signboard drawing and its working copy.
    Key("SignBoardName.png", SaveKeyKind::Picture, kDevice),
    Key("SignBoardCache.png", SaveKeyKind::Picture, kDevice),
};

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::span<const SaveItem> SaveTable() { return kTable; }

const SaveItem* FindSaveItem(std::string_view name) {
    const auto it = std::find_if(kTable.begin(), kTable.end(), [&](const SaveItem& item) { return item.name == name; });
    return it == kTable.end() ? nullptr : &*it;
}

const SaveItem* FindSaveKey(std::string_view storedKey) {
    const SaveItem* best = nullptr;
    for (const SaveItem& item : kTable) {
        if (!storedKey.starts_with(item.name)) continue;
        const std::string_view rest = storedKey.substr(item.name.size());
        const bool fits = item.perUser || rest.empty() || (item.name == SaveKeys::MiniGame && IsDecimal(rest));
        if (fits && (!best || item.name.size() > best->name.size())) best = &item;
    }
    return best;
}

}  // namespace catnook
