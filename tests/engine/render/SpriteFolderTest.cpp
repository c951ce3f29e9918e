/*
 * Loads temporary folders of art into a SpriteLibrary and checks the names, sizes and pivots that
 * result. A sprite is named by its path below the folder without the extension, and its size comes
 * from the SVG root or the PNG. Loading is all or nothing: an error in a drawing or in pivots.json
 * names the file and leaves the library empty.
 */
#include "engine/render/SpriteFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PngFile.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Creates parent folders as needed and replaces a file that exists, which the pivot test relies on
// to swap its JSON. The temporary stream closes before the function returns, so the loader sees
// the full text.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(SpriteFolder, NamesSpritesByRelativePathAndSizesThemWithoutRasterising) {
    testing_support::TempFolder dir;
    Write(dir.path() / "cats/tabby_head.svg", R"(<svg viewBox="0 0 120 80"></svg>)");
    Write(dir.path() / "bowl.svg", R"(<svg width="50" height="40"></svg>)");
    Write(dir.path() / "notes.txt", "ignored");
    Image pixels{3, 2, std::vector<uint8_t>(3 * 2 * 4, 255)};
    SavePng(pixels, dir.path() / "sign.png");

    SpriteLibrary library;
    // Two SVGs and one PNG count; the text file is skipped without an error.
    EXPECT_EQ(LoadSpriteFolder(library, dir.path()), 3u);
    ASSERT_TRUE(library.Has("cats/tabby_head"));
    EXPECT_EQ(library.Info(library.Find("cats/tabby_head")).size, Vec2(120, 80));
    EXPECT_EQ(library.Info(library.Find("bowl")).size, Vec2(50, 40));
    EXPECT_EQ(library.Info(library.Find("sign")).size, Vec2(3, 2));
    EXPECT_FALSE(library.Has("notes"));
}

TEST(SpriteFolder, ABrokenFileIsNamedAndNothingIsRegistered) {
    testing_support::TempFolder dir;
    Write(dir.path() / "a_good.svg", R"(<svg viewBox="0 0 10 10"></svg>)");
    // The root element is not closed. With a good file beside it, a loader that registered sprites
    // as it went could leave one behind.
    Write(dir.path() / "b_broken.svg", R"(<svg viewBox="0 0 10 10">)");

    SpriteLibrary library;
    try {
        LoadSpriteFolder(library, dir.path());
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("b_broken.svg"), std::string::npos) << e.what();
    }
    EXPECT_EQ(library.Count(), 0u);
}

TEST(SpriteFolder, PivotsComeFromPivotsJson) {
    testing_support::TempFolder dir;
    Write(dir.path() / "sofa.svg", R"(<svg viewBox="0 0 10 10"></svg>)");
    Write(dir.path() / "lamp.svg", R"(<svg viewBox="0 0 10 10"></svg>)");
    Write(dir.path() / "pivots.json", R"({"sofa": [0.5, 0.1]})");
    SpriteLibrary library;
    LoadSpriteFolder(library, dir.path());
    EXPECT_EQ(library.Info(library.Find("sofa")).pivot, Vec2(0.5f, 0.1f));
    // A sprite that pivots.json does not list keeps the centre as its pivot.
    EXPECT_EQ(library.Info(library.Find("lamp")).pivot, Vec2(0.5f, 0.5f));

    // In turn: a sprite that is not in the folder, one number instead of two, a string instead of
    // a pair, JSON that ends early, and a list where an object belongs.
    const char* bad[] = {R"({"chair": [0.5, 0.1]})", R"({"sofa": [0.5]})", R"({"sofa": "low"})", "[", "[1, 2]"};
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        Write(dir.path() / "pivots.json", json);
        // A new library for each case, so that the count of 0 speaks for this load alone.
        SpriteLibrary fresh;
        try {
            LoadSpriteFolder(fresh, dir.path());
            ADD_FAILURE() << "expected an error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("pivots.json"), std::string::npos) << e.what();
        }
        EXPECT_EQ(fresh.Count(), 0u);
    }
}

TEST(SpriteFolder, AMissingFolderIsAnError) {
    SpriteLibrary library;
    EXPECT_THROW(LoadSpriteFolder(library, "/nonexistent/art"), std::runtime_error);
}

}  // namespace
}  // namespace engine
