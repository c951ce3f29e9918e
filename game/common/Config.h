/*
 * Gathers fixed numbers and file names as compile-time constants, read as Config members without
 * an instance. Several entries share a value, such as 900, yet none is derived from another, so
 * changing one leaves the rest as they are.
 */
#pragma once

#include <array>

namespace catnook {

// Constants the simulation shares. Times are in seconds.
struct Config {
    static constexpr float BaseWidth = 1280.0f;
    static constexpr float BaseHeight = 720.0f;

    // 9000 seconds is 2 h 30 min, and the 10800 below is 3 h.
    static constexpr int BaseTimeFoodExist = 9000;
    static constexpr int BaseTimeToWalkAway = 10800;
    static constexpr int BaseTimeEating = 900;
    static constexpr int BaseTimeToWait = 1200;
    static constexpr int BaseFirstTimeBuy = 5400;
    static constexpr int BaseTimeWildCatMove = 900;
    static constexpr int BaseTimeToSpawnWildCat = 900;
    static constexpr int CatCost = 500;
    static constexpr int VisitorTime = 900;
    // Ticks.
    static constexpr int HumanUpdateTime = 600;
    static constexpr int TimeUpdateKhoO = 1800;
    static constexpr int TimeUpdateKhoO1 = 120;
    static constexpr std::array<int, 4> WildCatWhenOpenSandYard{26, 20, 11, 15};
    static constexpr int BaseTimePlayMiniGame = 10800;
    static constexpr int BaseTimePlayMiniGameOnBuy = 600;
    static constexpr std::array<int, 12> MiniGameForHouseCats{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // A subset of the house cats' list: 3, 4, 6, 9 and 10 are left out.
    static constexpr std::array<int, 7> MiniGameForWildCat{0, 1, 2, 5, 7, 8, 11};
    static constexpr int MinTimeInHome = 7;
    static constexpr int MaxTimeInHome = 18;
    static constexpr const char* SignBoardName = "SignBoardName.png";
    static constexpr const char* SignBoardCache = "SignBoardCache.png";
};

}  // namespace catnook
