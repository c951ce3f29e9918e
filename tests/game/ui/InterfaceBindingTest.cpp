/*
 * Proves that the shipped window layouts bind to the interface, and that a broken layout stops the
 * build with a problem naming the file and, where one is at fault, the widget. Each test gets its
 * own copy of the layout files, edits the JSON of one file or deletes it, and then builds the
 * interface in a fresh world. BuildProblems turns the ContentError of that build into a list,
 * which the tests search for the expected file, widget and message.
 */
#include "game/scene/InterfaceBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteFolder.h"
#include "engine/scene/World.h"
#include "game/content/ContentError.h"
#include "game/content/ContentTestSupport.h"
#include "game/ui/layout/WindowLayouts.h"
#include "support/TempFolder.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;
using testing::HasProblem;

const fs::path kContentDir = CATNOOK_SOURCE_CONTENT_DIR;

// Calls `change` on every widget of the tree, the root first.
void EachWidget(nlohmann::json& widget, const std::function<void(nlohmann::json&)>& change) {
    // The change comes before the children are looked up, so a callback that alters the child list
    // also decides which children are visited.
    change(widget);
    if (widget.contains("children"))
        for (auto& child : widget["children"]) EachWidget(child, change);
}

// The interface built from the shipped layouts with one file changed.
class InterfaceBindingTest : public ::testing::Test {
protected:
    // The layouts are copied to a temporary folder because the tests rewrite and delete files,
    // which must not touch the source tree. The art is only read, so it is loaded from its own
    // place. Without the recursive option, the copy takes the files directly in the folder and
    // leaves subfolders out.
    InterfaceBindingTest() {
        engine::LoadSpriteFolder(sprites, kContentDir / "art");
        fs::copy(kContentDir / WindowLayouts::kFolder, folder.path() / WindowLayouts::kFolder);
    }

    void Change(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const fs::path path = folder.path() / file;
        // The whole file is parsed, and the temporary stream closed, before the same path is
        // opened again with trunc; truncating first would leave nothing to parse.
        nlohmann::json root = nlohmann::json::parse(std::ifstream(path));
        EachWidget(root, change);
        std::ofstream(path, std::ios::trunc) << root.dump(2);
    }
    // Renames the widget so the window no longer finds it.
    void Rename(const std::string& file, const std::string& widget) {
        Change(file, [&](nlohmann::json& w) {
            // Renaming "menuBtn" gives "menuBtnOld". Every widget of that name in the file is
            // renamed, so no second one is left for the window to bind instead.
            if (w["name"] == widget) w["name"] = widget + "Old";
        });
    }

    // The problems the build stops with; none when it builds.
    std::vector<ContentProblem> BuildProblems() {
        // Loading stands outside the try block: only a ContentError from BuildInterface becomes a
        // list of problems, while one thrown here would leave the function and fail the test.
        const WindowLayouts layouts =
            WindowLayouts::Load(folder.path(), ContentReferences::FromLibrary(sprites, {}));
        engine::World world(sprites);
        try {
            BuildInterface(world, layouts);
        } catch (const ContentError& e) {
            return e.Problems();
        }
        // Reached only when BuildInterface returned normally, so an empty list means that every
        // window was bound.
        return {};
    }

    engine::SpriteLibrary sprites;
    testing_support::TempFolder folder;
};

TEST_F(InterfaceBindingTest, TheShippedLayoutsBindEveryWindow) {
    const auto problems = BuildProblems();
    EXPECT_TRUE(problems.empty()) << testing::Describe(problems);
}

struct MissingWidget {
    const char* file;
    const char* widget;
};

class AMissingWidget : public InterfaceBindingTest, public ::testing::WithParamInterface<MissingWidget> {};

// Every field a window binds, by file: losing one stops the start, naming both.
TEST_P(AMissingWidget, StopsTheStartNamingFileAndWidget) {
    Rename(GetParam().file, GetParam().widget);
    EXPECT_TRUE(HasProblem(BuildProblems(), GetParam().file, GetParam().widget, "no widget of this name"));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AMissingWidget,
    ::testing::Values(MissingWidget{"ui/interface.json", "flashIm"}, MissingWidget{"ui/main_home.json", "backBtn"},
                      MissingWidget{"ui/garden.json", "backBtn"}, MissingWidget{"ui/food_floor.json", "backBtn"},
                      MissingWidget{"ui/hud.json", "loveTxt"}, MissingWidget{"ui/hud.json", "heartCounter"},
                      MissingWidget{"ui/hud.json", "moreLoveBtn"},
                      MissingWidget{"ui/hud.json", "menuBtn"}, MissingWidget{"ui/hud.json", "catFoodFloorBtn"},
                      MissingWidget{"ui/hud.json", "bentoBtn"}, MissingWidget{"ui/popup.json", "panel"},
                      MissingWidget{"ui/stand_in_popup.json", "closeBtn"},
                      MissingWidget{"ui/stand_in_popup.json", "titleTxt"},
                      MissingWidget{"ui/more_loves.json", "closeBtn"}, MissingWidget{"ui/unlock_area.json", "buyBtn"},
                      MissingWidget{"ui/unlock_area.json", "closeBtn"},
                      MissingWidget{"ui/unlock_area.json", "comingSoonGo"},
                      MissingWidget{"ui/unlock_area.json", "priceTxt"}, MissingWidget{"ui/unlock_area.json", "areaIm"}),
    [](const auto& info) {
        // GoogleTest needs unique parameter names without slashes or dots. "ui/food_floor.json"
        // with "backBtn" becomes "foodfloor_backBtn"; the file part is needed because backBtn is
        // listed for three files.
        std::string file = fs::path(info.param.file).stem().string();
        std::erase(file, '_');
        return file + "_" + info.param.widget;
    });

TEST_F(InterfaceBindingTest, AWidgetOfTheWrongKindIsNamed) {
    Change("ui/hud.json", [](nlohmann::json& w) {
        if (w["name"] != "menuBtn") return;
        w["kind"] = "Image";
        w.erase("clickSound");  // a button's field
    });
    EXPECT_TRUE(HasProblem(BuildProblems(), "ui/hud.json", "menuBtn", "is an Image, not a Button"));
}

TEST_F(InterfaceBindingTest, APopupWithoutItsAlphaGroupIsNamed) {
    // Erasing by key does nothing on a widget that lacks the key, so the callback can run on the
    // whole tree without checking names. The problem is expected under the widget name "bento",
    // not under the name of the file.
    Change("ui/stand_in_popup.json", [](nlohmann::json& w) { w.erase("alphaGroup"); });
    EXPECT_TRUE(HasProblem(BuildProblems(), "ui/stand_in_popup.json", "bento", "not a widget with an alphaGroup"));
}

TEST_F(InterfaceBindingTest, AMissingLayoutFileIsNamed) {
    fs::remove(folder.path() / "ui/more_loves.json");
    EXPECT_TRUE(HasProblem(BuildProblems(), "ui/more_loves.json", "", "file is missing"));
}

}  // namespace
}  // namespace catnook
