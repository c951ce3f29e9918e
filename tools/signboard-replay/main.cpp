// signboard-replay STROKES OUT.png [--size WxH] [--board RRGGBB] [--content-dir DIR]
//
// Replays a list of steps into the signboard canvas with the game's brushes
// and stamps and writes the picture (transparent where nothing is painted,
// or laid on a board colour to look at). One step a line ('#' starts a note):
//   brush N               brush id (0 or 1)
//   size S                dab scale (the size slider)
//   color RRGGBB[AA]
//   stroke X Y X Y ...    world points; the finger rests a few frames (1/60 s) on
//                         each, so the trailing stroke reaches it; lifted after the last
//   stamp ID X Y [SCALE]  dropped at X Y, sized, confirmed
//   clear | undo | redo
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageBlend.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteFolder.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/content/ContentReader.h"
#include "game/drawing/DrawController.h"
#include "game/drawing/DrawingDataLoader.h"

namespace {

// Frames the finger rests on each point of a stroke.
constexpr int kFramesPerPoint = 8;

using catnook::DrawController;
using catnook::DrawInput;

// Steps the canvas by one frame of 1/60 s. A press frame also counts as held, a release frame does
// not, and a frame with neither flag is a finger still down. Presses are always marked as being on
// the drawing area.
void Frame(DrawController& draw, engine::Vec2 at, bool pressed, bool released) {
    DrawInput in;
    in.pointer = at;
    in.pressed = pressed;
    in.held = !released;
    in.released = released;
    in.pressedOnDrawingArea = pressed;
    in.deltaTime = 1.0f / 60.0f;
    draw.Step(in);
}

// The digits are checked before stoul, which would otherwise accept a sign or a 0x prefix and stop
// quietly at the first bad character. Eight digits just fill the uint32_t; the last argument tells
// Hex whether alpha is among them.
engine::Color ParseColor(const std::string& hex) {
    if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("colour " + hex + " is not RRGGBB or RRGGBBAA");
    return engine::Color::Hex(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)), hex.size() == 8);
}

// Runs the steps in order, straight on the controller. The brush and stamp lists must be filled
// beforehand, as ids are checked against their sizes. A bad step throws, which ends the whole
// replay before main writes a picture.
void Replay(DrawController& draw, std::istream& steps) {
    std::string line;
    for (int number = 1; std::getline(steps, line); ++number) {
        // Cuts the note off before parsing, so colours have to be written without a leading '#'.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string step;
        // Blank and note-only lines do nothing but still count, which keeps the numbers in
        // messages true to the file.
        if (!(words >> step)) continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + why);
        };
        if (step == "brush") {
            if (!(words >> draw.brushId) || draw.brushId < 0 || draw.brushId >= static_cast<int>(draw.brushData.size()))
                fail("brush needs an id of the brushes");
            draw.editType = catnook::EditType::Draw;
        } else if (step == "size") {
            // The negated comparison turns away NaN as well as zero and negative sizes.
            if (!(words >> draw.size) || !(draw.size > 0)) fail("size needs a number above 0");
        } else if (step == "color") {
            std::string hex;
            words >> hex;
            draw.ChangeColor(ParseColor(hex));
        } else if (step == "stroke") {
            std::vector<engine::Vec2> points;
            for (float x, y; words >> x >> y;) points.push_back({x, y});
            if (points.empty()) fail("stroke needs points");
            // Set for each stroke too, so it paints whatever mode an earlier step left behind.
            draw.editType = catnook::EditType::Draw;
            // Three points make 1 press frame, 2 * 8 held frames and 1 release frame, 18 in all or
            // 0.3 s. A single point is just a press and a release.
            Frame(draw, points.front(), true, false);
            for (size_t i = 1; i < points.size(); ++i)
                for (int f = 0; f < kFramesPerPoint; ++f) Frame(draw, points[i], false, false);
            Frame(draw, points.back(), false, true);
        } else if (step == "stamp") {
            int id = 0;
            engine::Vec2 at;
            float scale = 1.0f;
            if (!(words >> id >> at.x >> at.y)) fail("stamp needs an id and a position");
            // Optional: when the line ends here the read fails without touching scale, which stays
            // 1.
            words >> scale;
            if (id < 0 || id >= static_cast<int>(draw.stampSprites.size())) fail("no stamp " + std::to_string(id));
            draw.ChangeStamp(id);
            // A tap of two frames drops the stamp; its scale is set after that and before OnOkItem
            // confirms it.
            Frame(draw, at, true, false);
            Frame(draw, at, false, true);
            draw.stampBrush.scale = scale;
            draw.stampBrush.OnOkItem();
        } else if (step == "clear") {
            draw.IClear();
        } else if (step == "undo") {
            draw.Undo();
        } else if (step == "redo") {
            draw.Redo();
        } else {
            fail("unknown step " + step);
        }
    }
}

}  // namespace

