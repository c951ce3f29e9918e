/*
 * Translates enum values to their text names and back through one constexpr table per enum. Each
 * table is a specialisation of EnumNames, and the generic functions at the end work on whichever
 * one the enum type selects; an enum without a table does not compile there. The position in a
 * table is the enum's integer value, so table and enum must change together.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/common/Enums.h"

namespace catnook {

// The names of the shared enums as content files and logs spell them.
// EnumNames<E>::values[i] is the name of value i.
template <class E>
struct EnumNames;

// The array's size comes from the enum's count. Too many names fail to compile, but too few leave
// empty names at the end, so a new value needs its name added here too.
template <>
struct EnumNames<LoungeItemType> {
    static constexpr std::string_view type = "LoungeItemType";
    static constexpr std::array<std::string_view, kLoungeItemTypeCount> values{
        "BanChinh", "BanAn", "Sofa", "KeDeTiVi", "LoSuoi", "ThamChinh", "ThamCua", "KeDeSach",
        "TuDo", "BeCa", "CauThang", "Cay", "CayThongNoel", "Cua", "Den", "DieuHoa", "DongHo",
        "Gau", "Hoa", "Piano", "Quat", "TreoDo", "TreoTuong", "Tuong", "TiVi", "KeDeTiviTrenCao"};
};

// Names are unique only within one enum: "Cay" is 3 here and 11 in LoungeItemType, so a lookup
// must ask for the right type.
template <>
struct EnumNames<GardenItemType> {
    static constexpr std::string_view type = "GardenItemType";
    static constexpr std::array<std::string_view, kGardenItemTypeCount> values{
        "BapBenh", "Big", "BuNhin", "Cay", "Den", "GheDoi", "GheDon", "Hoa", "Leu", "Ngua",
        "Picnic", "TrangTri"};
};

template <>
struct EnumNames<BedroomItemType> {
    static constexpr std::string_view type = "BedroomItemType";
    static constexpr std::array<std::string_view, kBedroomItemTypeCount> values{
        "Bed", "Benches", "Chair", "ClothesStand", "Curtain", "Desktop", "DressTable", "Flower",
        "Rack", "Light", "NightStand", "Plant", "Rug", "Toy", "Wardrobe"};
};

template <>
struct EnumNames<RooftopItemType> {
    static constexpr std::string_view type = "RooftopItemType";
    static constexpr std::array<std::string_view, kRooftopItemTypeCount> values{
        "DayLeo", "Ten", "QuayBar", "Bida", "Kara", "Film", "Golf", "O", "Pergola", "Pool",
        "GardenMatt", "GardenChair", "LoungePiano", "LoungeLamp", "LoungeFlower", "BedroomRack",
        "BedroomFlower", "BedroomPlant", "BedroomLight"};
};

// "Butterfly2" stands at 14, far from "Butterfly1" at 2, because the order follows the enum's
// fixed numbers and not the names.
template <>
struct EnumNames<VisitorType> {
    static constexpr std::string_view type = "VisitorType";
    static constexpr std::array<std::string_view, kVisitorTypeCount> values{
        "Bear", "Bee", "Butterfly1", "Cat", "Mouse", "Monkey", "Penguin", "Rabbit", "Raccoon",
        "Seagull", "SeaLion", "Sloth", "Swan", "Squirrel", "Butterfly2"};
};

template <>
struct EnumNames<CatFoodType> {
    static constexpr std::string_view type = "CatFoodType";
    // The size is written out, as this enum and FoodType have no count constant; a new value means
    // raising the number by hand.
    static constexpr std::array<std::string_view, 2> values{"Circle", "Square"};
};

template <>
struct EnumNames<FoodType> {
    static constexpr std::string_view type = "FoodType";
    static constexpr std::array<std::string_view, 3> values{"MainDish", "SideDish", "Desert"};
};

// AudioManager.cpp keeps its own list of these names for its file paths, so a rename has to be
// made in both. "Racoon" here differs from "Raccoon" in VisitorType, and lookups match the exact
// spelling.
template <>
struct EnumNames<ClipType> {
    static constexpr std::string_view type = "ClipType";
    static constexpr std::array<std::string_view, kClipTypeCount> values{
        "Click", "Star_Get", "Crate_Break", "Reward", "Heart", "Bolt", "Fly", "Meow",
        "Racoon", "seagulls", "seal", "monkey", "hamster", "bear", "swan"};
};

// AudioManager::LoadClips builds the music file names from these entries, so renaming one changes
// which file is loaded.
template <>
struct EnumNames<MusicType> {
    static constexpr std::string_view type = "MusicType";
    static constexpr std::array<std::string_view, kMusicTypeCount> values{
        "bgs", "BGM_island_8", "BGM_island_1", "bgMusic", "BGM_World1",
        "BGM_World2", "BGM_World3", "main_bg", "music_main_bg", "BGM_island_2"};
};

template <>
struct EnumNames<WeatherType> {
    static constexpr std::string_view type = "WeatherType";
    static constexpr std::array<std::string_view, kWeatherTypeCount> values{"Sunny", "Cloudy", "Rainy", "Snow"};
};

template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::values.size());
}

// The name of a value; empty for a value outside the enum.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int i = static_cast<int>(value);
    return i >= 0 && i < EnumCount<E>() ? EnumNames<E>::values[i] : std::string_view{};
}

// A linear search for an exact, case-sensitive match. An unknown or empty name gives nullopt, so
// the caller has to decide on a fallback.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < EnumCount<E>(); ++i)
        if (EnumNames<E>::values[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace catnook
