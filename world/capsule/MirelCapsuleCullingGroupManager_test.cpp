/*
 * Exercises the culling-group manager against a real engine camera and stepped frames. The fixture
 * creates the camera first and hands it to the manager in SetUp, so a test that needs a manager
 * without a camera must drop that instance itself. The tests cover the verdict given by Add, the
 * switching after a later move, a camera that comes late, and the table of slots. Slots are dense:
 * an object's index is its order of registration until a removal moves the last one.
 */
#include "world/capsule/MirelCapsuleCullingGroupManager.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace {

// A camera at the origin looking along +Z (60 degrees, square).
class CullingGroupManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60);
    camera->SetAspect(1);
    camera->SetFarClipPlane(1000);
    manager = MirelCapsuleCullingGroupManager::Instance();
    manager->SetCamera(camera);
  }
  // The scene objects go first and the singleton's state after them, so the next SetUp asks for
  // its instance with nothing left over.
  void TearDown() override {
    EngineTest::TearDown();
    MirelCapsuleCullingGroupManager::ClearVariablesSingleton();
  }
  engine::SceneObject* At(float x, float y, float z) {
    engine::SceneObject* o = engine::SceneObject::Create("stream");
    o->transform()->SetPosition({x, y, z});
    return o;
  }

  engine::Camera* camera = nullptr;
  MirelCapsuleCullingGroupManager* manager = nullptr;
};

TEST_F(CullingGroupManagerTest, AnObjectIsOnWhenSeenWithin32UnitsFromTheStart) {
  engine::SceneObject* near = At(0, 0, 10);
  engine::SceneObject* behind = At(0, 0, -10);
  // Exactly at the band distance, which still counts as within; the object at 40 is straight ahead
  // and fails on distance alone. No frame is stepped, so the verdict is that of Add.
  engine::SceneObject* edge = At(0, 0, 32);
  engine::SceneObject* far = At(0, 0, 40);
  for (engine::SceneObject* o : {near, behind, edge, far}) ASSERT_TRUE(manager->Add({o, nullptr, false}));
  EXPECT_TRUE(near->activeSelf());
  EXPECT_FALSE(behind->activeSelf());
  EXPECT_TRUE(edge->activeSelf());
  EXPECT_FALSE(far->activeSelf());
  EXPECT_FALSE(manager->Add({nullptr, nullptr, false}));
}

TEST_F(CullingGroupManagerTest, ABandChangeSwitchesTheObjectOffEvenInViewAndTellsItsListener) {
  engine::SceneObject* mover = At(0, 0, 10);
  std::vector<int> bands;
  ASSERT_TRUE(manager->Add({mover, [&](int band) { bands.push_back(band); }, true}));
  frames.Step();
  EXPECT_TRUE(mover->activeSelf());
  mover->transform()->SetPosition({0, 0, 50});  // the sphere follows the target
  frames.Step();
  EXPECT_FALSE(mover->activeSelf());
  // One entry only: adding the object at 10 tells the listener nothing, and the move to 50 crosses
  // the limit of 32 once, into band 1.
  EXPECT_EQ(bands, std::vector<int>{1});
  EXPECT_FLOAT_EQ(manager->sphere(0).position.z, 50);
}

TEST_F(CullingGroupManagerTest, ObjectsAddedBeforeTheCameraAreJudgedAndFollowedOnceItComes) {
  MirelCapsuleCullingGroupManager::ClearVariablesSingleton();
  frames.Step();  // the camera's manager is gone
  manager = MirelCapsuleCullingGroupManager::MakeInstance();
  ASSERT_NE(manager, nullptr);
  engine::SceneObject* behind = At(0, 0, -10);
  ASSERT_TRUE(manager->Add({behind, nullptr, true}));
  EXPECT_TRUE(behind->activeSelf()) << "no camera yet: nothing is judged";
  manager->SetCamera(camera);
  EXPECT_FALSE(behind->activeSelf());
  behind->transform()->SetPosition({0, 0, 10});
  frames.Step();
  frames.Step();
  EXPECT_TRUE(behind->activeSelf()) << "the group counts the earlier object";
}

TEST_F(CullingGroupManagerTest, RemovingMovesTheLastIntoTheGapAndTheGroupHoldsAtMost2048) {
  std::vector<engine::SceneObject*> objects;
  for (int i = 0; i < MirelCapsuleCullingGroupManager::MaxCount; ++i) {
    // Depths run from 0 to 19. The last object, index 2047, stands at 7 and the one in slot 3 at
    // 3, so the position check below can tell a moved sphere from a stale one.
    objects.push_back(At(0, 0, static_cast<float>(i % 20)));
    ASSERT_TRUE(manager->Add({objects.back(), nullptr, false}));
  }
  engine::SceneObject* extra = At(0, 0, 5);
  EXPECT_FALSE(manager->Add({extra, nullptr, false}));
  EXPECT_EQ(manager->count(), MirelCapsuleCullingGroupManager::MaxCount);

  const engine::Vector3 lastAt = objects.back()->transform()->position();
  manager->Remove(objects[3]);
  EXPECT_EQ(manager->count(), MirelCapsuleCullingGroupManager::MaxCount - 1);
  EXPECT_EQ(manager->sphere(3).position, lastAt);
  manager->Remove(objects.back());  // now at slot 3
  // Two removals leave 2046 entries, so this is the object at index 2045, still in its own slot;
  // its removal leaves slot 2045 with radius 0.
  manager->Remove(objects[manager->count() - 1]);  // the last one: only cleared
  EXPECT_EQ(manager->count(), MirelCapsuleCullingGroupManager::MaxCount - 3);
  EXPECT_FLOAT_EQ(manager->sphere(manager->count()).radius, 0);
  manager->Remove(extra);  // never registered
  EXPECT_EQ(manager->count(), MirelCapsuleCullingGroupManager::MaxCount - 3);
}

}  // namespace