// Parses the arguments, reads the brushes and stamps from the content folder, replays the steps
// and saves the canvas. Wrong arguments give 2, anything thrown while working gives 1.
int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::filesystem::path contentDir = CATNOOK_SOURCE_CONTENT_DIR;
    int width = 1280, height = 720;
    std::optional<engine::Color> board;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option missing its value, or an unknown one, falls through to the file list; beside
        // the two real files it makes three, which brings up the usage text.
        if (arg == "--content-dir" && i + 1 < argc) {
            contentDir = argv[++i];
        } else if (arg == "--board" && i + 1 < argc) {
            // This runs before the main try block, so a bad colour is caught here and counts as a
            // wrong argument.
            try {
                board = ParseColor(argv[++i]);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "signboard-replay: --board: %s\n", e.what());
                return 2;
            }
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                std::fprintf(stderr, "signboard-replay: --size takes WxH\n");
                return 2;
            }
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "usage: signboard-replay STROKES OUT.png [--size WxH] [--board RRGGBB] [--content-dir DIR]\n");
        return 2;
    }
    try {
        std::ifstream steps(files[0]);
        if (!steps) throw std::runtime_error("cannot read " + files[0]);

        engine::SpriteLibrary sprites;
        engine::LoadSpriteFolder(sprites, contentDir / "art");
        const auto references = catnook::ContentReferences::FromLibrary(sprites, {});
        catnook::ContentReader reader(contentDir, "drawing/drawing.json", references);
        const catnook::DrawingData drawing = catnook::ReadDrawingData(reader);
        reader.ThrowIfProblems();

        // Only the errors: the canvas logs every step it keeps.
        engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
            // A string_view need not end in a null character, so the length is passed along.
            if (level == engine::Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        // A scratch data folder: the replay leaves the player's save alone.
        const auto scratch = std::filesystem::temp_directory_path() / ("signboard-replay-" + std::to_string(::getpid()));
        // A process id can come round again, so a folder left under the same name is cleared
        // first; a missing one is no error.
        std::filesystem::remove_all(scratch);
        {
            // The inner block ends the storage and the world before their folder is removed below.
            engine::Storage storage(scratch, {false, {}});
            engine::World world(sprites);
            engine::Input input;
            DrawController* draw = world.CreateObject("draw")->AddComponent<DrawController>(input, storage, sprites);
            draw->drawCam.SetViewport(width, height);
            // Both lists go in before SetUpIm and Replay, which checks ids against them.
            draw->brushData = drawing.brushData;
            draw->stampSprites = drawing.stampSprites;
            draw->SetUpIm();
            Replay(*draw, steps);
            engine::Image picture = draw->Canvas().Pixels();
            if (board) {
                // Clamping comes first so that a value above 1 cannot wrap round in the byte; 0.5
                // becomes 127.5 and rounds to 128.
                const auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
                // The board is always opaque: alpha digits given to --board are not used.
                const uint8_t fill[4] = {channel(board->r), channel(board->g), channel(board->b), 255};
                engine::Image under{width, height, {}};
                for (int i = 0; i < width * height; ++i) under.rgba.insert(under.rgba.end(), fill, fill + 4);
                // The painting is laid over the board, and the result takes its place so that one
                // save serves both cases.
                engine::BlendOver(under, picture, 0, 0, engine::Color::White());
                picture = std::move(under);
            }
            engine::SavePng(picture, files[1]);
            std::printf("signboard-replay: wrote %s (%dx%d)\n", files[1].c_str(), width, height);
        }
        std::filesystem::remove_all(scratch);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "signboard-replay: %s\n", e.what());
        return 1;
    }
}
