/*
 * Checks how anchors, pivot, size delta and anchored position combine into a local rect, world
 * corners and a world position, and what becomes of them when a parent resizes or a frame changes
 * parent. The tests build small trees of frames in code and compare them with numbers worked out
 * by hand from the parent's edges. World y grows upwards, and a root frame that is not moved has
 * its pivot at the origin. The last two tests cover the RectTransformUtility helpers.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

class RectTransformTest : public testing::EngineTest {
 protected:
  // Without a parent the frame is a root. A new frame is 100 x 100 with a centred pivot, which the
  // tests rely on where they set neither.
  RectTransform* NewFrame(const char* name, Transform* parent = nullptr) {
    return RectTransform::Of(SceneObject::CreateWith<RectTransform>(name, parent));
  }
};

// x and y are the rect's lower corner measured from the frame's own pivot, so both are negative
// when the pivot lies inside the rect.
void RectTransformTestExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-4);
  EXPECT_NEAR(r.y, y, 1e-4);
  EXPECT_NEAR(r.width, w, 1e-4);
  EXPECT_NEAR(r.height, h, 1e-4);
}

// z is not compared. The tolerance leaves room for rounding at world coordinates near 1000, where
// neighbouring floats lie about 6e-5 apart.
void ExpectNear(const Vector3& v, float x, float y) {
  EXPECT_NEAR(v.x, x, 1e-3);
  EXPECT_NEAR(v.y, y, 1e-3);
}

// Rows are filled by position, so the field order must match the table. rect is in the child's own
// space; worldMin and worldMax are its bottom-left and top-right corners in the world.
struct FrameCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Rect rect;
  Vector2 worldMin, worldMax;
};

TEST_F(RectTransformTest, RectAndCornersFromAnchorsPivotAndParent) {
  // Parent: 200 x 100 centred on the origin.
  const std::vector<FrameCase> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {0, 0}, {-25, -10, 50, 20}, {-25, -10}, {25, 10}},
      {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5}, {0, 0, 50, 20}, {-90, -45}, {-40, -25}},
      {"top-right", {1, 1}, {1, 1}, {1, 1}, {50, 20}, {-10, -5}, {-50, -20, 50, 20}, {40, 25}, {90, 45}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {-90, -45}, {90, 45}},
      {"stretched across, left pivot",
       {0, 0.5f},
       {1, 0.5f},
       {0, 0.5f},
       {0, 30},
       {5, 0},
       {0, -15, 200, 30},
       {-95, -15},
       {105, 15}},
      {"top stretch band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, {-100, -40, 200, 40}, {-100, 10}, {100, 50}},
  };
  // Taking "stretched across, left pivot": the anchors span the parent's 200 and the size delta
  // adds 0, so the width is 200. The pivot sits 5 right of the left edge, at -100 + 5 = -95, and
  // the right side ends at -95 + 200 = 105.
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* parent = NewFrame("parent");
    parent->SetSizeDelta({200, 100});
    RectTransform* child = NewFrame("child", parent);
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    RectTransformTestExpectRect(child->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    // The corners run bottom-left, top-left, top-right, bottom-right.
    const auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], c.worldMin.x, c.worldMin.y);
    ExpectNear(corners[1], c.worldMin.x, c.worldMax.y);
    ExpectNear(corners[2], c.worldMax.x, c.worldMax.y);
    ExpectNear(corners[3], c.worldMax.x, c.worldMin.y);
    EXPECT_EQ(child->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlacementAndScale) {
  RectTransform* parent = NewFrame("parent");
  parent->SetSizeDelta({200, 100});
  // The centred pivot lands on (500, 300), and the scale of 2 turns the half size of 100 x 50 into
  // 200 x 100, so the bottom-left corner is at (300, 200). The child's 10 units become 20 in the
  // world.
  parent->SetPosition({500, 300, 0});
  parent->SetLocalScale({2, 2, 1});
  RectTransform* child = NewFrame("child", parent);
  child->SetAnchors({0, 0}, {0, 0});
  child->SetPivot({0, 0});
  child->SetSizeDelta({10, 10});
  child->SetAnchoredPosition({0, 0});
  const auto c = child->GetWorldCorners();
  ExpectNear(c[0], 500 - 200, 300 - 100);
  ExpectNear(c[2], 500 - 200 + 20, 300 - 100 + 20);
}

TEST_F(RectTransformTest, OffsetsAndSizeHelpers) {
  RectTransform* parent = NewFrame("parent");
  parent->SetSizeDelta({400, 200});
  RectTransform* f = NewFrame("f", parent);
  f->SetStretch();
  // Offsets are signed distances from the anchors, so insets at the right and top are negative:
  // 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
  f->SetOffsetMin({10, 20});
  f->SetOffsetMax({-30, -40});
  RectTransformTestExpectRect(f->rect(), -180, -70, 360, 140);
  EXPECT_EQ(f->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(f->offsetMax(), Vector2(-30, -40));

  // The anchors stay stretched over the parent's 400, so a width of 100 is stored as a size delta
  // of 100 - 400 = -300.
  f->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(f->rect().width, 100, 1e-4);
  EXPECT_NEAR(f->sizeDelta().x, -300, 1e-4);

  RectTransform* g = NewFrame("g", parent);
  g->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  const auto c = g->GetWorldCorners();
  EXPECT_NEAR(c[1].y, 100 - 15, 1e-4);  // 15 below the parent's top
  EXPECT_NEAR(c[0].y, 100 - 65, 1e-4);
}

TEST_F(RectTransformTest, AnchoredPositionKeptWhenTheParentResizes) {
  RectTransform* parent = NewFrame("parent");
  parent->SetSizeDelta({200, 100});
  RectTransform* corner = NewFrame("corner", parent);
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-10, -10});
  RectTransform* grandchild = NewFrame("grandchild", corner);
  grandchild->SetAnchors({0, 0}, {0, 0});
  grandchild->SetAnchoredPosition({5, 5});
  // The parent's top-right corner moves from (100, 50) to (200, 150). The anchored position is the
  // part that is kept, so the world position has to follow the corner.
  parent->SetSizeDelta({400, 300});
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  ExpectNear(corner->position(), 200 - 10, 150 - 10);
  EXPECT_EQ(grandchild->anchoredPosition(), Vector2(5, 5));
  // Moving the pivot keeps the anchored position: the rect moves instead.
  corner->SetPivot({0, 0});
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  // With the pivot at the bottom-left the rect starts at zero instead of -50; the size is still
  // the default 100 x 100.
  RectTransformTestExpectRect(corner->rect(), 0, 0, 100, 100);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredOrWorldPosition) {
  RectTransform* a = NewFrame("a");
  a->SetSizeDelta({200, 200});
  RectTransform* b = NewFrame("b");
  b->SetSizeDelta({100, 100});
  b->SetPosition({1000, 0, 0});
  RectTransform* item = NewFrame("item", a);
  item->SetAnchors({0, 1}, {0, 1});
  item->SetPivot({0, 1});
  item->SetSizeDelta({20, 20});
  item->SetAnchoredPosition({5, -5});

  // b spans 950 to 1050 across and its top is at 50, so the top-left anchor puts the item at (955,
  // 45).
  item->SetParent(b, false);  // lands at its anchors in b
  EXPECT_EQ(item->anchoredPosition(), Vector2(5, -5));
  ExpectNear(item->position(), 1000 - 50 + 5, 50 - 5);

  const Vector3 world = item->position();
  item->SetParent(a, true);  // stays where it is
  ExpectNear(item->position(), world.x, world.y);
  // Keeping the world place means a new anchored position: a's left edge is at -100, so x becomes
  // 955 + 100 = 1055.
  EXPECT_NEAR(item->anchoredPosition().x, world.x - (-100), 1e-3);
}

class DimensionCounter : public UIBehaviour {
 public:
  int changes = 0;

 protected:
  void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, SizeChangesAreReportedDownTheTree) {
  RectTransform* parent = NewFrame("parent");
  RectTransform* stretched = NewFrame("stretched", parent);
  stretched->SetStretch();
  RectTransform* fixed = NewFrame("fixed", parent);
  // The counters are added after the stretch is set up, so they count from the parent's resize on.
  auto* onStretched = stretched->sceneObject()->AddComponent<DimensionCounter>();
  auto* onFixed = fixed->sceneObject()->AddComponent<DimensionCounter>();
  parent->SetSizeDelta({300, 300});
  // The stretched frame grows with its parent and hears of it once; the one with its anchors
  // together keeps its size and hears nothing.
  EXPECT_EQ(onStretched->changes, 1);
  EXPECT_EQ(onFixed->changes, 0);
  fixed->SetAnchoredPosition({10, 10});  // a move is no size change
  EXPECT_EQ(onFixed->changes, 0);
}

TEST_F(RectTransformTest, ScreenPointsAndContainment) {
  RectTransform* r = NewFrame("r");
  r->SetSizeDelta({100, 50});
  r->SetPosition({200, 100, 0});
  Vector2 local;
  // The local point is measured from the pivot: (210, 90) less (200, 100).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {210, 90}, nullptr, local));
  EXPECT_EQ(local, Vector2(10, -10));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {150, 75}));   // min corner inside
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {250, 125}));  // max corner outside
  // The first padding value moves the left edge in from 150 to 160, which leaves 155 outside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {155, 100}, nullptr, {10, 0, 0, 0}));
  const Rect screen = RectTransformUtility::ScreenRect(r);
  RectTransformTestExpectRect(screen, 150, 75, 100, 50);
}

TEST_F(RectTransformTest, FitToSafeArea) {
  RectTransform* parent = NewFrame("parent");
  parent->SetSizeDelta({2000, 1000});
  RectTransform* r = NewFrame("r", parent);
  // The anchors are the area's edges as fractions of the screen: 80 / 2000 = 0.04 at the left and
  // (80 + 1920) / 2000 = 1 at the right.
  ASSERT_TRUE(RectTransformUtility::FitToArea(r, Rect(80, 0, 1920, 1000), {2000, 1000}));
  EXPECT_EQ(r->anchorMin(), Vector2(0.04f, 0.0f));
  EXPECT_EQ(r->anchorMax(), Vector2(1.0f, 1.0f));
  ASSERT_TRUE(RectTransformUtility::FitToArea(r, Rect(80, 50, 1920, 900), {2000, 1000}, false, true));
  EXPECT_EQ(r->anchorMin(), Vector2(0.04f, 0.0f));  // y ignored: full height
  // An area starting off the screen is refused, and so is a screen without width, which would
  // leave nothing to divide by.
  EXPECT_FALSE(RectTransformUtility::FitToArea(r, Rect(-5, 0, 10, 10), {2000, 1000}));
  EXPECT_FALSE(RectTransformUtility::FitToArea(r, Rect(0, 0, 10, 10), {0, 1000}));
}

}  // namespace
}  // namespace engine
