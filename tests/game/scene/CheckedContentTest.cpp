/*
 * Checks the content loader against the shipped content and against copies broken on purpose.
 * CheckedContent::Check returns the problems beside what it read, while Load throws a ContentError
 * that carries them. The fixture copies the shipped folder for each test, the test damages a file
 * or two, and HasProblem then looks for the file, the place inside it and a part of the message.
 * An empty place means the file as a whole.
 */
#include "game/scene/CheckedContent.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "game/content/ContentError.h"
#include "game/content/ContentTestSupport.h"
#include "game/common/EnumNames.h"
#include "game/pets/CatPoses.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;
using testing::HasProblem;

// Set at build time and pointing at the source content itself, so a test that writes must work on
// a copy.
const fs::path kContentDir = CATNOOK_SOURCE_CONTENT_DIR;

// The content the game ships must load as it is.
TEST(CheckedContent, ShippedContentHasNoProblems) {
    const auto checked = CheckedContent::Check(kContentDir, CatSeatPoseNames());
    EXPECT_TRUE(checked.problems.empty()) << testing::Describe(checked.problems);
}

// What a new house needs from content: its first furniture fits where it is put.
TEST(CheckedContent, ShippedContentHoldsTheNewHouse) {
    const auto content = CheckedContent::Load(kContentDir, CatSeatPoseNames()).content;
    // A piece of the new house: its type, which variant of it, and the slot it is put on.
    struct Start { LoungeItemType type; int itemIndex; int slot; };
    const Start starts[] = {{LoungeItemType::CauThang, 0, 20}, {LoungeItemType::BanChinh, 0, 13},
                            {LoungeItemType::Sofa, 1, 17},     {LoungeItemType::ThamCua, 2, 11},
                            {LoungeItemType::Cua, 0, 0},       {LoungeItemType::KeDeTiVi, 0, 7}};
    // The highest slot used above is 20, so 24 slots leave room for all of the starting pieces.
    EXPECT_GE(content.lounge.map.Count(), 24);
    for (const auto& s : starts) {
        const auto& config = content.lounge.visualData[s.type];
        // The index counts from 0, so it must be below the number of variants: the sofa with
        // itemIndex 1 needs at least two.
        EXPECT_GT(config.VariantCount(), s.itemIndex) << EnumName(s.type);
        // A variant alone is not enough; the type must also have a position for that very slot,
        // such as 17 for the sofa.
        EXPECT_TRUE(config.PositionIndex(s.slot).has_value()) << EnumName(s.type) << " at slot " << s.slot;
    }
    EXPECT_GE(content.lounge.visualData[LoungeItemType::TiVi].VariantCount(), 1);  // the tutorial's television
    EXPECT_GE(content.rooftop.visualData[RooftopItemType::Ten].VariantCount(), 1);  // a new player's name board
    // This count must match exactly, unlike the lower bounds around it, so adding a food floor
    // slot means changing this line.
    EXPECT_EQ(content.foodFloor.map.Count(), 11);
    EXPECT_GE(content.garden.map.Count(), 16);
    EXPECT_GE(content.bedroom.map.Count(), 16);
    EXPECT_GE(content.rooftop.map.Count(), 16);
    EXPECT_GE(content.floorData.Count(), 1);
    EXPECT_GE(content.wallData.Count(), 1);
    EXPECT_GE(content.catData.data.size(), 1u);
}

// A scratch copy of the shipped content that a case may break.
class ContentFolder : public ::testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. The folder is removed first because a crashed run may have left one under the same
    // name.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("catnook-content-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::copy(kContentDir, dir_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the whole file and creates its folder if needed. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before the next check reads it.
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((dir_ / file).parent_path());
        std::ofstream(dir_ / file, std::ios::trunc) << text;
    }
    void Append(const std::string& file, const std::string& text) { std::ofstream(dir_ / file, std::ios::app) << text; }
    // Keeps only the problems; tests that also look at the art that was read call
    // CheckedContent::Check themselves.
    std::vector<ContentProblem> Check() { return CheckedContent::Check(dir_, CatSeatPoseNames()).problems; }

    fs::path dir_;
};

TEST_F(ContentFolder, AMissingFileIsNamed) {
    fs::remove(dir_ / "pets/cats.json");
    EXPECT_TRUE(HasProblem(Check(), "pets/cats.json", "", "file is missing"));
}

TEST_F(ContentFolder, BrokenJsonIsNamedAndTheOtherFilesStillChecked) {
    // The first file breaks off inside an array and cannot be parsed, while the second parses but
    // has an empty list. Finding both in one result shows that a parse error does not end the
    // check.
    Write("pets/foods.json", "{\"data\": [");
    Write("patterns/walls.json", R"({"dataName": "Walls", "data": [], "infos": []})");
    const auto problems = Check();
    EXPECT_TRUE(HasProblem(problems, "pets/foods.json", "", "not valid JSON"));
    EXPECT_TRUE(HasProblem(problems, "patterns/walls.json", "data", "needs at least one pattern"));
}

