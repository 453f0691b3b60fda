/*
 * Runs a CullingGroup through whole engine frames and direct Evaluate calls, and compares the
 * events it reports with the expected lists. The fixture supplies a camera at the origin looking
 * along +Z, a group bound to an array of eight spheres, and a handler that records events. A test
 * places spheres with Put, sets how many are in use, then steps a frame or evaluates.
 */
#include "engine/culling/CullingGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

}  // namespace

// Lets gtest print events when a comparison fails. It stands in `engine`, outside the unnamed
// namespace, so that argument-dependent lookup finds it through the event's type.
std::ostream& operator<<(std::ostream& os, const CullingGroupEvent& e) {
  return os << "{" << e.index << " visible " << e.isVisible << " was " << e.wasVisible << " band "
            << e.currentDistance << " was " << e.previousDistance << "}";
}

namespace {

// Moves a sphere in its LateUpdate, as the culling managers re-centre theirs.
class SphereMover : public Behaviour {
 public:
  BoundingSphere* sphere = nullptr;
  Vector3 to;

 private:
  void LateUpdate() override {
    if (sphere) sphere->position = to;
  }
};

class CullingGroupTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = SceneObject::Create("cam")->AddComponent<Camera>();
    // With 90 degrees and an aspect of 1 the view reaches as far to each side as it is deep, so
    // spheres on the axis are well inside it.
    camera->SetFieldOfView(90);
    camera->SetAspect(1);
    group = std::make_unique<CullingGroup>();
    group->SetTargetCamera(camera);
    // Bound to the transform, so distances follow the camera when a test moves it.
    group->SetDistanceReferencePoint(camera->transform());
    group->SetBoundingSpheres(spheres.data(), static_cast<int>(spheres.size()));
    group->SetBoundingDistances({37, 50});
    group->SetStateChangedHandler([this](const CullingGroupEvent& e) { events.push_back(e); });
  }

  // The radius of 2 is small enough that a sphere at z -10 ends at -8, wholly behind a camera at
  // the origin.
  void Put(int index, const Vector3& at) { spheres[static_cast<std::size_t>(index)] = {at, 2.0f}; }

  Camera* camera = nullptr;
  std::array<BoundingSphere, 8> spheres{};
  // Declared after `spheres`, so it is destroyed first and never outlives the array it points to.
  std::unique_ptr<CullingGroup> group;
  std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroupTest, ReportsVisibilityAndBandChangesAfterTheLateUpdate) {
  Put(0, {0, 0, 10});   // in view, band 0
  Put(1, {0, 0, 40});   // in view, band 1
  Put(2, {0, 0, -10});  // behind: invisible, band 0 as it started
  Put(3, {0, 0, 60});   // in view, beyond the last boundary
  group->SetBoundingSphereCount(4);
  frames.Step();
  // Fields are index, visible, was visible, band, previous band. Slot 2 is missing because its
  // result equals the state a slot starts with.
  EXPECT_EQ(events, (std::vector<CullingGroupEvent>{{0, true, false, 0, 0}, {1, true, false, 1, 0}, {3, true, false, 2, 0}}));
  EXPECT_TRUE(group->IsVisible(0));
  EXPECT_FALSE(group->IsVisible(2));
  EXPECT_EQ(group->GetDistance(3), 2);

  events.clear();
  frames.Step();
  EXPECT_TRUE(events.empty());  // nothing changed

  Put(0, {0, 0, -10});
  // Seen from z 30, slots 0 and 2 at z -10 are 40 away: 1600 lies between 1369 and 2500, which is
  // band 1. Slot 2 is thus reported for its band alone, while it stays invisible.
  camera->transform()->SetPosition({0, 0, 30});  // the reference moves with it
  frames.Step();
  // 0 is behind now; 1 is 10 away; 2 is still behind; 3 is 30 away.
  EXPECT_EQ(events, (std::vector<CullingGroupEvent>{{0, false, true, 1, 0}, {1, true, true, 0, 1}, {2, false, false, 1, 0}, {3, true, true, 0, 2}}));
  EXPECT_TRUE(events[0].hasBecomeInvisible());
}

TEST_F(CullingGroupTest, BandsCountTheBoundariesReachedAndTheReferenceCanBeAPoint) {
  group->SetBoundingDistances({32});
  // Replaces the camera transform that SetUp gave as the reference.
  group->SetDistanceReferencePoint(Vector3(0, 0, 0));
  // 31.9 squared is about 1017.6, short of 1024; 32 squared meets it exactly.
  Put(0, {0, 0, 31.9f});
  Put(1, {0, 0, 32});
  group->SetBoundingSphereCount(2);
  group->Evaluate();
  EXPECT_EQ(group->GetDistance(0), 0);
  EXPECT_EQ(group->GetDistance(1), 1);  // at the boundary: the next band
  camera->transform()->SetPosition({0, 0, 100});
  group->Evaluate();
  EXPECT_EQ(group->GetDistance(1), 1);  // the point stays put
}

