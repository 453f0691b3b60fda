/*
 * Tests the placement geometry in isolation: rounding, the custom vector and box records, settings
 * parsing, footprints, support, drag moves and panel layout. The expected values are worked out by
 * hand, many of them on exact halves, where rounding to even differs from rounding up. Includes
 * and helpers for the later groups stand further down, directly before the tests that use them.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "features/privateland/scene/geometry/CustomBoundsInt.h"
#include "features/privateland/scene/geometry/CustomVector3.h"
#include "features/privateland/scene/geometry/CustomVector3Int.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/geometry/TileRounding.h"

using namespace PrivateLand;

namespace {

// The value -0.6 going to -1 rules out plain truncation, and 2147483647 is the largest input that
// still fits. One step beyond either end of the range, and NaN, give the smallest int.
TEST(TileRoundingTest, HalvesGoToTheEvenNeighbourAndOverflowToTheSmallestInt) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    double value;
    std::int32_t expected;
  };
  for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{0.5, 0}, Case{1.4999, 1}, Case{-0.6, -1},
                        Case{2147483647.0, 2147483647}, Case{2147483648.0, kMin}, Case{-2147483649.0, kMin},
                        Case{std::numeric_limits<double>::quiet_NaN(), kMin}}) {
    EXPECT_EQ(TileRounding::ToInt(c.value), c.expected) << c.value;
  }
  // Tiles from positions: x 2, halves to even.
  EXPECT_EQ(TileRounding::ProductToInt(0.25f, 2.0f), 0);
  // The product is 1.5, a tie between 1 and 2, and 2 is the even one.
  EXPECT_EQ(TileRounding::ProductToInt(0.75f, 2.0f), 2);
}

TEST(CustomVectorTest, ThreeDecimalsRoundHalvesToEven) {
  CustomVector3 v;
  v.FromVector3({0.0625f, 0.1875f, 2.0f});
  EXPECT_FLOAT_EQ(v.x, 0.062f);
  EXPECT_FLOAT_EQ(v.y, 0.188f);
  EXPECT_FLOAT_EQ(v.z, 2.0f);
}

TEST(CustomVectorTest, TheLookAtEncodingNamesSixDirections) {
  struct Case {
    engine::Vector3Int euler;
    engine::Vector3Int direction;
  };
  // The directions are what the up vector becomes under the turn: 90 degrees about z takes it to
  // -x, and 90 degrees about x takes it to +z.
  for (const Case& c : {Case{{0, 0, 0}, {0, 1, 0}}, Case{{0, 0, 180}, {0, -1, 0}}, Case{{0, 0, 90}, {-1, 0, 0}},
                        Case{{0, 0, 270}, {1, 0, 0}}, Case{{90, 0, 0}, {0, 0, 1}}, Case{{270, 0, 0}, {0, 0, -1}}}) {
    CustomVector3Int v;
    v.FromVector3Int(c.euler);
    EXPECT_EQ(v.ToLookAt(), c.direction);
    // The start value of 7 on every axis makes the test fail if FromLookAt leaves a component
    // unwritten.
    CustomVector3Int back{7, 7, 7};
    EXPECT_EQ(back.FromLookAt(c.direction).ToVector3Int(), c.euler);
  }
  CustomVector3Int odd{45, 0, 0};
  EXPECT_EQ(odd.ToLookAt(), engine::Vector3Int::Up());  // anything else reads as up
  // The direction (1, 1, 0) is not one of the six, so the record must keep what it held.
  CustomVector3Int kept{1, 2, 3};
  EXPECT_EQ(kept.FromLookAt({1, 1, 0}).ToVector3Int(), engine::Vector3Int(1, 2, 3));
}

TEST(CustomVectorTest, TheMinimumLocalPositionAddsHalfATileOnFilledAxes) {
  CustomBoundsInt box;
  box.size = {2, 0, 3};
  // On x, two tiles of 0.5 start at -0.5 and half a tile brings that to -0.25; on z, three tiles
  // give -0.75 + 0.25 = -0.5. The empty y axis gets no half tile and stays at 0.
  const engine::Vector3 min = box.GetMinLocalPosition(0.5f);
  EXPECT_FLOAT_EQ(min.x, -0.25f);
  EXPECT_FLOAT_EQ(min.y, 0.0f);
  EXPECT_FLOAT_EQ(min.z, -0.5f);
}

// An integer box comes in at its middle (halves on odd sizes) and goes out
// at the origin: the centre is not carried back.
TEST(CustomVectorTest, AnIntegerBoxComesInAtItsMiddleAndGoesOutAtTheOrigin) {
  CustomBoundsInt box;
  // The arguments are the minimum corner and the size, so the middle on x is -1 + 3 / 2 = 0.5 and
  // on z 2 + 5 / 2 = 4.5.
  box.FromBoundsInt(engine::BoundsInt({-1, 0, 2}, {3, 2, 5}));
  EXPECT_FLOAT_EQ(box.center.x, 0.5f);
  EXPECT_FLOAT_EQ(box.center.y, 1.0f);
  EXPECT_FLOAT_EQ(box.center.z, 4.5f);
  EXPECT_EQ(box.size.ToVector3Int(), engine::Vector3Int(3, 2, 5));
  EXPECT_EQ(box.ToBoundsInt(), engine::BoundsInt({0, 0, 0}, {3, 2, 5}));
  const engine::Bounds asFloats = box.ToBounds();
  EXPECT_EQ(asFloats.center, engine::Vector3(0.5f, 1.0f, 4.5f));
  EXPECT_EQ(asFloats.size(), engine::Vector3(3, 2, 5));

  // A float box: the centre to 3 decimals, the full size rounded halves to even.
  box.FromBounds(engine::Bounds({0.0625f, 0, -1.0004f}, {2.5f, 3.5f, 1.2f}));
  EXPECT_FLOAT_EQ(box.center.x, 0.062f);
  EXPECT_FLOAT_EQ(box.center.z, -1.0f);
  // The sizes 2.5 and 3.5 are ties and go to 2 and 4, while 1.2 simply goes to 1.
  EXPECT_EQ(box.size.ToVector3Int(), engine::Vector3Int(2, 4, 1));
}

TEST(ObjectViewSettingDataTest, ReadsTheSpaceAndPanelsAndKeepsDefaultsForWhatIsMissing) {
  const auto data = ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0.5, "y": 0, "z": -0.25}, "size": {"x": 4, "y": 2, "z": 6}},
    "TilePanels": [
      {"Id": 3, "Postion": {"x": 1, "y": 0, "z": 2}, "EulerAngles": {"x": 90, "y": 0, "z": 0}, "Size": {"x": 16, "y": 12}},
      {"Id": "bad", "Size": {"x": 1.5, "y": 99999999999}},
      7
    ]})");
  ASSERT_TRUE(data);
  EXPECT_FLOAT_EQ(data->SpaceUsing.center.x, 0.5f);
  EXPECT_EQ(data->SpaceUsing.size, (CustomVector3Int{4, 2, 6}));
  // The bare 7 adds no record, but the second entry counts although none of its fields can be
  // used.
  ASSERT_EQ(data->TilePanels.size(), 2u);
  EXPECT_EQ(data->TilePanels[0].Id, 3);
  EXPECT_EQ(data->TilePanels[0].EulerAngles.ToLookAt(), engine::Vector3Int::Forward());
  EXPECT_EQ(data->TilePanels[0].Size, (CustomVector2Int{16, 12}));
  EXPECT_EQ(data->TilePanels[1].Id, 0);  // not numbers: defaults
  // 1.5 is a number but not an integer, and 99999999999 is an integer too large for 32 bits.
  EXPECT_EQ(data->TilePanels[1].Size, (CustomVector2Int{0, 0}));

  EXPECT_TRUE(ObjectViewSettingData::FromJson("{}")->TilePanels.empty());
  EXPECT_FALSE(ObjectViewSettingData::FromJson("not json"));
  // This text parses without error; it is refused because its root is an array.
  EXPECT_FALSE(ObjectViewSettingData::FromJson("[1]"));
}

}  // namespace

#include "features/privateland/scene/geometry/DragCandidates.h"
#include "features/privateland/scene/geometry/PlacementFootprint.h"
#include "features/privateland/scene/geometry/PlacementSupport.h"

namespace {

using Panel = PlacementSupport::Panel;

// A floor panel of `support` covering x in [x0, x1] and z in [z0, z1].
Panel Floor(std::int32_t support, float x0, float x1, float z0, float z1) {
  // The bounds take a centre and a full size, so the height of 0.1 reaches from -0.05 to 0.05 and
  // contains check points lying at -0.025.
  return Panel{support, engine::Bounds({(x0 + x1) / 2, 0, (z0 + z1) / 2}, {x1 - x0, 0.1f, z1 - z0})};
}

TEST(PlacementFootprintTest, OneCheckPointPerTileCentreBelowTheOrigin) {
  // The size gives 1.0 / 0.5 = 2 tiles on x and 1.5 / 0.5 = 3 on z, hence six points. The first
  // lies at -0.5 + 0.25 = -0.25 on x and -0.75 + 0.25 = -0.5 on z.
  const PlacementFootprint footprint({-0.5f, 0, -0.75f}, {1.0f, 2.0f, 1.5f});
  ASSERT_EQ(footprint.MatchTileCount(), 6u);
  EXPECT_EQ(footprint.TilesX(), 2);
  EXPECT_EQ(footprint.TilesZ(), 3);
  const engine::Vector3 first = footprint.CheckPoints()[0];
  EXPECT_FLOAT_EQ(first.x, -0.25f);
  EXPECT_FLOAT_EQ(first.y, -0.025f);
  EXPECT_FLOAT_EQ(first.z, -0.5f);
  const engine::Vector3 fourth = footprint.CheckPoints()[3];  // tile (1, 0)
  EXPECT_FLOAT_EQ(fourth.x, 0.25f);
  EXPECT_FLOAT_EQ(fourth.z, -0.5f);

  const engine::Vector3 check = PlacementFootprint::CheckBoxSize({0.2f, 1.0f, 0.5f});
  EXPECT_FLOAT_EQ(check.x, 0.0f);  // never below 0
  EXPECT_FLOAT_EQ(check.y, 0.75f);
  EXPECT_FLOAT_EQ(check.z, 0.25f);
}

TEST(PlacementSupportTest, FullSupportNeedsEveryPointOnPanelsOfOneObject) {
  const PlacementFootprint footprint({0, 0, 0}, {1.0f, 1.0f, 1.5f});  // 2 x 3 tiles at the origin
  const auto& points = footprint.CheckPoints();
  PlacementSupport support;
  struct Case {
    const char* name;
    std::vector<Panel> panels;
    bool supported;
  };
  // The points lie at x 0.25 and 0.75 and at z 0.25, 0.75 and 1.25. In the "five of six" case the
  // first panel holds the four with z up to 0.75 and the second adds (0.25, 1.25), which leaves
  // (0.75, 1.25) without support.
  const std::vector<Case> cases{
      {"one panel under all six", {Floor(1, 0, 2, 0, 2)}, true},
      {"five of six", {Floor(1, 0, 1, 0, 1.2f), Floor(1, 0, 0.5f, 1.2f, 2)}, false},
      {"two neighbouring panels of the land", {Floor(1, 0, 1, 0, 1.0f), Floor(1, 0, 1, 1.0f, 2)}, true},
      {"split over two objects", {Floor(1, 0, 1, 0, 1.0f), Floor(2, 0, 1, 1.0f, 2)}, false},
      // Two overlapping panels of one object that both hold the same four
      // points must not make up for the other two.
      {"overlap counted once", {Floor(1, 0, 1, 0, 1.2f), Floor(1, 0, 1, 0, 1.2f)}, false},
      {"no panels", {}, false},
  };
  // One PlacementSupport serves the whole list, so marks that Begin failed to reset would show up
  // as a wrong result in a later case.
  for (const Case& c : cases) EXPECT_EQ(support.IsFullySupported(c.panels, points), c.supported) << c.name;

  const PlacementFootprint point({0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(support.IsFullySupported({Floor(3, 5, 6, 5, 6)}, point.CheckPoints()));  // no tiles to hold

  // The point at x 0.75 and z 0.25 lies in the second panel, whose index is 1; the first panel is
  // far from the footprint.
  EXPECT_EQ(support.FirstPanelHoldingAny({Floor(2, 5, 6, 5, 6), Floor(1, 0.6f, 0.9f, 0, 0.3f)}, points), 1);
  EXPECT_EQ(support.FirstPanelHoldingAny({Floor(2, 5, 6, 5, 6)}, points), -1);
}

TEST(DragCandidatesTest, MovesAreTriedLargestFirstAndTheZeroMoveOnlyWithATurn) {
  // The callback refuses every move, so the search runs to its end and `moves` holds the full
  // order.
  auto collect = [](const engine::Vector3& offset, float turn) {
    std::vector<engine::Vector3> moves;
    DragCandidates::Search(offset, turn, [&](const engine::Vector3& m) {
      moves.push_back(m);
      return false;
    });
    return moves;
  };
  const auto along = collect({1.6f, 0, 0}, 0);  // 3.2 tiles: 3
  ASSERT_EQ(along.size(), 3u);
  EXPECT_FLOAT_EQ(along[0].x, 1.5f);
  EXPECT_FLOAT_EQ(along[1].x, 1.0f);
  EXPECT_FLOAT_EQ(along[2].x, 0.5f);

  EXPECT_TRUE(collect({0.2f, 0, -0.25f}, 0).empty());  // within a quarter tile, no turn
  // The x and z parts still round to 0 tiles, but the zero tile move is now offered with its
  // height uncut. Either the turn or the height of 0.3 would be enough to keep it.
  const auto turned = collect({0.2f, 0.3f, -0.25f}, 90);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_FLOAT_EQ(turned[0].y, 0.3f);

  const auto both = collect({-0.5f, 0, 0.5f}, 0);  // (a, b) = (1, 1), (1, 0), (0, 1)
  ASSERT_EQ(both.size(), 3u);
  EXPECT_FLOAT_EQ(both[0].x, -0.5f);
  EXPECT_FLOAT_EQ(both[0].z, 0.5f);
  EXPECT_FLOAT_EQ(both[1].z, 0.0f);
  EXPECT_FLOAT_EQ(both[2].x, 0.0f);

  int tried = 0;
  EXPECT_TRUE(DragCandidates::Search({1.6f, 0, 0}, 0, [&](const engine::Vector3&) { return ++tried == 2; }));
  EXPECT_EQ(tried, 2);  // the search stops at the first move taken
  // The offset is 6e9 tiles, beyond the int range, so the search gives up before calling a
  // callback that would accept anything.
  EXPECT_FALSE(DragCandidates::Search({3e9f, 0, 0}, 0, [](const engine::Vector3&) { return true; }));

  EXPECT_TRUE(DragCandidates::IsHeightChange(1.5f));
  // Half of 1.0 is the tie 0.5, which goes to 0, whereas 1.5 gives 0.75 and rounds to 1.
  EXPECT_FALSE(DragCandidates::IsHeightChange(1.0f));
}

TEST(DragCandidatesTest, TheThreeAxisSearchCutsTheHeightToTilesAndTriesItFirst) {
  std::vector<engine::Vector3> moves;
  DragCandidates::SearchThreeAxes({0.5f, -0.6f, 0}, 0, [&](const engine::Vector3& m) {
    moves.push_back(m);
    return false;
  });
  // ky = nearest(-1.2) = -1: heights -0.5 then 0; x 0.5 then 0 for each;
  // the zero move is left out without a turn.
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_FLOAT_EQ(moves[0].y, -0.5f);
  EXPECT_FLOAT_EQ(moves[0].x, 0.5f);
  EXPECT_FLOAT_EQ(moves[1].y, -0.5f);
  EXPECT_FLOAT_EQ(moves[1].x, 0.0f);
  EXPECT_FLOAT_EQ(moves[2].y, 0.0f);
  EXPECT_FLOAT_EQ(moves[2].x, 0.5f);
  int turned = 0;
  // The offsets of 0.1 are 0.2 tiles and round to 0, so one height and one move remain, and the
  // turn of 45 keeps that move in the search.
  DragCandidates::SearchThreeAxes({0.1f, 0.1f, 0}, 45, [&](const engine::Vector3& m) {
    EXPECT_EQ(m.SqrMagnitude(), 0.0f);
    ++turned;
    return false;
  });
  EXPECT_EQ(turned, 1) << "with a turn the zero move is tried";
  EXPECT_FALSE(DragCandidates::SearchThreeAxes({0, 3e9f, 0}, 0, [](const engine::Vector3&) { return true; }));
}

}  // namespace

#include "features/privateland/scene/geometry/TilePanelLayout.h"

namespace {

// Compares by component with a tolerance, because decimals such as 0.001 have no exact float
// value.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(TilePanelLayoutTest, AFloorPanelSitsOnItsObjectAndCountsTilesFromItsCorner) {
  TilePanelRecord floor;
  floor.Size = {4, 2};
  // Four by two tiles measure 2 by 1 units, so the middle lies 1 and 0.5 from the standard point:
  // -1 + 1 = 0 on x and -1 + 0.5 = -0.5 on z. The 0.001 lifts the panel off the surface it lies
  // on.
  const TilePanelLayout::Placement placed = TilePanelLayout::Place({-1, 0, -1}, floor);
  ExpectNear(placed.localPosition, {0, 0.001f, -0.5f});
  ExpectNear(placed.localEuler, {0, 0, 0});
  ExpectNear(placed.startLocalPosition, {-1, 0, -0.5f});

  const engine::Vector3 start = placed.startLocalPosition;
  // The distance from the start is (0.5, 0, 0.5), which is one tile of 0.5 on x and on z.
  EXPECT_EQ(TilePanelLayout::TileOfLocal(start, {-0.5f, 0, 0}), engine::Vector3Int(1, 0, 1));
  EXPECT_EQ(TilePanelLayout::TileOfLocal(start, {-0.75f, 0, 0}).x, 0);  // 0.5 rounds to 0
  EXPECT_EQ(TilePanelLayout::TileOfLocal(start, {-0.25f, 0, 0}).x, 2);  // 1.5 rounds to 2
  // Tile (1, 0, 1) starts at (-0.5, 0, 0); passing a size of 2 by 2 tiles adds half of it, 0.5 on
  // x and z, to reach the middle.
  ExpectNear(TilePanelLayout::LocalOfTile(start, {1, 0, 1}, engine::Vector2Int(2, 2)), {0, 0, 0.5f});
  ExpectNear(TilePanelLayout::LocalOfTile(start, {1, 0, 1}), {-0.5f, 0, 0});
}

TEST(TilePanelLayoutTest, WallsStandUpAndTurnTowardsTheirFacing) {
  struct Case {
    engine::Vector3Int euler;  // the record's look-at encoding
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
    bool wall;
  };
  // A 4 x 2 panel offset by one tile on x, on an object whose standard point is the origin.
  for (const Case& c : {Case{{90, 0, 0}, {1.5f, 0.5f, 0.001f}, {270, 180, 0}, true},
                        Case{{270, 0, 0}, {1.5f, 0.5f, -0.001f}, {270, 0, 0}, true},
                        Case{{0, 0, 90}, {0.499f, 0.5f, -1}, {270, 90, 0}, true},
                        Case{{0, 0, 270}, {0.501f, 0.5f, -1}, {270, 270, 0}, true},
                        Case{{0, 0, 180}, {1.5f, -0.001f, 0.5f}, {180, 0, 0}, false}}) {
    TilePanelRecord wall;
    wall.Size = {4, 2};
    // The offset of one tile adds 0.5 to x. For the first case the middle is then 0.5 + 1 = 1.5
    // along and 0.5 up, and the 0.001 points the way the panel faces, which is why its sign flips
    // between opposite walls.
    wall.Postion = {1, 0, 0};
    wall.EulerAngles.FromVector3Int(c.euler);
    const auto placed = TilePanelLayout::Place({0, 0, 0}, wall);
    ExpectNear(placed.localPosition, c.localPosition);
    ExpectNear(placed.localEuler, c.localEuler);
    EXPECT_EQ(TilePanelLayout::IsWall(wall.EulerAngles.ToLookAt()), c.wall);
  }
}

}  // namespace
