/*
 * Plays the game of redrawing a figure of stars from memory. A stroke from star to star adds a
 * line to drawEdges or, if the line is there already, takes it out, and each lift of the finger
 * compares the drawing with the figure. An exact match earns a heart and brings the next figure,
 * five hearts win, and running out of time loses. The game picks the figures, so the helpers build
 * their strokes from the current one. Because a match counts at once, the order of the strokes
 * matters in these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/stars/MinGame7Star.h"
#include "game/minigames/stars/MiniGame7Controller.h"
#include "game/minigames/stars/MiniGame7Line.h"
#include "game/minigames/stars/UIMiniGame7Controller.h"
#include "LateCatGameFixture.h"
#include "tests/support/LogLines.h"

namespace {

using catnook::MiniGame7Controller;
using catnook::Shape;
using engine::Vec2;
using Segment = std::pair<int, int>;

class StarsGameTest : public testing_support::LateCatGameFixture {
public:
    // Valid only once this game has been opened.
    MiniGame7Controller& stars() { return *dynamic_cast<MiniGame7Controller*>(current()); }
    int Hearts() { return stars().ui->hearts.count; }
    const Shape& Figure() { return stars().CurrentShape(); }
    Vec2 Star(int index) {
        // Goes by the star's index, not its place in the list, and looks it up anew because the
        // stars change with the figure. A star that is not found fails the test but still gives a
        // point, so the stroke goes on.
        for (catnook::MinGame7Star* s : stars().Stars())
            if (s->index == index) return s->Object().Position();
        ADD_FAILURE() << "no star " << index;
        return {};
    }
    // One stroke from star to star, straight there in a frame.
    void Draw(Segment s) { Drag(Star(s.first), Star(s.second), 1.0 / 60); }
    // Every stroke ends in a lift, so the drawing is compared after each of these lines and not
    // just after the last.
    void Draw(const std::vector<Segment>& segments) {
        for (const Segment& s : segments) Draw(s);
    }
    // Turning swaps the two ends of each line but keeps the lines in the figure's order.
    std::vector<Segment> FigureLines(bool reversed = false) {
        std::vector<Segment> out;
        for (const Shape::Edge& e : Figure().e) out.push_back(reversed ? Segment{e.endV, e.startV} : Segment{e.startV, e.endV});
        return out;
    }
    // Two stars of the figure with no line between them.
    std::optional<Segment> NotALine() {
        // Joins ignores direction, so trying each pair once with a below b is enough. In a
        // triangle 0-1, 0-2 and 1-2 are all joined, and the result is nullopt.
        const Shape& shape = Figure();
        for (int a = 0; a < static_cast<int>(shape.v.size()); ++a)
            for (int b = a + 1; b < static_cast<int>(shape.v.size()); ++b) {
                bool joined = false;
                for (const Shape::Edge& e : shape.e) joined = joined || e.Joins(a, b);
                if (!joined) return Segment{a, b};
            }
        return std::nullopt;
    }
    // The next figure's flash and longer or shorter look.
    void AwaitNextFigure() {
        // Eight seconds leave room for the flash and the five-second look of the harder figures.
        ASSERT_TRUE(AdvanceUntil([&] { return stars().IsOnGame(); }, 8)) << "the next figure comes";
    }
    // Rubs out whatever is drawn by drawing it again: the figure's own lines
    // first, so that it is never left exactly drawn on the way.
    void RubOut() {
        // A copy, because each stroke below changes drawEdges itself.
        std::vector<Shape::Edge> drawn = stars().drawEdges;
        // Say the figure is 0-1 and 1-2, and 0-2 is drawn as well. Rubbing out 0-2 first would
        // leave exactly the figure and earn a heart, while taking out 0-1 first makes a match
        // impossible.
        std::stable_partition(drawn.begin(), drawn.end(), [&](const Shape::Edge& d) {
            for (const Shape::Edge& e : Figure().e)
                if (e.Joins(d.startV, d.endV)) return true;
            return false;
        });
        for (const Shape::Edge& e : drawn) Draw(Segment{e.startV, e.endV});
        ASSERT_TRUE(stars().drawEdges.empty());
    }
};

TEST_F(StarsGameTest, TheFigureShowsWhileTheCountRunsThenOnlyItsStars) {
    OpenChoice();
    Pick(kStarsSlot);
    // The help page may or may not open, and it has to be closed before the countdown is looked
    // at.
    if (HelpShown()) Tap("tutCloseBtn", 0.3);
    EXPECT_EQ(world().Camera().HalfHeight(), catnook::UIMiniGame::kPortraitHalfHeight) << "played upright";
    EXPECT_FALSE(stars().IsOnGame());
    EXPECT_EQ(stars().Stars().size(), Figure().v.size());
    EXPECT_EQ(stars().Lines().size(), Figure().e.size()) << "the whole figure during the countdown";
    ToPlay();
    EXPECT_EQ(stars().Stars().size(), Figure().v.size());
    EXPECT_TRUE(stars().Lines().empty()) << "then from memory";
}

// Each drawing is compared with the figure's lines when the finger lifts.
TEST_F(StarsGameTest, ExactlyTheFiguresLinesEitherWayRoundRedrawIt) {
    enum class Drawing { Exact, Reversed, Missing, Extra, Swapped, DrawnTwice, ExtraRubbedOut };
    struct Case {
        const char* name;
        Drawing drawing;
        bool redrawn;
    };
    // The drawings that must not win come first. They leave the game on the same figure, while
    // each of the last three moves it on.
    const Case cases[] = {
        {"a line missing", Drawing::Missing, false},
        {"a line too many", Drawing::Extra, false},
        {"as many lines, one of them wrong", Drawing::Swapped, false},
        {"a line drawn twice is rubbed out", Drawing::DrawnTwice, false},
        {"exactly the lines", Drawing::Exact, true},
        {"every line the other way round", Drawing::Reversed, true},
        {"a line too many, rubbed out again", Drawing::ExtraRubbedOut, true},
    };
    Play(kStarsSlot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool needsExtra =
            c.drawing == Drawing::Extra || c.drawing == Drawing::Swapped || c.drawing == Drawing::ExtraRubbedOut;
        if (needsExtra && !NotALine()) {
            // Every two stars of this figure are joined: redraw it and take the next.
            Draw(FigureLines());
            AwaitNextFigure();
        }
        // Every lift is compared: what must block the win is drawn first.
        std::vector<Segment> drawing = FigureLines(c.drawing == Drawing::Reversed);
        // The last line is left out; with the extra one added, Swapped has as many lines as the
        // figure, so comparing counts alone would wrongly accept it.
        if (c.drawing == Drawing::Missing || c.drawing == Drawing::Swapped) drawing.pop_back();
        // Drawn last, the extra line would come too late: the lift before it would already have
        // completed the figure.
        if (needsExtra) drawing.insert(drawing.begin(), *NotALine());
        // The extra line, drawn first, is drawn again at the end. That takes it out, and only this
        // last lift leaves the exact figure.
        if (c.drawing == Drawing::ExtraRubbedOut) drawing.push_back(*NotALine());
        // The second stroke cancels the first, so the finished drawing lacks that line and cannot
        // match.
        if (c.drawing == Drawing::DrawnTwice) drawing.insert(drawing.begin(), drawing.front());

        const int hearts = Hearts();
        // Made just before the strokes, so the line looked for below belongs to this drawing.
        testing_support::LogLines log;
        Draw(drawing);
        EXPECT_EQ(Hearts(), hearts + (c.redrawn ? 1 : 0));
        if (c.drawing == Drawing::Swapped) {
            // Only the last line was left out of this drawing, so it is also the first one found
            // missing.
            const Shape::Edge& missing = Figure().e.back();
            EXPECT_TRUE(log.HasInfo(std::to_string(missing.startV) + "   " + std::to_string(missing.endV)))
                << "the figure's first line not drawn is logged";
        }
        // A match halts play until the next figure, while any other drawing leaves it running.
        EXPECT_EQ(stars().IsOnGame(), !c.redrawn);
        if (c.redrawn) {
            // The fifth heart ends the game, and waiting for another figure would then fail.
            if (Hearts() < 5) AwaitNextFigure();
            continue;
        }
        EXPECT_EQ(stars().Lines().size(), stars().drawEdges.size()) << "a line shows for every segment drawn";
        // Clears the sky for the next case, which is played on the same figure.
        RubOut();
        EXPECT_TRUE(stars().Lines().empty());
    }
}

TEST_F(StarsGameTest, LiftingOnTheStarItStartedFromDrawsNothing) {
    Play(kStarsSlot);
    const Vec2 from = Star(0);
    // Moves about 0.27 units, which is a real drag but ends on the star it began on.
    Drag(from, from + Vec2{0.25f, 0.1f}, 0.2);
    EXPECT_TRUE(stars().drawEdges.empty());
    EXPECT_TRUE(stars().Lines().empty());
    EXPECT_FALSE(stars().drawLine->Object().ActiveSelf()) << "the line to the finger goes with the finger";
    // With no star held, the index is back at -1.
    EXPECT_EQ(stars().curIndex, -1);
}

TEST_F(StarsGameTest, FiveDifferentFiguresThreeEasierThenTwoHarderWin) {
    Play(kStarsSlot);
    std::vector<int> figures;
    for (int k = 0; k < 5; ++k) {
        figures.push_back(stars().curShape);
        Draw(FigureLines());
        // Three hearts are in, so the figure that comes next is the first of the harder ones.
        if (k == 2) {
            // The harder figures get a five-second look.
            const engine::SpriteId five = world().Sprites().Find("minigames/frame/digit_5");
            ASSERT_TRUE(AdvanceUntil([&] { return layer().textCountIm->Object().ActiveSelf() &&
                                                  layer().textCountIm->Sprite() == five; }, 3)) << "5 shows";
            // The count steps down once a second, so a second after the 5 it must show the 4.
            Advance(1);
            EXPECT_EQ(layer().textCountIm->Sprite(), world().Sprites().Find("minigames/frame/digit_4"));
            EXPECT_EQ(stars().Lines().size(), Figure().e.size()) << "the figure shows all the while";
        }
        // No figure follows the fifth.
        if (k < 4) AwaitNextFigure();
    }
    // The set drops repeats, so five entries mean that no figure came twice.
    EXPECT_EQ(std::set<int>(figures.begin(), figures.end()).size(), 5u) << "all different";
    for (int k = 0; k < 3; ++k) EXPECT_LT(figures[k], catnook::ShapeData::kEasyCount);
    for (int k = 3; k < 5; ++k) EXPECT_GE(figures[k], catnook::ShapeData::kEasyCount);
    EXPECT_EQ(Hearts(), 5);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
    EXPECT_TRUE(Landscape()) << "back in the house";
}

TEST_F(StarsGameTest, RunningOutOfTimeLoses) {
    Play(kStarsSlot);
    // One line is drawn so that the time runs out on a drawing begun but not finished.
    Draw(FigureLines().front());
    // The time left is read after the stroke. Half a second before the end the game still runs,
    // and the next 0.6 seconds carry it 0.1 past.
    Advance(stars().timeOnGame - 0.5);
    EXPECT_TRUE(stars().IsOnGame());
    Advance(0.6);
    EXPECT_FALSE(stars().IsOnGame());
    // A drawing that is only begun earns nothing when the time runs out.
    EXPECT_EQ(Hearts(), 0);
    AwaitResult();
    EXPECT_TRUE(LoseShown());
}

}  // namespace
