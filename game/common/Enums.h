#pragma once

// The enums that several parts of the game share. Saved and compared as
// their integer values, so the numbers are fixed.

namespace catnook {

enum class AreaType { Main = 0, FoodFloor = 1, Garden = 2, Rooftop = 3, Bedroom = 4 };
inline constexpr int kAreaTypeCount = 5;

enum class AreaState { Lock = 0, Unlock = 1 };

// Unlock = owned and in storage, Equipped = placed.
enum class ItemState { Unlock = 0, Equipped = 1 };

enum class LoungeItemType {
    BanChinh = 0, BanAn = 1, Sofa = 2, KeDeTiVi = 3, LoSuoi = 4, ThamChinh = 5, ThamCua = 6,
    KeDeSach = 7, TuDo = 8, BeCa = 9, CauThang = 10, Cay = 11, CayThongNoel = 12, Cua = 13,
    Den = 14, DieuHoa = 15, DongHo = 16, Gau = 17, Hoa = 18, Piano = 19, Quat = 20, TreoDo = 21,
    TreoTuong = 22, Tuong = 23, TiVi = 24, KeDeTiviTrenCao = 25
};
inline constexpr int kLoungeItemTypeCount = 26;

enum class GardenItemType {
    BapBenh = 0, Big = 1, BuNhin = 2, Cay = 3, Den = 4, GheDoi = 5, GheDon = 6, Hoa = 7,
    Leu = 8, Ngua = 9, Picnic = 10, TrangTri = 11
};
inline constexpr int kGardenItemTypeCount = 12;

enum class BedroomItemType {
    Bed = 0, Benches = 1, Chair = 2, ClothesStand = 3, Curtain = 4, Desktop = 5, DressTable = 6,
    Flower = 7, Rack = 8, Light = 9, NightStand = 10, Plant = 11, Rug = 12, Toy = 13, Wardrobe = 14
};
inline constexpr int kBedroomItemTypeCount = 15;

enum class RooftopItemType {
    DayLeo = 0, Ten = 1, QuayBar = 2, Bida = 3, Kara = 4, Film = 5, Golf = 6, O = 7, Pergola = 8,
    Pool = 9, GardenMatt = 10, GardenChair = 11, LoungePiano = 12, LoungeLamp = 13,
    LoungeFlower = 14, BedroomRack = 15, BedroomFlower = 16, BedroomPlant = 17, BedroomLight = 18
};
inline constexpr int kRooftopItemTypeCount = 19;

enum class PlayerCatState { Full = 0, Hungry = 1, Eating = 2, WaitToWalkAway = 3 };

enum class VisitorType {
    Bear = 0, Bee = 1, Butterfly1 = 2, Cat = 3, Mouse = 4, Monkey = 5, Penguin = 6, Rabbit = 7,
    Raccoon = 8, Seagull = 9, SeaLion = 10, Sloth = 11, Swan = 12, Squirrel = 13, Butterfly2 = 14
};
inline constexpr int kVisitorTypeCount = 15;

// The shape of the food picture that fits a bowl.
enum class CatFoodType { Circle = 0, Square = 1 };

// Dishes of the lunch box. "Desert" is spelled so in saves and content.
enum class FoodType { MainDish = 0, SideDish = 1, Desert = 2 };

enum class HumanType { Female = 0, Male = 1 };

enum class WeatherType { Sunny = 0, Cloudy = 1, Rainy = 2, Snow = 3 };
inline constexpr int kWeatherTypeCount = 4;

enum class ShopTabType { Lounge = 0, Garden = 1, Bedroom = 2, Rooftop = 3, BoxesCat = 4 };

enum class EditType { Draw = 0, Stamp = 1 };

// What a stamp handle does to the stamp.
enum class PsType { Rotate = 0, Resize = 1 };

enum class ClipType {
    Click = 0, Star_Get = 1, Crate_Break = 2, Reward = 3, Heart = 4, Bolt = 5, Fly = 6, Meow = 7,
    Racoon = 8, seagulls = 9, seal = 10, monkey = 11, hamster = 12, bear = 13, swan = 14
};
inline constexpr int kClipTypeCount = 15;

enum class MusicType {
    bgs = 0, BGM_island_8 = 1, BGM_island_1 = 2, bgMusic = 3, BGM_World1 = 4, BGM_World2 = 5,
    BGM_World3 = 6, main_bg = 7, music_main_bg = 8, BGM_island_2 = 9
};
inline constexpr int kMusicTypeCount = 10;

}  // namespace catnook
