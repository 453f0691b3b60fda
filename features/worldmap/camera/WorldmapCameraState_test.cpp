// The world map camera's placement: zoom and drag clamped per area, the
// pose around a target, over the field and over the world overview.
#include "features/worldmap/camera/WorldmapCameraState.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineTest.h"

namespace {

using Area = MirelAreaType;

// The context's lambdas read area and waiting at each update, so a test changes the case by
// setting a field instead of building a new context.
class CameraStateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = engine::SceneObject::Create("worldmapCamera")->AddComponent<engine::Camera>();
    target = engine::SceneObject::Create("target");
    state.SetCamera(camera);
    WorldmapCameraState::Context context;
    context.areaType = [this] { return area; };
    context.isReqData = [this] { return waiting; };
    context.insideTarget = [this] { return target->transform(); };
    context.outsideTarget = [this] { return target->transform(); };
    state.SetContext(std::move(context));
    dist[1] = dist[3] = 20.0f;
    pitch[1] = pitch[3] = 30.0f;
    // The state keeps pointers to the arrays but copies fieldPosition: a test may still write
    // add[2] afterwards, while a changed fieldPosition would need another call.
    state.SetAttributeValues(fieldPosition, &dist, &pitch, &add);
  }
  engine::Transform& Eye() const { return *camera->sceneObject()->transform(); }

  WorldmapCameraState state;
  WorldmapCameraState::Floats dist{};
  WorldmapCameraState::Floats pitch{};
  WorldmapCameraState::Vectors add{};
  engine::Vector3 fieldPosition{0, 12, -8};
  engine::Camera* camera = nullptr;
  engine::SceneObject* target = nullptr;
  Area area = Area::Tower;
  bool waiting = false;
};

TEST_F(CameraStateTest, AZoomPastTheLimitStopsThereAndAddsUpInTheRatio) {
  state.SetInverseDist(Area::Field, 10.0f);
  EXPECT_FLOAT_EQ(state.InverseDist(Area::Field), 4.8f);
  // The ratio takes the whole delta of 10, not just the 5.2 beyond the limit.
  EXPECT_FLOAT_EQ(state.ZoomInOutOffsetRatio(), 10.0f);
  state.SetInverseDist(Area::Field, -1.0f);
  EXPECT_FLOAT_EQ(state.InverseDist(Area::Field), 3.8f);
  EXPECT_FLOAT_EQ(state.ZoomInOutOffsetRatio(), 0.0f);
  // The world overview has no zoom range.
  state.SetInverseDist(Area::World, 3.0f);
  // Both of its limits are 0, so the 3 is clamped away.
  EXPECT_FLOAT_EQ(state.InverseDist(Area::World), 0.0f);
  state.ClearInverseDist();
  EXPECT_FLOAT_EQ(state.InverseDist(Area::Field), 0.0f);
}

TEST_F(CameraStateTest, ADragIsClampedToTheAreasRange) {
  state.SetCameraMovePosOffset(Area::Tower, 20.0f, 20.0f);
  // Deltas are subtracted: 0 - 20 is clamped to -5 on both axes.
  EXPECT_EQ(state.MovePosOffset(), engine::Vector3(-5, -5, 0));
  state.ClearMovePosition();
  // 0 - (-20) is 20, which stops at the field's upper y limit.
  state.SetCameraMovePosOffset(Area::Field, 0.0f, -20.0f);
  EXPECT_FLOAT_EQ(state.MovePosOffset().y, 1.8f);
  state.ClearMovePosition();
  state.SetCameraMovePosOffset(Area::World, 3.0f, 3.0f);
  EXPECT_EQ(state.MovePosOffset(), engine::Vector3());
}

TEST_F(CameraStateTest, AroundATowerTheCameraLooksAtTheTargetFromItsDistancePitchAndYaw) {
  target->transform()->SetPosition({10, 0, 0});
  state.SetRotation(Area::Tower, 90.0f);
  state.SetInverseDist(Area::Tower, 2.0f);
  state.OnUpdate();
  // The array's 20 plus the zoom of 2 gives 22, swung by pitch 30 and yaw 90 around the target.
  const engine::Vector3 expected =
      engine::Vector3(10, 0, 0) + engine::Quaternion::Euler(30, 90, 0) * engine::Vector3(0, 0, -1) * 22.0f;
  // The squared length is compared, so 1e-6 allows an error of 0.001 units.
  EXPECT_LT((Eye().position() - expected).SqrMagnitude(), 1e-6f);
  const engine::Vector3 toTarget = (engine::Vector3(10, 0, 0) - Eye().position()).Normalized();
  EXPECT_LT((Eye().forward() - toTarget).SqrMagnitude(), 1e-6f);
}

TEST_F(CameraStateTest, WaitingForDataOrNoTargetKeepsTheLastPose) {
  Eye().SetPosition({1, 2, 3});
  waiting = true;
  state.OnUpdate();
  EXPECT_EQ(Eye().position(), engine::Vector3(1, 2, 3));
  waiting = false;
  // This context leaves isReqData unset, which counts as not waiting, so the update gets as far as
  // the null target and stops there.
  WorldmapCameraState::Context none;
  none.areaType = [] { return Area::Union; };
  none.insideTarget = []() -> engine::Transform* { return nullptr; };
  state.SetContext(std::move(none));
  state.OnUpdate();
  EXPECT_EQ(Eye().position(), engine::Vector3(1, 2, 3));
}

TEST_F(CameraStateTest, OverTheFieldACameraOnItsTargetSitsAtTheBasePosition) {
  area = Area::Field;
  add[2] = engine::Vector3(0, 1, 0);
  // Target and camera both stand at (0, 13, -8), so there is no direction to zoom along and the 3
  // changes nothing.
  target->transform()->SetPosition(fieldPosition + add[2]);
  Eye().SetPosition(fieldPosition + add[2]);
  state.SetInverseDist(Area::Field, 3.0f);
  state.OnUpdate();
  EXPECT_EQ(Eye().position(), fieldPosition + add[2]);
}

TEST_F(CameraStateTest, TheWorldOverviewIgnoresZoomAndDrag) {
  area = Area::World;
  // Stores an offset of (-3, -3), as a drag on the tower would; the overview's pose must come out
  // without it.
  state.SetCameraMovePosOffset(Area::Tower, 3.0f, 3.0f);
  state.OnUpdate();
  EXPECT_EQ(Eye().localPosition(), engine::Vector3(0.97f, 9.0f, -12.0f));
  EXPECT_LT((Eye().localEulerAngles() - engine::Vector3(25.7f, 0, 0)).SqrMagnitude(), 1e-4f);
}

}  // namespace