TEST_F(ContentFolder, ThrowsContentErrorWithEveryProblem) {
    Write("pets/cats.json", R"({"data": [{"catName": "", "index": -1}]})");
    try {
        CheckedContent::Load(dir_, CatSeatPoseNames());
        // Reached only if Load does not throw; FAIL then ends the test.
        FAIL() << "broken content loaded";
    } catch (const ContentError& e) {
        EXPECT_TRUE(HasProblem(e.Problems(), "pets/cats.json", "data[0].catName", "a cat needs a name"));
        // The text of the exception must name file and place too, joined by a colon, since that is
        // what a log would show.
        EXPECT_NE(std::string(e.what()).find("pets/cats.json: data[0].catName"), std::string::npos) << e.what();
    }
}

// Window layouts are content like the rest: every file under ui/ is read and its sprites must be drawn.
TEST_F(ContentFolder, ABrokenWindowLayoutIsNamedByFileAndWidget) {
    // A widget's place is its path of names joined with slashes, followed by the field, so the
    // sprite of menuBtn inside general is general/menuBtn.sprite.
    Write("ui/hud.json", R"({"name": "general", "anchor": "Stretch", "children": [
        {"name": "menuBtn", "kind": "Button", "sprite": "ui/hud/no_such_button"},
        {"name": "loveTxt", "kind": "Text", "anchor": "Middle"}]})");
    // Here the field itself is the problem: a Text widget has no sprite, whatever the sprite's
    // name is.
    Write("ui/extra_window.json", R"({"name": "extra", "kind": "Text", "sprite": "ui/window/frame"})");
    const auto problems = Check();
    EXPECT_TRUE(HasProblem(problems, "ui/hud.json", "general/menuBtn.sprite", "is not drawn"));
    EXPECT_TRUE(HasProblem(problems, "ui/hud.json", "general/loveTxt.anchor", "unknown anchor"));
    EXPECT_TRUE(HasProblem(problems, "ui/extra_window.json", "extra.sprite", "not a field of a Text widget"));
}

// The shop and food windows are built from the layouts loaded here, so a
// broken one stops the game at content load, named, not later at a window.
TEST_F(ContentFolder, ABrokenShopOrFoodLayoutFailsTheLoadNamingTheFile) {
    for (const char* file : {"ui/shoppingTab.json", "ui/shoppingPopup.json", "ui/boxCatShop.json", "ui/catfood.json"}) {
        SCOPED_TRACE(file);
        // Reading inside a lambda closes the stream before the same file is written below.
        const std::string original = [&] {
            std::ifstream in(dir_ / file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        ASSERT_FALSE(original.empty());
        // Half of a JSON object lacks its closing brace, so the parser must refuse it.
        Write(file, original.substr(0, original.size() / 2));
        try {
            CheckedContent::Load(dir_, CatSeatPoseNames());
            // ADD_FAILURE records the failure and goes on, so the file is still restored below;
            // FAIL would leave the test here.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_TRUE(HasProblem(e.Problems(), file, "", "not valid JSON"));
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        // Puts the file back so that the next round has just one broken layout and the error can
        // only come from that one.
        Write(file, original);
    }
}

TEST_F(ContentFolder, ADrawnSpriteMustLeaveThePendingList) {
    // A sprite the lounge uses and that is drawn, still listed as planned.
    const std::string name = "lounge/sofa/sofa_0";
    // The pending list holds one sprite name per line, hence the line break.
    Append(ArtFolder::kPendingFile, name + "\n");
    const auto checked = CheckedContent::Check(dir_, CatSeatPoseNames());
    EXPECT_TRUE(checked.art.sprites.contains(name));
    // Exactly one problem shows that the extra line causes nothing else. It is an ASSERT because
    // the next lines read problems[0].
    ASSERT_EQ(checked.problems.size(), 1u) << testing::Describe(checked.problems);
    EXPECT_EQ(checked.problems[0].file, ArtFolder::kPendingFile);
    EXPECT_NE(checked.problems[0].message.find("is drawn now"), std::string::npos);
}

// The opposite case: the name is on the list, but no content asks for it, so the entry would never
// be cleared by drawing it.
TEST_F(ContentFolder, APendingSpriteNobodyUsesIsAProblem) {
    Append(ArtFolder::kPendingFile, "lounge/forgotten_idea\n");
    EXPECT_TRUE(HasProblem(Check(), ArtFolder::kPendingFile, "lounge/forgotten_idea", "no content file uses"));
}

TEST_F(ContentFolder, APivotNeedsADrawnSpriteAndAVector) {
    // Gives lamp_0 a drawing, so its pivot is valid. Of the other two entries, ghost has no
    // drawing and lamp_1 has a plain number where two coordinates belong.
    Write("art/lounge/lamp_0.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 80 200\"/>");
    Write(ArtFolder::kPivotsFile, R"({"lounge/lamp_0": [0.5, 0.0], "lounge/ghost": [0.5, 0.5], "lounge/lamp_1": 3})");
    const auto checked = CheckedContent::Check(dir_, CatSeatPoseNames());
    EXPECT_TRUE(HasProblem(checked.problems, ArtFolder::kPivotsFile, "lounge/ghost", "is not drawn"));
    EXPECT_TRUE(HasProblem(checked.problems, ArtFolder::kPivotsFile, "lounge/lamp_1", "expected a vector"));
    // The good pivot is still read although its neighbours in the file are faulty. Check is used
    // here because Load would throw and return no art.
    EXPECT_EQ(checked.art.pivots.at("lounge/lamp_0"), engine::Vec2(0.5f, 0.0f));
}

}  // namespace
}  // namespace catnook
