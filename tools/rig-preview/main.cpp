// Draws a rig with the game's own renderer: one row per skin, one column per
// pose and moment, so a look shows whether the figures are put together
// right and move as they should.
//
//   rig-preview OUT.png [--content DIR] [--rig rigs/cat.json] [--skins 1,2,3]
//               [--poses sitting,lying] [--moments 3] [--pixels-per-unit 60]
//
// Each pose is shown at `moments` evenly spaced times of its pass. A cell is
// 2.2 x 2 world units with the figure's origin (its ground point) at the
// bottom middle, on the usual floor colour.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Display.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteFolder.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/World.h"
#include "game/content/ContentReader.h"
#include "game/content/RigDataLoader.h"

namespace {

// Draws a grid of rig figures into one PNG. The flags choose the content, the rig and the grid;
// skins and poses left out are filled in from the rig itself. Each cell gets its own figure in one
// World, which is then drawn in a single pass through an offscreen Display. The cell constants
// size the image, the camera view and the figure spacing alike, so these must change together.
constexpr float kCellWidth = 2.2f;
constexpr float kCellHeight = 2.0f;
constexpr float kGround = 0.3f;  // figure origin above the cell's bottom

// Empty pieces are dropped: "1,,3," gives "1" and "3". An empty result counts as no choice in
// main, which then takes all names from the rig.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// The stream decides the exit code: help that was asked for goes to stdout and gives 0, a usage
// mistake goes to stderr and gives 2.
int Usage(const char* self, std::FILE* to = stderr) {
    std::fprintf(to,
                 "usage: %s OUT.png [--content DIR] [--rig FILE] [--skins A,B] [--poses A,B] [--moments N] "
                 "[--pixels-per-unit N]\n",
                 self);
    return to == stderr ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage(argv[0]);
    std::string out = argv[1];
    // A flag where the output file belongs is a mistake, not a file name.
    if (out == "--help" || out == "-h") return Usage(argv[0], stdout);
    if (out.starts_with("-")) return Usage(argv[0]);
    std::string contentDir = CATNOOK_SOURCE_CONTENT_DIR;
    std::string rigFile = "rigs/cat.json";
    std::vector<std::string> skinNames;
    std::vector<std::string> poseNames;
    // Must stay at least 1, since the grid loop divides by it; atoi turns text that is no number
    // into 0, which the flag parsing raises to 1.
    int moments = 3;
    float pixelsPerUnit = 60;
    // Flags come in pairs, so each round uses up two arguments, and a last flag without a value
    // ends in the usage text.
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage(argv[0]);
        const std::string value = argv[++i];
        if (flag == "--content") contentDir = value;
        else if (flag == "--rig") rigFile = value;
        else if (flag == "--skins") skinNames = SplitCommas(value);
        else if (flag == "--poses") poseNames = SplitCommas(value);
        else if (flag == "--moments") moments = std::max(1, std::atoi(value.c_str()));
        else if (flag == "--pixels-per-unit") pixelsPerUnit = std::max(10.0f, static_cast<float>(std::atof(value.c_str())));
        else return Usage(argv[0]);
    }

    try {
        engine::SpriteLibrary sprites;
        engine::LoadSpriteFolder(sprites, std::filesystem::path(contentDir) / "art");
        // Built from the library, so the sprites have to be loaded first.
        const auto references = catnook::ContentReferences::FromLibrary(sprites, {});
        catnook::ContentReader reader(std::filesystem::path(contentDir), rigFile, references);
        const engine::RigData rig = catnook::ReadRigData(reader);
        if (!reader.Problems().empty()) {
            for (const auto& p : reader.Problems()) std::fprintf(stderr, "%s\n", p.Text().c_str());
            return 1;
        }
        if (skinNames.empty())
            for (const auto& s : rig.skins) skinNames.push_back(s.name);
        if (poseNames.empty())
            for (const auto& p : rig.poses) poseNames.push_back(p.name);
        for (const auto& name : poseNames) {
            // Checked ahead because the result of Play is not looked at below; skins are checked
            // by SetSkin as the figures are placed.
            if (rig.FindPose(name) < 0) {
                std::fprintf(stderr, "%s: no pose \"%s\"\n", rigFile.c_str(), name.c_str());
                return 1;
            }
        }

        const int columns = static_cast<int>(poseNames.size()) * moments;
        const int rows = static_cast<int>(skinNames.size());
        // With 2 poses, 3 moments, 3 skins and 60 pixels per unit: 6 columns * 2.2 * 60 = 792
        // wide, 3 rows * 2 * 60 = 360 high.
        const int width = static_cast<int>(columns * kCellWidth * pixelsPerUnit);
        const int height = static_cast<int>(rows * kCellHeight * pixelsPerUnit);

        engine::World world(sprites);
        world.SetScreenSize(width, height);
        world.Camera().SetHalfHeight(rows * kCellHeight / 2);
        // Centres the view on the grid, which starts at the world origin and grows right and down,
        // so rows lie at negative y.
        world.Camera().SetPosition({columns * kCellWidth / 2, -rows * kCellHeight / 2});
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Moments of one pose sit side by side: with 3 moments, column 4 is the second
                // pose at phase 1/3. The phase stays below 1.
                const std::string& pose = poseNames[column / moments];
                const float phase = static_cast<float>(column % moments) / moments;
                engine::GameObject* figure = world.CreateObject(skinNames[row] + "/" + pose);
                // Row 0, column 0 lands at (1.1, -1.7): the middle of the cell, 0.3 above its
                // bottom edge at -2.
                figure->SetPosition({(column + 0.5f) * kCellWidth, -(row + 1) * kCellHeight + kGround});
                auto* anim = figure->AddComponent<engine::RigAnimation>();
                // The rig is passed by address; being declared before the world, it outlives the
                // figures.
                anim->SetRig(&rig);
                if (!anim->SetSkin(skinNames[row])) {
                    std::fprintf(stderr, "%s: no skin \"%s\"\n", rigFile.c_str(), skinNames[row].c_str());
                    return 1;
                }
                anim->Play(pose, phase);
            }
        }

        engine::Display display(engine::DisplayMode::Offscreen, sprites, {}, width, height);
        engine::DrawList list;
        world.BuildDrawList(list, width, height);
        engine::Image image;
        display.GetRenderer().RenderToImage(list, width, height, image);
        engine::SavePng(image, out);

        std::printf("%s: %d skins down, poses across (%d moments each):", out.c_str(), rows, moments);
        for (const auto& p : poseNames) std::printf(" %s", p.c_str());
        std::printf("\n");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rig-preview: %s\n", e.what());
        return 1;
    }
}
