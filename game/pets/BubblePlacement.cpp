#include "game/pets/BubblePlacement.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/Bounds.h"

namespace catnook {

namespace {

// Space kept between a bubble and what it keeps clear of (world units).
constexpr float kGap = 0.04f;
// Overlaps smaller than this (square world units) are touches, not clashes.
constexpr float kTouch = 1e-4f;

float Area(const engine::Rect& r) { return r.w * r.h; }

float Overlap(const engine::Rect& a, const engine::Rect& b) { return Area(engine::Intersection(a, b)); }

engine::Rect Grown(const engine::Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

engine::Rect Moved(const engine::Rect& r, engine::Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

// The move that brings `r` inside `screen` (as far as it fits).
engine::Vec2 IntoScreen(const engine::Rect& r, const engine::Rect& screen) {
    engine::Vec2 by{0, 0};
    if (r.x < screen.x) by.x = screen.x - r.x;
    else if (r.x + r.w > screen.x + screen.w) by.x = screen.x + screen.w - (r.x + r.w);
    if (r.y + r.h > screen.y + screen.h) by.y = screen.y + screen.h - (r.y + r.h);
    else if (r.y < screen.y) by.y = screen.y - r.y;
    return by;
}

// The places to try, as moves from the place over the head, best first:
// there, a little to either side, higher up, then beside the owner's head.
std::vector<engine::Vec2> Candidates(const BubbleRequest& request) {
    const engine::Rect& b = request.bubble;
    const engine::Rect& o = request.owner;
    const float side = b.w * 0.6f;
    const float up = b.h + kGap;
    std::vector<engine::Vec2> moves{{0, 0},         {side, 0},  {-side, 0},  {2 * side, 0},
                                    {-2 * side, 0}, {0, up},    {side, up},  {-side, up}};
    // Beside the owner, its top level with the top of the owner, then one step lower.
    const float besideY = o.y + o.h - b.h - b.y;
    const float leftX = o.x - kGap - b.w - b.x;
    const float rightX = o.x + o.w + kGap - b.x;
    for (float dy : {besideY, besideY - up}) {
        moves.push_back({rightX, dy});
        moves.push_back({leftX, dy});
    }
    return moves;
}

}  // namespace

std::vector<engine::Vec2> PlaceBubbles(const std::vector<BubbleRequest>& requests, const engine::Rect& screen,
                                       const std::vector<engine::Rect>& avoid) {
    // The highest owners go first: the top of the screen leaves them the fewest places.
    std::vector<size_t> order(requests.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&requests](size_t a, size_t b) {
        const engine::Rect& oa = requests[a].owner;
        const engine::Rect& ob = requests[b].owner;
        if (oa.y + oa.h != ob.y + ob.h) return oa.y + oa.h > ob.y + ob.h;
        return oa.x < ob.x;
    });

    std::vector<engine::Vec2> moves(requests.size(), engine::Vec2{0, 0});
    std::vector<engine::Rect> placed;
    for (size_t index : order) {
        const BubbleRequest& request = requests[index];
        struct Choice {
            engine::Vec2 move;
            float covered = 0;  // of the owner and the bubbles already placed
            int crowded = 0;    // the display's regions and the other owners it covers
        };
        std::optional<Choice> best;
        for (engine::Vec2 move : Candidates(request)) {
            engine::Rect at = Moved(request.bubble, move);
            const engine::Vec2 in = IntoScreen(at, screen);
            move += in;
            at = Moved(at, in);
            const engine::Rect spaced = Grown(at, kGap);
            Choice choice{move};
            choice.covered = Overlap(spaced, request.owner);
            for (const engine::Rect& other : placed) choice.covered += Overlap(spaced, other);
            if (choice.covered < kTouch) choice.covered = 0;
            for (const engine::Rect& region : avoid)
                if (Overlap(at, region) >= kTouch) ++choice.crowded;
            for (const BubbleRequest& other : requests)
                if (&other != &request && Overlap(at, other.owner) >= kTouch) ++choice.crowded;
            const bool better = !best || (choice.covered == 0 && best->covered > 0) ||
                                (choice.covered > 0 && best->covered > 0 && choice.covered < best->covered) ||
                                (choice.covered == 0 && best->covered == 0 && choice.crowded < best->crowded);
            if (better) best = choice;
        }
        moves[index] = best->move;
        placed.push_back(Moved(request.bubble, best->move));
    }
    return moves;
}

}  // namespace catnook
