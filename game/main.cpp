/*
 * Passes the arguments after the program name to RunGame and returns its result as the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "game/desktop/GameApp.h"

int main(int argc, char** argv) {
    return catnook::RunGame(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
