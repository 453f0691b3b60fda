/*
 * Pins how Rect treats its edges: which setters keep the opposite side or the size, which borders
 * count as inside, and how normalised coordinates clamp. Rects are compared exactly, whereas
 * Vector2 results go through its approximate ==.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, EdgesSettersAndDerivedValues) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    // Width is 5 - 1 = 4 and height 8 - 2 = 6.
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.max(), Vector2(5, 8));
    r.SetXMin(0);  // keeps xMax
    // The right edge stays at 5, so the width grows from 4 to 5.
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.SetYMax(10);  // keeps yMin
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    r.SetCenter({0, 0});  // keeps the size
    // Half of the 5 by 8 size is taken off the new centre.
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    r.SetPosition({1, 1});
    EXPECT_EQ(r.position(), Vector2(1, 1));
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{5, 2}, true},   {{0, 0}, true},   {{10, 2}, false}, {{5, 5}, false},
                          {{-0.1f, 2}, false}, {{9.99f, 4.99f}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Here xMin is 10 and xMax is 0, and no x is both at least 10 and below 0.
    EXPECT_FALSE(Rect(10, 0, -10, 5).Contains({5, 2}));  // negative width contains nothing
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // The fourth case ends at x = 0 and only touches r; the fifth reaches 0.1 and overlaps.
    const Case cases[] = {{{5, 5, 10, 10}, true}, {{2, 2, 1, 1}, true},  {{10, 0, 5, 5}, false},
                          {{-5, -5, 5, 20}, false}, {{-5, -5, 5.1f, 20}, true}, {{20, 20, 1, 1}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Overlap must not depend on which rectangle is asked.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
    }
}

TEST(RectTest, NormalisedCoordinatesRoundTripAndClamp) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.2f}), Vector2(60, 30));
    // 2 clamps to 1 and -1 to 0, giving the corner (10 + 100, 20).
    EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), Vector2(110, 20));
    EXPECT_EQ(Rect::PointToNormalized(r, {60, 30}), Vector2(0.5f, 0.2f));
    EXPECT_EQ(Rect::PointToNormalized(r, {0, 1000}), Vector2(0, 1));
}

}  // namespace
}  // namespace engine
