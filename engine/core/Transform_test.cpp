/*
 * Builds short chains of scene objects, changes one link and compares the resulting placement,
 * order or counters with values worked out separately. The fixture creates the objects and applies
 * placements, and a shared table supplies parents that move, turn, scale or mirror. Hand-computed
 * geometry is compared within a tolerance, while results that can come from two paths, cached or
 * recomputed, are compared by their bits. Order matters within the tests: some read a value first
 * to fill a cache before changing an ancestor, and some case tables run on the same objects, so an
 * early case sets up a later one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

// Absolute limit per component, so it suits the small coordinates used with it. Checks on
// coordinates near 1e6 compare bits instead, as floats there are 0.0625 apart.
constexpr float kTol = 1e-4f;

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, kTol) << what;
  EXPECT_NEAR(a.y, b.y, kTol) << what;
  EXPECT_NEAR(a.z, b.z, kTol) << what;
}

// Judges by the angle between the two rotations instead of component by component, with a limit of
// its own rather than kTol.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, const std::string& what) {
  EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << what;
}

// Local placement applied by Place. For a root object these values are the world placement too,
// which lets tests use them directly in expected results.
struct ParentCase {
  const char* name;
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// The first five have equal scale on the three axes; the last two do not, and the reparenting test
// checks lossy scale on the former alone. A case added here runs in four tests.
const ParentCase kParents[] = {
    {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {"moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
    {"yaw90", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
    {"pitch-roll", {5, -1, 2}, {30, 0, 45}, {1, 1, 1}},
    {"uniform-scale", {0, 1, 0}, {10, 20, 30}, {2, 2, 2}},
    {"non-uniform-scale", {-3, 0, 4}, {0, 0, 0}, {2, 3, 0.5f}},
    {"negative-scale", {0, 0, 0}, {0, 45, 0}, {-1, 1, 1}},
};

class TransformTest : public engine::testing::EngineTest {
 protected:
  // Without a parent the object becomes a root of its scene. The returned pointer is borrowed from
  // the scene object and goes stale when that object is destroyed or its transform is replaced.
  Transform* Make(const char* name, Transform* parent = nullptr) {
    return (parent ? SceneObject::Create(name, parent) : SceneObject::Create(name))->transform();
  }
  static void Place(Transform* t, const ParentCase& c) {
    t->SetLocalPosition(c.position);
    t->SetLocalEulerAngles(c.euler);
    t->SetLocalScale(c.scale);
  }
};

TEST_F(TransformTest, WorldFollowsTheParentForEachCase) {
  const Vector3 localPos{1, 0.5f, -2};
  const Quaternion localRot = Quaternion::Euler(0, 30, 0);
  for (const ParentCase& c : kParents) {
    Transform* parent = Make("parent");
    Place(parent, c);
    Transform* child = Make("child", parent);
    child->SetLocalPosition(localPos);
    child->SetLocalRotation(localRot);

    const Quaternion parentRot = Quaternion::Euler(c.euler);
    // Scale first, then rotation, then translation. For "non-uniform-scale", {1, 0.5, -2} scales
    // to {2, 1.5, -1}, the rotation changes nothing, and adding {-3, 0, 4} gives {-1, 1.5, 3}.
    const Vector3 expected = c.position + parentRot * Vector3::Scale(c.scale, localPos);
    ExpectNear(child->position(), expected, c.name);
    ExpectNear(parent->TransformPoint(localPos), expected, c.name);
    ExpectNear(parent->InverseTransformPoint(child->position()), localPos, c.name);
    ExpectSameRotation(child->rotation(), parentRot * localRot, c.name);
    ExpectNear(child->forward(), child->rotation() * Vector3::Forward(), c.name);
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), expected, c.name);
    // The child's origin lies at the expected point, so the inverse matrix has to bring that point
    // back to zero.
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(expected), Vector3::Zero(), c.name);
    ExpectNear(parent->InverseTransformDirection(parent->TransformDirection({0, 0, 1})), {0, 0, 1}, c.name);
    // A vector takes scale and rotation but no translation: under "moved" the result is still {1,
    // 0, 0}, and under "negative-scale" the x axis flips before it is turned.
    ExpectNear(parent->TransformVector({1, 0, 0}), parentRot * Vector3{c.scale.x, 0, 0}, c.name);
    ExpectNear(parent->InverseTransformVector(parent->TransformVector({1, 2, 3})), {1, 2, 3}, c.name);

    // World setters land where asked.
    child->SetPosition({7, 8, 9});
    // The setter has to convert the world point into the parent's frame, so a moved, turned or
    // mirrored parent must not show in the value read back.
    ExpectNear(child->position(), {7, 8, 9}, c.name);
    child->SetRotation(Quaternion::Euler(0, 0, 60));
    ExpectSameRotation(child->rotation(), Quaternion::Euler(0, 0, 60), c.name);
    Object::DestroyImmediate(parent->sceneObject());
  }
}

// The world matrix is the parent's times the local TRS matrix, bit for bit
// (kept world bounds and meshes compare matrices by their bits).
TEST_F(TransformTest, WorldMatrixIsTheParentsTimesTheLocalMatrixBitForBit) {
  // Negative zero is here because == cannot tell it from zero but a bit comparison can. Under an
  // identity parent, a shortcut that copied the local matrix would keep -0, while summing a full
  // row gives -0 + 0 = +0.
  const ParentCase kLocals[] = {
      {"plain", {1, 0.5f, -2}, {0, 30, 0}, {1, 1, 1}},
      {"negative zero", {-0.0f, 0, -0.0f}, {0, 0, 0}, {1, -0.0f, 1}},
      {"far and turned", {1e6f, -3e5f, 7.25f}, {33, -71, 12}, {0.1f, 7, 3}},
      {"mirrored", {0, 0, 0}, {90, 0, 180}, {-2, 1, -0.5f}},
  };
  for (const ParentCase& parent : kParents) {
    for (const ParentCase& local : kLocals) {
      Transform* p = Make("parent");
      Place(p, parent);
      Transform* c = Make("child", p);
      Place(c, local);
      // Asking for the parent's matrix here makes it fresh before the child's is computed from it
      // on the next read.
      const Matrix4x4 expected =
          p->localToWorldMatrix() * Matrix4x4::TRS(c->localPosition(), c->localRotation(), c->localScale());
      const Matrix4x4& world = c->localToWorldMatrix();
      EXPECT_EQ(std::memcmp(world.m, expected.m, sizeof world.m), 0) << parent.name << " / " << local.name;
    }
  }
}

// A stale transform's position (found without its world matrix) is the
// world matrix's own position, bit for bit, at the root, under a parent and
// under a parent whose own world is stale too.
TEST_F(TransformTest, APositionReadBeforeTheWorldMatrixIsThatMatrixsPositionBitForBit) {
  // The last entry also places the grandparent, so inserting one before it changes the chain. Its
  // large coordinates expose differences in rounding between two ways of computing the same
  // position.
  const ParentCase kLocals[] = {
      {"plain", {1, 0.5f, -2}, {0, 30, 0}, {1, 1, 1}},
      {"negative zero", {-0.0f, 0, -0.0f}, {0, 0, 0}, {1, -0.0f, 1}},
      {"far and turned", {1e6f, -3e5f, 7.25f}, {33, -71, 12}, {0.1f, 7, 3}},
  };
  const auto same = [](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const ParentCase& parent : kParents) {
    for (const ParentCase& local : kLocals) {
      Transform* g = Make("grandparent");
      Place(g, kLocals[2]);
      Transform* p = Make("parent", g);
      Place(p, parent);
      Transform* c = Make("child", p);
      Place(c, local);
      // Must come before the matrix is requested: with a fresh matrix, position() just reads it,
      // and the comparison below would no longer exercise the separate path.
      const Vector3 early = c->position();
      EXPECT_TRUE(same(early, c->localToWorldMatrix().GetPosition())) << parent.name << " / " << local.name;
      // The parent moves: the child's matrix is stale again.
      g->SetLocalPosition(g->localPosition() + Vector3{0.25f, -3, 0});
      // The grandparent's step has to survive rounding for the next check to hold. Near 1e6 floats
      // are 0.0625 apart, so 0.25 is four steps, and the -3 on y is larger still.
      const Vector3 moved = c->position();
      EXPECT_FALSE(same(moved, early)) << parent.name << " / " << local.name;
      EXPECT_TRUE(same(moved, c->localToWorldMatrix().GetPosition())) << parent.name << " / " << local.name;
      const Vector3 root = g->position();
      EXPECT_TRUE(same(root, g->localToWorldMatrix().GetPosition())) << parent.name << " / " << local.name;
      Object::DestroyImmediate(g->sceneObject());
    }
  }
}

// The world rotation from the local ones, in the order the transform
// multiplies them.
Quaternion ChainRotation(const Transform* t) {
  // Groups from the root down, as in (g * p) * c. Quaternion products round, so g * (p * c) could
  // differ in the last bits and fail the exact comparison made with this result.
  return t->parent() ? ChainRotation(t->parent()) * t->localRotation() : t->localRotation();
}

// A position and a rotation found while the world matrix is stale are kept
// for the next reader; every change along the chain makes them stale again,
// and a move or a new scale leaves the rotation as it was.
TEST_F(TransformTest, APositionOrRotationReadWhileStaleFollowsEveryLaterChange) {
  Transform* g = Make("g");
  g->SetLocalEulerAngles({0, 0, 20});
  Transform* p = Make("p", g);
  p->SetLocalPosition({1, 2, 0});
  p->SetLocalEulerAngles({0, 30, 0});
  Transform* c = Make("c", p);
  c->SetLocalPosition({0, 1, 2});
  c->SetLocalEulerAngles({10, 0, 0});
  Transform* other = Make("other");
  other->SetLocalPosition({-5, 0, 0});
  other->SetLocalEulerAngles({0, 0, -45});
  // A case names one change and says which of the two world values it must alter; the other has to
  // come back with identical bits.
  struct Case {
    const char* name;
    std::function<void()> change;
    bool moves;  // whether the child's world position changes
    bool turns;  // whether its world rotation does
  };
  // Changes accumulate on the same objects. The new parent comes last because afterwards the child
  // no longer hangs under g and p. The parent's scale moves the child because its local y is 2 by
  // then, so tripling y takes it to 6 in the parent's frame.
  const Case cases[] = {
      {"nothing", [] {}, false, false},
      {"its own position", [&] { c->SetLocalPosition({0, 2, 2}); }, true, false},
      {"its own rotation", [&] { c->SetLocalEulerAngles({0, 0, 15}); }, false, true},
      {"its own scale", [&] { c->SetLocalScale({2, 2, 2}); }, false, false},
      {"the parent's position", [&] { p->SetLocalPosition({3, 2, 0}); }, true, false},
      {"the parent's rotation", [&] { p->SetLocalEulerAngles({0, 60, 0}); }, true, true},
      {"the parent's scale", [&] { p->SetLocalScale({1, 3, 1}); }, true, false},
      {"the grandparent's position", [&] { g->SetPosition({5, 0, 0}); }, true, false},
      {"the grandparent's rotation", [&] { g->SetLocalEulerAngles({0, 0, 70}); }, true, true},
      {"a new parent", [&] { c->SetParent(other, false); }, true, true},
  };
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const Case& k : cases) {
    // Everything stale, then both read alone (no world matrix).
    g->SetLocalPosition(g->localPosition() + Vector3{0.5f, 0, 0});
    // Both possible ancestors are nudged, so the child's matrix is stale whichever chain it is in.
    // These are moves, so they leave the rotation unchanged.
    other->SetLocalPosition(other->localPosition() + Vector3{0.5f, 0, 0});
    // These two reads leave kept values behind. A change that failed to mark them stale would make
    // the second pair of reads return the old ones.
    const Vector3 before = c->position();
    const Quaternion turnBefore = c->rotation();
    k.change();
    const Vector3 after = c->position();
    const Quaternion turnAfter = c->rotation();
    EXPECT_EQ(!same(after, before), k.moves) << k.name;
    EXPECT_EQ(!same(turnAfter, turnBefore), k.turns) << k.name;
    EXPECT_TRUE(same(turnAfter, ChainRotation(c))) << k.name;
    EXPECT_TRUE(same(after, c->localToWorldMatrix().GetPosition())) << k.name;
    // The line above has built the full matrix, which computes the rotation along with it. It must
    // agree to the bit with the one found alone earlier.
    EXPECT_TRUE(same(c->rotation(), turnAfter)) << k.name;
  }
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
  for (const ParentCase& c : kParents) {
    Transform* a = Make("a");
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalEulerAngles({0, 40, 0});
    a->SetLocalScale({1.5f, 1.5f, 1.5f});
    Transform* child = Make("child", a);
    child->SetLocalPosition({0, 1, 2});
    child->SetLocalEulerAngles({10, 0, 0});
    Transform* b = Make("b");
    Place(b, c);

    const Vector3 worldPos = child->position();
    const Quaternion worldRot = child->rotation();
    child->SetParent(b, true);
    ExpectNear(child->position(), worldPos, c.name);
    ExpectSameRotation(child->rotation(), worldRot, c.name);
    // With unequal parent scale and a turned child, lossyScale is an approximation, so an exact
    // value is expected for uniform parents alone. Under "uniform-scale" the child's local scale
    // becomes 0.75, and 0.75 * 2 = 1.5.
    if (c.scale.x == c.scale.y && c.scale.y == c.scale.z) {
      ExpectNear(child->lossyScale(), {1.5f, 1.5f, 1.5f}, c.name);
    }

    // Taken after the first move, so these values are relative to b. Going back to a without
    // keeping the world placement must carry them over unchanged.
    const Vector3 localPos = child->localPosition();
    child->SetParent(a, false);
    ExpectNear(child->localPosition(), localPos, c.name);
    EXPECT_EQ(child->parent(), a) << c.name;
    Object::DestroyImmediate(a->sceneObject());
    Object::DestroyImmediate(b->sceneObject());
  }
}

TEST_F(TransformTest, LossyScaleMultipliesAlongTheChain) {
  Transform* p = Make("p");
  p->SetLocalScale({2, 3, 4});
  Transform* c = Make("c", p);
  c->SetLocalScale({0.5f, 2, 1});
  // Without rotation in the chain the product is exact per axis: 2 * 0.5, 3 * 2 and 4 * 1. At the
  // root, local and world scale coincide, so the same numbers must end up in localScale.
  ExpectNear(c->lossyScale(), {1, 6, 4}, "chain");
  c->SetParent(nullptr, true);
  ExpectNear(c->localScale(), {1, 6, 4}, "kept at the root");
}

TEST_F(TransformTest, ChangingAParentUpdatesCachedChildren) {
  Transform* p = Make("p");
  Transform* c = Make("c", p);
  c->SetLocalPosition({0, 0, 1});
  // This read fills the child's cache. Without it the later checks would not show that a change of
  // the parent reaches an already computed child.
  ExpectNear(c->position(), {0, 0, 1}, "before");
  p->SetPosition({10, 0, 0});
  ExpectNear(c->position(), {10, 0, 1}, "moved");
  p->SetEulerAngles({0, 90, 0});
  // A yaw of 90 degrees takes +z to +x, so the child's offset {0, 0, 1} becomes {1, 0, 0} and is
  // added to the parent's {10, 0, 0}.
  ExpectNear(c->position(), {11, 0, 0}, "turned");
  ExpectNear(c->forward(), {1, 0, 0}, "turned forward");
  ExpectNear(c->right(), {0, 0, -1}, "turned right");
  ExpectNear(c->up(), {0, 1, 0}, "turned up");
}

TEST_F(TransformTest, WorldVersionChangesWithEveryChangeOfTheChainOnly) {
  Transform* g = Make("g");
  Transform* p = Make("p", g);
  Transform* c = Make("c", p);
  Transform* other = Make("other");
  struct Case {
    const char* name;
    std::function<void()> change;
    bool moves;  // whether the child's world version changes
  };
  // Order matters: the old parent's move is a non-change because the previous case took the child
  // away from it. That reparenting keeps the world placement, yet the version must change. Reading
  // the inverse fills a lazy cache and must leave the version alone.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"its own position", [&] { c->SetLocalPosition({0, 0, 1}); }, true},
      {"its own scale", [&] { c->SetLocalScale({2, 2, 2}); }, true},
      {"the parent's rotation", [&] { p->SetEulerAngles({0, 90, 0}); }, true},
      {"the grandparent's position", [&] { g->SetPosition({5, 0, 0}); }, true},
      {"a new parent", [&] { c->SetParent(other); }, true},
      {"the old parent moved", [&] { p->SetPosition({-4, 0, 0}); }, false},
      {"reading the matrices", [&] { (void)c->worldToLocalMatrix(); (void)other->rotation(); }, false},
  };
  for (const Case& k : cases) {
    // worldVersion() recomputes a stale world first, so changes left pending by setup are settled
    // here and cannot be mistaken for the effect of the case.
    const std::uint64_t before = c->worldVersion();
    k.change();
    EXPECT_EQ(c->worldVersion() != before, k.moves) << k.name;
  }
}

TEST_F(TransformTest, RotateTranslateLookAtRotateAround) {
  Transform* t = Make("t");
  t->Rotate({0, 90, 0});
  ExpectNear(t->forward(), {1, 0, 0}, "rotate");
  // Each step starts from the last. Facing +x after the yaw, two units along the object's own z
  // land at {2, 0, 0}; the same vector in world space then adds 2 to z.
  t->Translate({0, 0, 2});
  ExpectNear(t->position(), {2, 0, 0}, "translate self");
  t->Translate({0, 0, 2}, Space::World);
  ExpectNear(t->position(), {2, 0, 2}, "translate world");
  t->LookAt(Vector3{2, 0, 10});
  ExpectNear(t->forward(), {0, 0, 1}, "look at");
  t->Rotate(Vector3::Up(), 90, Space::World);
  ExpectNear(t->forward(), {1, 0, 0}, "rotate about world up");
  t->SetPosition({1, 0, 0});
  // Turning {1, 0, 0} by 90 degrees about up through the origin gives {0, 0, -1}. The forward
  // axis, +x beforehand, turns by the same amount.
  t->RotateAround(Vector3::Zero(), Vector3::Up(), 90);
  ExpectNear(t->position(), {0, 0, -1}, "rotate around");
  ExpectNear(t->forward(), {0, 0, -1}, "rotate around turns the rotation too");
}

TEST_F(TransformTest, SiblingIndexOrder) {
  Transform* p = Make("p");
  Transform* a = Make("a", p);
  Transform* b = Make("b", p);
  Transform* c = Make("c", p);
  auto order = [&] {
    std::string s;
    for (int i = 0; i < p->childCount(); ++i) s += p->GetChild(i)->name();
    return s;
  };
  EXPECT_EQ(order(), "abc");
  EXPECT_EQ(c->GetSiblingIndex(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(order(), "cab");
  c->SetAsLastSibling();
  EXPECT_EQ(order(), "abc");
  // The index is the place the object has afterwards: moving a to 1 in "abc" gives "bac". An index
  // of 99 is clamped to the last place, 2.
  a->SetSiblingIndex(1);
  EXPECT_EQ(order(), "bac");
  a->SetSiblingIndex(99);
  EXPECT_EQ(order(), "bca");
  EXPECT_EQ(b->GetSiblingIndex(), 0);

  engine::testing::LogCapture logs;
  EXPECT_EQ(p->GetChild(3), nullptr);
  EXPECT_EQ(p->GetChild(-1), nullptr);

  // Roots are siblings in their scene.
  Transform* r2 = Make("r2");
  // p was created first and holds index 0 among the scene's roots, so r2 follows at 1 until it is
  // moved to the front.
  EXPECT_EQ(r2->GetSiblingIndex(), 1);
  r2->SetAsFirstSibling();
  EXPECT_EQ(p->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindByPathAndDeepSearchIncludeInactive) {
  Transform* root = Make("root");
  Transform* a = Make("a", root);
  Transform* b = Make("b", a);
  Transform* hidden = Make("hidden", b);
  // This one has no children, so if a lookup picked it, "a/b" would find nothing.
  Make("a", root);  // second "a": the first one wins
  a->sceneObject()->SetActive(false);

  EXPECT_EQ(root->Find("a"), a);
  EXPECT_EQ(root->Find("a/b"), b);
  EXPECT_EQ(root->Find("a/b/hidden"), hidden);
  EXPECT_EQ(root->Find("b"), nullptr) << "Find takes direct children only";
  // The empty step between the slashes matches no child; it is not skipped.
  EXPECT_EQ(root->Find("a//b"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  EXPECT_EQ(root->FindDeep("hidden"), hidden);
  EXPECT_EQ(root->FindDeep("root"), nullptr) << "the search starts below";
  EXPECT_TRUE(hidden->IsChildOf(root));
  EXPECT_TRUE(root->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(hidden));
  EXPECT_EQ(hidden->root(), root);
}

TEST_F(TransformTest, CyclesAndDyingParentsAreRefused) {
  engine::testing::LogCapture logs;
  Transform* p = Make("p");
  Transform* c = Make("c", p);
  p->SetParent(c);
  EXPECT_EQ(p->parent(), nullptr);
  p->SetParent(p);
  EXPECT_EQ(p->parent(), nullptr);
  Transform* dying = Make("dying");
  // Destroy rather than DestroyImmediate, because the pointer is still used below: the object has
  // to be on its way out yet present when it is offered as a parent.
  Object::Destroy(dying->sceneObject());
  c->SetParent(dying);
  EXPECT_EQ(c->parent(), p);
  // One warning per refused call: under its own child, under itself, and under the dying object.
  EXPECT_EQ(logs.Count(LogLevel::Warning, "refused"), 3);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates) {
  Transform* off = Make("off");
  off->sceneObject()->SetActive(false);
  Transform* c = Make("c");
  c->SetParent(off);
  EXPECT_FALSE(c->sceneObject()->activeInHierarchy());
  c->SetParent(nullptr);
  // The child's own active flag was not touched, so leaving the inactive parent is enough to make
  // it active again.
  EXPECT_TRUE(c->sceneObject()->activeInHierarchy());
}

// A derived frame stands in for the UI layer's rect frame.
class Frame : public Transform {
 public:
  // Counts calls of the hook, which lets the test tell a later change of parent from the parent
  // given at creation.
  int parentChanges = 0;
  float width = 0;

 protected:
  void OnTransformParentChanged() override { ++parentChanges; }
};

TEST_F(TransformTest, DerivedFramesReplaceTheTransform) {
  Transform* p = Make("p");
  SceneObject* o = SceneObject::CreateWith<Frame>("o", p);
  auto* frame = dynamic_cast<Frame*>(o->transform());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(o->GetComponent<Frame>(), frame);
  frame->SetParent(nullptr);
  // The parent passed to CreateWith does not count; the one call comes from SetParent.
  EXPECT_EQ(frame->parentChanges, 1);

  SceneObject* plain = SceneObject::Create("plain", p);
  // Created before the replacement, so its parent link has to be carried over to the new frame.
  Transform* kid = Make("kid", plain->transform());
  plain->transform()->SetLocalPosition({1, 2, 3});
  Ref<Transform> old(plain->transform());
  Frame* replaced = plain->ReplaceTransform<Frame>();
  ASSERT_NE(replaced, nullptr);
  // The replaced transform is gone, so the reference reads as empty. Raw pointers to it must be
  // fetched again from the scene object.
  EXPECT_FALSE(old);
  EXPECT_EQ(plain->transform(), replaced);
  ExpectNear(replaced->localPosition(), {1, 2, 3}, "placement kept");
  EXPECT_EQ(replaced->parent(), p);
  EXPECT_EQ(kid->parent(), replaced);
  ExpectNear(kid->position(), {1, 2, 3}, "children follow the new frame");
}

TEST_F(TransformTest, TheHierarchyChangeCountMovesWithEveryNewParentOrTransformOnly) {
  Transform* p = Make("p");
  Transform* c = Make("c", p);
  Transform* other = Make("other");
  struct Case {
    const char* name;
    std::function<void()> change;
    bool counts;
  };
  // The new object added under p matters later: without that sibling, SetAsLastSibling would leave
  // c where it is and count nothing. Replacing the transform comes last because the pointer other
  // is stale from then on.
  const Case cases[] = {
      {"a move", [&] { c->SetPosition({1, 2, 3}); }, false},
      {"a new object", [&] { Make("new", p); }, false},
      {"the same parent again", [&] { c->SetParent(p); }, false},
      {"a refused parent", [&] { p->SetParent(c); }, false},
      {"the place it has among its siblings", [&] { c->SetSiblingIndex(c->GetSiblingIndex()); }, false},
      {"a new place among its siblings", [&] { c->SetAsLastSibling(); }, true},
      {"a new parent", [&] { c->SetParent(other); }, true},
      {"the root of the scene", [&] { c->SetParent(nullptr); }, true},
      {"a replaced transform", [&] { other->sceneObject()->ReplaceTransform<Frame>(); }, true},
  };
  for (const Case& k : cases) {
    // The counter is static and shared by every transform, so its absolute value depends on what
    // ran before. Compare it with an earlier reading.
    const std::uint64_t before = Transform::hierarchyChanges();
    k.change();
    EXPECT_EQ(Transform::hierarchyChanges() != before, k.counts) << k.name;
  }
}

}  // namespace
}  // namespace engine
