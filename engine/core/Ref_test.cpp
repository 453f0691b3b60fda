/*
 * Exercises Ref against the real destroy paths: deferred, immediate, timed, and through a parent
 * or an owner. Tests take a Ref, destroy something, step frames where the path is deferred, and
 * then check whether the Ref reads empty. They share a fixture whose `frames` drives the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

struct RefMarker : Behaviour {
  int value = 7;
};

// Not derived from Object, so it has no liveness block of its own for a Ref to watch.
struct IPickable {
  virtual ~IPickable() = default;
  virtual int Pick() const = 0;
};

struct Pickable : Behaviour, IPickable {
  int Pick() const override { return 42; }
};

class RefTest : public engine::testing::EngineTest {};

TEST_F(RefTest, ReadsAsEmptyAfterTheFrameInWhichDestroyWasCalled) {
  SceneObject* obj = SceneObject::Create("obj");
  Ref<SceneObject> ref(obj);
  Ref<RefMarker> marker(obj->AddComponent<RefMarker>());
  frames.Step();

  Object::Destroy(obj);
  ASSERT_TRUE(ref);  // deferred: still there until the frame's destroy phase
  EXPECT_TRUE(ref.IsDestroying());
  EXPECT_EQ(marker->value, 7);
  frames.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(marker);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(ref == nullptr);
  // False again, since IsDestroying also needs the object to be alive; it covers only the wait
  // before destruction.
  EXPECT_FALSE(ref.IsDestroying());
}

TEST_F(RefTest, DestroyedParentTakesChildrenAndTheirComponents) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child", parent->transform());
  SceneObject* grandchild = SceneObject::Create("grandchild", child->transform());
  Ref<SceneObject> childRef(child);
  Ref<RefMarker> deep(grandchild->AddComponent<RefMarker>());
  Ref<Transform> deepTransform(grandchild->transform());
  Object::Destroy(parent);
  // The mark reaches descendants during the Destroy call itself, before any frame has run.
  EXPECT_TRUE(childRef.IsDestroying());
  frames.Step();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(deep);
  EXPECT_FALSE(deepTransform);
}

TEST_F(RefTest, DestroyImmediateEmptiesAtOnce) {
  SceneObject* obj = SceneObject::Create("obj");
  Ref<SceneObject> ref(obj);
  Object::DestroyImmediate(obj);
  EXPECT_FALSE(ref);
}

TEST_F(RefTest, TimedDestroyWaitsForScaledTime) {
  SceneObject* obj = SceneObject::Create("obj");
  Ref<SceneObject> ref(obj);
  Object::Destroy(obj, 1.0);
  // A timed destroy leaves the object unmarked until its time comes.
  EXPECT_FALSE(ref.IsDestroying());
  frames.StepSeconds(0.9);
  ASSERT_TRUE(ref);
  Time::SetTimeScale(0.0f);
  frames.StepSeconds(5.0);
  ASSERT_TRUE(ref) << "scaled time stopped, so the timer did too";
  Time::SetTimeScale(1.0f);
  // Scaled time adds up to 0.9 + 0 + 0.1 = 1.0, which reaches the delay; the 5 seconds at scale 0
  // count for nothing.
  frames.StepSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(RefTest, ConvertsUpAndCastsDown) {
  SceneObject* obj = SceneObject::Create("obj");
  Ref<RefMarker> marker(obj->AddComponent<RefMarker>());
  Ref<Component> asComponent = marker;
  Ref<Behaviour> asBehaviour = asComponent.As<Behaviour>();
  EXPECT_EQ(asBehaviour.Get(), marker.Get());
  // The cast fails on a live object, so an empty result does not mean that the object is gone.
  EXPECT_FALSE(asComponent.As<Pickable>());
  Ref<RefMarker> copy = marker;
  Ref<RefMarker> moved = std::move(copy);
  EXPECT_EQ(moved, marker);
  Object::DestroyImmediate(obj);
  EXPECT_FALSE(asBehaviour);
  EXPECT_FALSE(moved);
}

TEST_F(RefTest, InterfaceRefFollowsItsOwner) {
  SceneObject* obj = SceneObject::Create("obj");
  auto* p = obj->AddComponent<Pickable>();
  // The second argument lends the component's liveness block, while the pointer stays that of the
  // interface.
  Ref<IPickable> pick(static_cast<IPickable*>(p), p);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->Pick(), 42);
  // Only the component is destroyed here, and that is enough, since it is the owner the Ref
  // watches.
  Object::DestroyImmediate(p);
  EXPECT_FALSE(pick);
}

TEST_F(RefTest, TransformAndScenesCannotBeDestroyedDirectly) {
  engine::testing::LogCapture logs;
  SceneObject* obj = SceneObject::Create("obj");
  Ref<Transform> t(obj->transform());
  Object::Destroy(obj->transform());
  Object::DestroyImmediate(obj->transform());
  frames.Step();
  EXPECT_TRUE(t);
  // Both the deferred and the immediate call are refused, each with an error, which makes 2.
  EXPECT_EQ(logs.Count(LogLevel::Error, "Transform cannot be destroyed"), 2);
}

TEST_F(RefTest, InstanceIdsAreUnique) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  // Components draw ids from the same counter as scene objects, so the two kinds cannot collide
  // either.
  EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct PlainAsset : Object {};

TEST_F(RefTest, DestroyingAPlainObjectEmptiesItsRefs) {
  // Lives on the stack, so destroying it must only cut off its Refs and never free the memory.
  PlainAsset asset;
  Ref<PlainAsset> ref(&asset);
  Object::Destroy(&asset);
  EXPECT_TRUE(ref.IsDestroying());
  frames.Step();
  EXPECT_FALSE(ref);
  // Still valid to ask: the asset keeps its own count on the block until its destructor runs.
  EXPECT_FALSE(asset.IsAlive());
}

}  // namespace
}  // namespace engine