TEST_F(CullingGroupTest, SeesSpheresMovedInLateUpdateInTheSameFrame) {
  Put(0, {0, 0, -10});
  group->SetBoundingSphereCount(1);
  frames.Step();
  EXPECT_TRUE(events.empty());
  auto* mover = SceneObject::Create("mover")->AddComponent<SphereMover>();
  mover->sphere = &spheres[0];
  mover->to = {0, 0, 10};
  // The sphere moves during LateUpdate and the group evaluates at PostLateUpdate, so one step is
  // enough to see it.
  frames.Step();
  EXPECT_EQ(events, (std::vector<CullingGroupEvent>{{0, true, false, 0, 0}}));
}

TEST_F(CullingGroupTest, SeesTheCameraWhereItsBrainPutItThisFrame) {
  camera->sceneObject()->AddComponent<CameraBrain>();
  auto* rig = SceneObject::Create("rig")->AddComponent<VirtualCamera>();
  // The sphere at z -10 comes into view only if the brain has applied the rig's rotation before
  // the group evaluates in that same step.
  rig->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // looks along -Z
  Put(0, {0, 0, -10});
  group->SetBoundingSphereCount(1);
  frames.Step();
  EXPECT_EQ(events, (std::vector<CullingGroupEvent>{{0, true, false, 0, 0}}));
}

TEST_F(CullingGroupTest, NewSlotsStartFreshAndEvaluateOnRequest) {
  Put(0, {0, 0, 10});
  group->SetBoundingSphereCount(1);
  group->Evaluate();
  ASSERT_EQ(events.size(), 1u);
  // Going down to 0 and back drops the stored state, so the unmoved sphere counts as newly
  // visible.
  group->SetBoundingSphereCount(0);
  group->SetBoundingSphereCount(1);
  EXPECT_FALSE(group->IsVisible(0));
  group->Evaluate();
  EXPECT_EQ(events.size(), 2u);  // reported again: the slot came back into use
  // 45 squared is 2025, between 1369 and 2500: band 1.
  Put(1, {0, 0, 45});
  group->SetBoundingSphereCount(2);
  group->Evaluate(1);  // only the new slot
  EXPECT_EQ(events.back(), (CullingGroupEvent{1, true, false, 1, 0}));
  EXPECT_EQ(events.size(), 3u);
  group->Evaluate(2);  // outside the count: nothing
  EXPECT_EQ(events.size(), 3u);
  group->SetBoundingSphereCount(100);
  EXPECT_EQ(group->boundingSphereCount(), 8);  // no more than the array holds
}

TEST_F(CullingGroupTest, WithoutACameraNothingIsVisible) {
  // Invisible and 10 away in band 0 matches the starting state, so the first step reports nothing.
  group->SetTargetCamera(nullptr);
  Put(0, {0, 0, 10});
  group->SetBoundingSphereCount(1);
  frames.Step();
  EXPECT_TRUE(events.empty());
  group->SetTargetCamera(camera);
  frames.Step();
  EXPECT_EQ(events.size(), 1u);
  // The group then finds no camera, without SetTargetCamera being called, and the sphere turns
  // invisible.
  Object::DestroyImmediate(camera->sceneObject());
  frames.Step();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1].hasBecomeInvisible());
}

TEST_F(CullingGroupTest, DisabledOrDisposedGroupsStayQuiet) {
  Put(0, {0, 0, 10});
  group->SetBoundingSphereCount(1);
  // The flag is checked in EvaluateAll, so it stops the evaluation made each frame; a direct
  // Evaluate does not look at it.
  group->SetEnabled(false);
  frames.Step();
  EXPECT_TRUE(events.empty());
  group->SetEnabled(true);
  group->SetStateChangedHandler([this](const CullingGroupEvent& e) {
    events.push_back(e);
    group->Dispose();  // from inside its own report
  });
  Put(1, {0, 0, 20});
  // Both slots are in view and would give two events. Disposal during the first report ends the
  // loop, which leaves one.
  group->SetBoundingSphereCount(2);
  frames.Step();
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(group->disposed());
  EXPECT_EQ(group->boundingSphereCount(), 0);
  frames.Step();
  EXPECT_EQ(events.size(), 1u);

  // `group` is already disposed, so the reset needs a live group to act on.
  auto other = std::make_unique<CullingGroup>();
  Engine::Reset();
  EXPECT_TRUE(other->disposed());
}

}  // namespace
}  // namespace engine
