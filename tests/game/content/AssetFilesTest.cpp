// Every drawing and sound the game ships must load with the libraries the
// game uses. Each check walks the whole folder and names the file that fails.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/Enums.h"

namespace fs = std::filesystem;

namespace {

// The source content folder set by the build, so the checks read the files themselves whatever the
// working directory.
const fs::path kContent = CATNOOK_SOURCE_CONTENT_DIR;

// Searches subfolders too and compares the extension exactly, case included. The result is sorted
// because directory order is unspecified, and failures should be listed the same way on each
// machine. A missing folder throws.
std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Shortens paths in failure messages to the part below the content folder.
std::string Rel(const fs::path& p) { return fs::relative(p, kContent).string(); }

// Names of the enum values, which are the sound files' names.
constexpr std::array<const char*, catnook::kClipTypeCount> kClipNames{
    "Click", "Star_Get", "Crate_Break", "Reward", "Heart", "Bolt", "Fly", "Meow",
    "Racoon", "seagulls", "seal", "monkey", "hamster", "bear", "swan"};
// The array size comes from the enum count: an extra name does not compile, while a missing one
// would leave a null pointer at the end, so add a name with each new type.
constexpr std::array<const char*, catnook::kMusicTypeCount> kMusicNames{
    "bgs", "BGM_island_8", "BGM_island_1", "bgMusic", "BGM_World1",
    "BGM_World2", "BGM_World3", "main_bg", "music_main_bg", "BGM_island_2"};

}  // namespace

// The rasteriser skips what it does not support without a word, so a drawing
// using it would silently lose parts.
TEST(ArtFiles, UseOnlyWhatTheRasteriserDraws) {
    // The tag patterns need a space or a closing bracket after the name, so a longer tag that
    // merely begins with it does not match. The gradient pattern wants the closing quote right
    // after the digits: x1="0.5" is reported, x1="50%" is not.
    const std::vector<std::pair<std::regex, std::string>> unsupported{
        {std::regex("<text[\\s>]"), "<text>"},
        {std::regex("<use[\\s>]"), "<use>"},
        {std::regex("clip-path"), "clip-path"},
        {std::regex("<filter[\\s>]|filter="), "filters"},
        {std::regex("<(linear|radial)Gradient[^>]*\\s(x1|x2|y1|y2|cx|cy|r)=\"[0-9.]+\""), "gradient without %"},
    };
    const auto files = FilesUnder(kContent / "art", ".svg");
    // With no files the loop would check nothing and the test would pass, so an empty list is a
    // failure.
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        const std::string text = ReadAll(f);
        for (const auto& [re, what] : unsupported)
            if (std::regex_search(text, re)) ADD_FAILURE() << Rel(f) << " uses " << what;
    }
}

TEST(ArtFiles, EveryDrawingRendersSomething) {
    const auto files = FilesUnder(kContent / "art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        SDL_RWops* rw = SDL_RWFromFile(f.c_str(), "rb");
        ASSERT_NE(rw, nullptr) << Rel(f);
        // Width 64 with height 0 lets the library derive the height from the drawing's
        // proportions. The small size keeps the check quick.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 64, 0);
        SDL_RWclose(rw);
        // A drawing that fails to load is noted and skipped, so one run reports them all.
        if (!s) {
            ADD_FAILURE() << Rel(f) << " does not load: " << IMG_GetError();
            continue;
        }
        // Converting to a known layout makes the fourth byte of each pixel its alpha, whatever
        // format the loader returned and whatever the byte order.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        ASSERT_NE(rgba, nullptr);
        int painted = 0;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are found through pitch, in bytes, because a row may be padded beyond its w * 4
            // bytes of pixels.
            const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            // Any pixel that is not fully transparent counts as painted.
            for (int x = 0; x < rgba->w; ++x) painted += row[x * 4 + 3] > 0;
        }
        SDL_UnlockSurface(rgba);
        EXPECT_GT(painted, 0) << Rel(f) << " renders as an empty picture";
        SDL_FreeSurface(rgba);
    }
}

// Decoding needs an open mixer, so these tests share a fixture that opens a 22050 Hz, 16-bit mono
// output. The audio subsystem comes up before the mixer and goes down after it. A failed assertion
// in SetUp keeps the test body from running.
class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SoundFiles, EveryClipTypeHasASoundThatDecodes) {
    for (const char* name : kClipNames) {
        const fs::path p = kContent / "audio" / "clips" / (std::string(name) + ".ogg");
        Mix_Chunk* c = Mix_LoadWAV(p.c_str());
        if (!c) {
            ADD_FAILURE() << Rel(p) << ": " << Mix_GetError();
            continue;
        }
        // alen is the length in bytes of the decoded samples, so this rejects a file that opens
        // but holds no sound data.
        EXPECT_GT(c->alen, 0u) << Rel(p) << " is silent";
        Mix_FreeChunk(c);
    }
}

TEST_F(SoundFiles, EveryMusicTypeHasALoopThatDecodes) {
    for (const char* name : kMusicNames) {
        const fs::path p = kContent / "audio" / "music" / (std::string(name) + ".ogg");
        Mix_Music* m = Mix_LoadMUS(p.c_str());
        // An expectation, not an assertion, so the remaining pieces are still tried; the free
        // below is guarded for that reason.
        EXPECT_NE(m, nullptr) << Rel(p) << ": " << Mix_GetError();
        if (m) Mix_FreeMusic(m);
    }
}

// Click and meow variants and anything else in the folder must decode too.
TEST_F(SoundFiles, EveryEffectFileDecodes) {
    // Goes by what is in the folder, not by the enum names, so files that belong to no type are
    // covered as well.
    for (const auto& p : FilesUnder(kContent / "audio" / "clips", ".ogg")) {
        Mix_Chunk* c = Mix_LoadWAV(p.c_str());
        EXPECT_NE(c, nullptr) << Rel(p) << ": " << Mix_GetError();
        if (c) Mix_FreeChunk(c);
    }
}

// Sounds stay small so the download does.
TEST(SoundBudget, AllAudioFitsInFourMegabytes) {
    // Counts effects and music together, whatever their extension.
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(kContent / "audio"))
        if (e.is_regular_file()) total += e.file_size();
    // The limit is 4 * 1024 * 1024 = 4194304 bytes, and a total of exactly that still passes.
    EXPECT_LE(total, 4u * 1024 * 1024) << "content/audio holds " << total << " bytes";
}
