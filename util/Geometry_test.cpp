/*
 * Checks the curve, the shape intersections and the quadtree with small hand-worked cases. Vector
 * results go through ExpectNear, which allows 1e-5 per component, while the intersection cases
 * look only at the yes or no answer. The quadtree cases build a tree over a square in x and z,
 * push objects by 3D position and read the lists back through leaf copies, circle queries or the
 * full walk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "util/GameCubic.h"
#include "util/MathUtilAABB.h"
#include "util/MathUtilIntersection.h"
#include "util/MathUtilPlane.h"
#include "util/MathUtilRay.h"
#include "util/MathUtilTriangle.h"
#include "util/MirelQuadTree.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using namespace MathUtil;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(GameCubic, EndsMiddleAndDerivative) {
  GameCubic c;
  c.st = {0, 0, 0};
  c.ctrl1 = {1, 2, 0};
  c.ctrl2 = {3, 2, 0};
  c.en = {4, 0, 1};
  ExpectNear(c.Interpolate(0), c.st);
  ExpectNear(c.Interpolate(1), c.en);
  // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, hence the division by 8.
  ExpectNear(c.Interpolate(0.5f), (c.st + 3.0f * c.ctrl1 + 3.0f * c.ctrl2 + c.en) / 8.0f);
  float h = 1e-3f;
  // A central difference. Float rounding in the subtraction is magnified by dividing by 2h =
  // 0.002, so the tolerance below is 1e-2 and not 1e-5.
  Vector3 numeric = (c.Interpolate(0.3f + h) - c.Interpolate(0.3f - h)) / (2 * h);
  Vector3 v = c.Velocity(0.3f);
  EXPECT_NEAR(v.x, numeric.x, 1e-2f);
  EXPECT_NEAR(v.y, numeric.y, 1e-2f);
}

TEST(MathUtil, AABBSortsCornersAndContainsIsHalfOpen) {
  // The corners are mixed per axis: y comes as 5 and then 0, so each component has to be sorted on
  // its own.
  AABB box({1, 5, 2}, {3, 0, 4});
  ExpectNear(box.Min(), {1, 0, 2});
  ExpectNear(box.Max(), {3, 5, 4});
  EXPECT_TRUE(box.Contains(box.Min()));
  EXPECT_FALSE(box.Contains(box.Max()));
  // Only y sits on its upper bound; one such axis is enough to be outside.
  EXPECT_FALSE(box.Contains({2, 5, 3}));
}

TEST(MathUtil, RayAgainstBoxIsALineTest) {
  AABB unit({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(Intersection::Intersects(Ray({-1, 0.5f, 0.5f}, {1, 0, 0}), unit));
  EXPECT_TRUE(Intersection::Intersects(Ray({3, 0.5f, 0.5f}, {1, 0, 0}), unit));  // pointing away
  EXPECT_FALSE(Intersection::Intersects(Ray({-1, 2, 0.5f}, {1, 0, 0}), unit));   // parallel outside
  EXPECT_TRUE(Intersection::Intersects(unit, Ray({-1, 0.5f, 0.5f}, {1, 0, 0})));
}

TEST(MathUtil, RayAgainstTriangle) {
  Triangle tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_TRUE(Intersection::Intersects(Ray({0.2f, 0.2f, -1}, {0, 0, 1}), tri));
  EXPECT_TRUE(Intersection::Intersects(Ray({0.5f, 0, -1}, {0, 0, 1}), tri));    // on an edge
  EXPECT_FALSE(Intersection::Intersects(Ray({-1, 0.2f, 0}, {1, 0, 0}), tri));    // in the plane
  EXPECT_FALSE(Intersection::Intersects(Ray({0.2f, 0.2f, 1}, {0, 0, 1}), tri));  // behind the origin
}

TEST(MathUtil, TriangleAndPlaneAgainstBox) {
  AABB box({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(Intersection::Intersects(Triangle({0.5f, 0.5f, 1}, {1.5f, 0.5f, 1}, {1, 1.5f, 1}), box));
  // The triangle lies at z = 3, above the box's top at z = 2.
  EXPECT_FALSE(Intersection::Intersects(Triangle({0, 0, 3}, {2, 0, 3}, {0, 2, 3}), box));
  EXPECT_TRUE(Intersection::Intersects(Triangle({0, 0, 2}, {2, 0, 2}, {0, 2, 2}), box));  // touching a face
  // The planes z = 1 and z = 5, against a box spanning z from 0 to 2.
  Plane cutting({0, 0, 1}, 1), outside({0, 0, 1}, 5);
  EXPECT_TRUE(Intersection::Intersects(cutting, box));
  EXPECT_FALSE(Intersection::Intersects(outside, box));
  EXPECT_EQ(Intersection::Intersects(box, outside), Intersection::Intersects(outside, box));
}

TEST(MathUtil, CircleAgainstRectangle) {
  // The nearest rectangle point is (1, 0), exactly one radius away: touching counts.
  EXPECT_TRUE(Intersection::Intersects(Vector2(0, 0), 1, Vector2(1, -1), Vector2(3, 1)));
  // The nearest corner is sqrt(1.28), about 1.13, from the centre; with 0.7 below it is
  // sqrt(0.98), about 0.99, and so within the radius.
  EXPECT_FALSE(Intersection::Intersects(Vector2(0, 0), 1, Vector2(0.8f, 0.8f), Vector2(2, 2)));
  EXPECT_TRUE(Intersection::Intersects(Vector2(0, 0), 1, Vector2(0.7f, 0.7f), Vector2(2, 2)));
}

TEST(MathUtil, ShapeDispatch) {
  AABB box({0, 0, 0}, {1, 1, 1});
  Ray ray({-1, 0.5f, 0.5f}, {1, 0, 0});
  // Through base references the pair of runtime types has to be found by the call itself, in
  // either order.
  const Shape& a = ray;
  const Shape& b = box;
  EXPECT_TRUE(a.Intersects(b));
  EXPECT_TRUE(b.Intersects(a));
  EXPECT_FALSE(a.Intersects(Ray({0, 0, 0}, {1, 0, 0})));  // no ray-ray test
}

using Tree = MirelQuadTree<std::string>;

// Follows the first child only, which gives the depth of the whole tree as long as all branches
// are split equally.
int Depth(const Tree& t) { return t.isLeap ? 0 : 1 + Depth((*t.childs)[0]); }

TEST(MirelQuadTree, BuildDepthByLeafSize) {
  struct Case {
    float leaf;
    std::size_t leaves;
    int depth;
  };
  // The expected figures fit a limit on a leaf's diagonal, not its side. Halving 256 five times
  // gives side 8 and diagonal 11.31, which fits 16 and 11.5 but not 11.3, so that case splits once
  // more into 4^6 = 4096 leaves. The whole square's diagonal is about 362, so 400 leaves it
  // unsplit.
  for (Case c : {Case{16, 1024, 5}, Case{11.5f, 1024, 5}, Case{11.3f, 4096, 6}, Case{400, 1, 0}}) {
    Tree root = Tree::BuildQuadTree({-128, -128}, {128, 128}, c.leaf);
    std::vector<Tree> leafs;
    Tree::GetAllLeafNodes(root, leafs);
    EXPECT_EQ(leafs.size(), c.leaves) << c.leaf;
    EXPECT_EQ(Depth(root), c.depth) << c.leaf;
  }
}

TEST(MirelQuadTree, PushFilesInTheHalfOpenLeaf) {
  Tree root = Tree::BuildQuadTree({-128, -128}, {128, 128}, 16);
  Tree::PushObject(root, "o", {0, 7, 0});
  // Both edge positions lie on the excluded upper bound, one in x and one in z, so they are
  // dropped and not filed in the last leaf.
  Tree::PushObject(root, "edge", {128, 0, 0});
  Tree::PushObject(root, "edge", {0, 0, 128});
  // Comparisons with NaN are false, so this position lies in no leaf's range.
  Tree::PushObject(root, "nan", {std::nanf(""), 0, 0});
  std::vector<Tree> leafs;
  Tree::GetAllLeafNodes(root, leafs);
  int filed = 0;
  for (const Tree& leaf : leafs) {
    if (!leaf.objects->empty()) {
      ++filed;
      EXPECT_EQ(leaf.min.x, 0);
      // The leaf's y is the world's z.
      EXPECT_EQ(leaf.min.y, 0);
      EXPECT_EQ((*leaf.objects)[0], "o");
    }
  }
  EXPECT_EQ(filed, 1);
}

TEST(MirelQuadTree, CircleQueriesTouchingCountsAndRemoveEmpties) {
  Tree root = Tree::BuildQuadTree({-128, -128}, {128, 128}, 16);
  Tree::PushObject(root, "near", {20, 0, 0});    // leaf 16..24, nearest edge 16 away
  Tree::PushObject(root, "far", {25, 0, 0});     // leaf 24..32
  std::vector<std::string> out;
  // Leaves are selected, not single objects: "near" is 20 away, beyond the radius of 16, yet it is
  // returned because its leaf's edge touches the circle.
  Tree::GetActiveNodes({0, 0, 0}, 16, root, out);
  EXPECT_EQ(out, (std::vector<std::string>{"near"}));
  out.clear();
  Tree::GetActiveAndRemoveNodes({0, 0, 0}, 16, root, out);
  EXPECT_EQ(out.size(), 1u);
  out.clear();
  // The call before took out what it reported, and "far" is still out of reach.
  Tree::GetActiveAndRemoveNodes({0, 0, 0}, 16, root, out);
  EXPECT_TRUE(out.empty());
}

TEST(MirelQuadTree, DuplicatesRemoveAndGetAllKeepsOrder) {
  Tree root = Tree::BuildQuadTree({0, 0}, {16, 16}, 8);  // four leaves of 8
  Tree copy = root;                                      // shares the lists
  Tree::PushObject(copy, "a", {1, 0, 1});
  Tree::PushObject(root, "b", {2, 0, 2});
  Tree::PushObject(root, "c", {12, 0, 12});
  Tree::PushObject(root, "a", {1, 0, 1});
  std::vector<std::string> all{"before"};
  Tree::GetAllNodes(root, all);
  // GetAllNodes appends, so the entry already there stays first. Objects come leaf by leaf and in
  // push order within a leaf: the second "a" was pushed after "c" but lies in an earlier leaf.
  EXPECT_EQ(all, (std::vector<std::string>{"before", "a", "b", "a", "c"}));
  // Takes out the first match only; the later "a" stays.
  Tree::RemoveObject(root, "a");
  all.clear();
  Tree::GetAllNodes(root, all);
  EXPECT_EQ(all, (std::vector<std::string>{"b", "a", "c"}));
  Tree::ClearAllObjects(root);
  all.clear();
  Tree::GetAllNodes(copy, all);
  EXPECT_TRUE(all.empty());
}

}  // namespace
