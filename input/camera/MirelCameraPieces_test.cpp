// The arithmetic pieces of the play camera: touch inertia, the entry blend,
// the preset mode strings, the culling-mask stack and the rig's damping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelAttentionCameraParam.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraCollisionCorrect.h"
#include "input/camera/MirelCameraMoveZoom.h"
#include "engine/physics/BoxCollider.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingWorld.h"
#include "input/camera/MirelCameraStateBlend.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "input/camera/MirelTouchDeceleration.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"

namespace {

// The view-direction record of an attention shot: its own rotation's
// forward, else 25 degrees down on the line from the local player to the
// point; the camera stands back along it by the distance and the zoom
// state's extra units.
TEST(MirelAttentionCameraParamTest, TheCameraStandsBackAlongTheViewDirection) {
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  MirelAttentionCameraParam param;
  param.SetTargetPos({0, 0, 10});
  param.SetCameraDist(4.0f);
  EXPECT_EQ(param.CameraViewDir(), engine::Vector3()) << "no rotation and no local player";
  actors.SetControlActor(1).position = engine::Vector3(0, 0, 0);
  const engine::Vector3 fromPlayer = param.CameraViewDir();
  EXPECT_NEAR(fromPlayer.x, 0.0f, 1e-4f);
  EXPECT_NEAR(fromPlayer.y, -std::sin(25.0f * 3.14159265f / 180.0f), 1e-4f);
  EXPECT_GT(fromPlayer.z, 0.0f);
  param.SetCameraRot({0, 90, 0});
  EXPECT_TRUE(param.IsSetTargetRot());
  struct Case {
    int zoomPosState;
    float x;
  };
  for (const Case& c : {Case{0, -4.0f}, Case{1, -5.0f}, Case{2, -6.0f}, Case{3, -4.0f}}) {
    SCOPED_TRACE(c.zoomPosState);
    const engine::Vector3 at = param.GetCalculatePos(c.zoomPosState);
    EXPECT_NEAR(at.x, c.x, 1e-4f);
    EXPECT_NEAR(at.z, 10.0f, 1e-4f);
  }
  param.FocusTypeFlag = TYPE_FOCUS_CAMERA_FLAG::WAIT;
  param.Clear();
  EXPECT_FALSE(param.IsSetTargetRot());
  EXPECT_EQ(param.CameraDist(), 0.0f);
  EXPECT_EQ(param.TargetPos(), engine::Vector3());
  EXPECT_EQ(param.FocusTypeFlag, TYPE_FOCUS_CAMERA_FLAG::WAIT) << "the typed fields stay";
}

TEST(MirelTouchDecelerationTest, ValuesComeBackModulo360WithTheirSign) {
  struct Case {
    float value, expected;
  } cases[] = {{370, 10}, {-370, -10}, {45, 45}, {720, 0}, {-10, -10}};
  for (const Case& c : cases) {
    MirelTouchDeceleration filter;
    EXPECT_FLOAT_EQ(filter.ManualLateUpdate(c.value, 1.0f / 30.0f), c.expected) << c.value;
  }
}

TEST(MirelTouchDecelerationTest, AReleasedDragCoastsAndStopsBelowOneDegreePerSecond) {
  MirelTouchDeceleration filter(2e-5f, 9999.0f, 150.0f);
  const float dt = 1.0f / 30.0f;
  filter.SetIsTouching(true);
  float yaw = 0.0f;
  for (int i = 0; i < 5; ++i) yaw = filter.ManualLateUpdate(yaw + 10.0f, dt);  // 300 degrees a second
  EXPECT_FLOAT_EQ(filter.Velocity(), 150.0f);  // capped
  filter.SetIsTouching(false);
  const float released = yaw;
  int frames = 0;
  while (filter.Velocity() != 0.0f && frames < 100) {
    yaw = filter.ManualLateUpdate(yaw, dt);
    ++frames;
  }
  EXPECT_LE(frames * dt, 0.5f);
  EXPECT_GT(yaw, released);  // it coasted on
  const float stopped = yaw;
  EXPECT_FLOAT_EQ(filter.ManualLateUpdate(yaw, dt), stopped);
}

TEST(MirelCameraStateBlendTest, ZoomInPushesHalfAUnitOntoTheTargetInOneOverSpeedSeconds) {
  MirelCameraStateBlend blend(2.0f);
  blend.SetTargetZoomInMode();
  const engine::Vector3 target(0, 2, -5);
  const engine::Quaternion rot = engine::Quaternion::Identity();
  engine::Vector3 p;
  engine::Quaternion r;
  EXPECT_FALSE(blend.Update(target, rot, 0.1f, p, r));
  EXPECT_NEAR(p.z, -5.5f + 0.5f * 0.2f, 1e-4f);
  int steps = 1;
  while (!blend.Update(target, rot, 0.1f, p, r)) ++steps;
  EXPECT_EQ(steps + 1, 5);  // 0.5 s
  EXPECT_NEAR(p.z, -5.0f, 1e-5f);
}

TEST(MirelCameraStateBlendTest, ALerpStartsAtTwoToTheMinusTenAndASpeedOfZeroStillEnds) {
  MirelCameraStateBlend blend(1.0f);
  blend.SetLerpMode({0, 0, 0}, {1024, 0, 0}, engine::Quaternion::Identity(), engine::Quaternion::Identity(), "");
  engine::Vector3 p;
  engine::Quaternion r;
  blend.Update({}, engine::Quaternion::Identity(), 0.0f, p, r);
  EXPECT_NEAR(p.x, 1.0f, 1e-3f);

  MirelCameraStateBlend stuck(0.0f);
  stuck.SetTargetZoomInMode();
  bool finished = false;
  for (int i = 0; i < 4000 && !finished; ++i) finished = stuck.Update({}, engine::Quaternion::Identity(), 1.0f / 30.0f, p, r);
  EXPECT_TRUE(finished);
}

TEST(MirelCameraMoveZoomTest, AMovingActorEasesTheOffsetBehindTheCameraAndBackWhenItStands) {
  engine::Engine::Reset();
  engine::testing::FrameDriver frames(0.1);
  MirelCameraMoveZoom zoom;
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);  // looking along +x
  frames.Step();
  zoom.Update({}, turned, false);
  EXPECT_FALSE(zoom.IsZoomMode());
  EXPECT_EQ(zoom.ToZoomPosition(), engine::Vector3());
  zoom.Update({}, turned, true);
  EXPECT_TRUE(zoom.IsZoomMode());
  EXPECT_NEAR(zoom.ToZoomPosition().x, -5.0f * 0.15f, 1e-4f);
  zoom.Update({}, turned, false);
  EXPECT_NEAR(zoom.ToZoomPosition().x, -5.0f * 0.15f * 0.85f, 1e-4f);
  zoom.Reset();
  EXPECT_EQ(zoom.ToZoomPosition(), engine::Vector3());
  engine::Engine::Reset();
}

TEST(CameraModeTest, PresetModeStringsMatchExactly) {
  struct Case {
    const char* text;
    int mode;
  } cases[] = {{"normal", CameraMode::NORMAL},         {"null", CameraMode::NORMAL},
               {"watching", CameraMode::AUTO},         {"boss", CameraMode::BIG_BOSS},
               {"follow_boss", CameraMode::LOOKAT_FIX}, {"instant_maze0", CameraMode::INSTANT_MAZE},
               {"Normal", CameraMode::NORMAL},         {"instant_maze", CameraMode::NORMAL},
               {"worldmap", CameraMode::WORLDMAP},     {"", CameraMode::NORMAL}};
  for (const Case& c : cases) EXPECT_EQ(CameraMode::FromPresetMode(c.text), c.mode) << c.text;
}

class CameraObjects : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }
  engine::testing::FrameDriver frames_;
};

TEST_F(CameraObjects, NestedLayerChangesRevertInReverseAndAClearOnAnEmptyMaskStillPairs) {
  engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
  engine::Camera* main = object->AddComponent<engine::Camera>();
  MirelCamera* camera = object->AddComponent<MirelCamera>();
  camera->Setup(main, nullptr, nullptr);
  const unsigned all = main->cullingMask();
  camera->SetCameraLayer({"Default", "NoSuchLayer"});
  const unsigned onlyDefault = 1u << static_cast<unsigned>(engine::Layers::NameToLayer("Default"));
  EXPECT_EQ(main->cullingMask(), onlyDefault);
  camera->SetClearCameraLayer();
  EXPECT_TRUE(camera->IsCullingZeroMask());
  camera->SetClearCameraLayer();  // already empty: still pushed, so the pairs hold
  camera->RevertCameraLayer();
  EXPECT_TRUE(camera->IsCullingZeroMask());
  camera->RevertCameraLayer();
  EXPECT_EQ(main->cullingMask(), onlyDefault);
  camera->RevertCameraLayer();
  EXPECT_EQ(main->cullingMask(), all);
  camera->RevertCameraLayer();  // nothing left: nothing changes
  EXPECT_EQ(main->cullingMask(), all);
  for (int i = 0; i < 40; ++i) camera->SetClearCameraLayer();
  EXPECT_EQ(camera->RevertLayerDepth(), MirelCamera::kMaxRevertLayers);
}

// The main camera's transform is fetched once and kept; a new main camera
// fetches again. The live virtual camera is the brain's, none before the
// brain has picked one or without a brain.
TEST_F(CameraObjects, TheMainCameraTransformIsCachedAndTheLiveRigComesFromTheBrain) {
  engine::SceneObject* holder = engine::SceneObject::Create("Game Camera");
  MirelCamera* camera = holder->AddComponent<MirelCamera>();
  EXPECT_EQ(camera->CachedMainCamTransform(), nullptr);  // no main camera yet
  EXPECT_EQ(camera->CurActiveVirtualCamera(), nullptr);

  engine::SceneObject* mainObject = engine::SceneObject::Create("Main Camera");
  engine::Camera* main = mainObject->AddComponent<engine::Camera>();
  engine::CameraBrain* brain = mainObject->AddComponent<engine::CameraBrain>();
  brain->SetUpdateMethod(engine::CameraBrain::UpdateMethod::Manual);
  camera->Setup(main, nullptr, nullptr);
  EXPECT_EQ(camera->CachedMainCamTransform(), main->transform());
  EXPECT_EQ(camera->CameraTransform(), main->transform());
  frames_.Step();  // the game camera starts and finds the brain
  EXPECT_EQ(camera->CurActiveVirtualCamera(), nullptr);  // nothing picked yet

  engine::VirtualCamera* rig = engine::SceneObject::Create("Rig")->AddComponent<engine::VirtualCamera>();
  brain->ManualUpdate();
  EXPECT_EQ(camera->CurActiveVirtualCamera(), rig);

  engine::SceneObject* otherObject = engine::SceneObject::Create("Other Camera");
  engine::Camera* other = otherObject->AddComponent<engine::Camera>();
  camera->Setup(other, nullptr, nullptr);
  EXPECT_EQ(camera->CachedMainCamTransform(), other->transform());
}

// A play state that places the main camera itself leaves the view to a cut
// scene's live virtual camera in the late pass; with none live the camera
// stays where the state put it.
TEST_F(CameraObjects, TheLatePassLetsALiveCutSceneCameraTakeTheViewAlsoInNormalMode) {
  engine::SceneObject* mainObject = engine::SceneObject::Create("Main Camera");
  engine::Camera* main = mainObject->AddComponent<engine::Camera>();
  engine::CameraBrain* brain = mainObject->AddComponent<engine::CameraBrain>();
  brain->SetUpdateMethod(engine::CameraBrain::UpdateMethod::Manual);
  MirelCamera* camera = engine::SceneObject::Create("Game Camera")->AddComponent<MirelCamera>();
  camera->Setup(main, nullptr, MirelMainVirtualCamera::Create(nullptr));
  camera->SetMode(MirelCamera::NORMAL_CAMERA);
  frames_.Step();
  camera->SetPosition({1, 2, 3}, 0, true);
  camera->ManualLateUpdate();
  EXPECT_EQ(main->transform()->position(), engine::Vector3(1, 2, 3));
  engine::SceneObject* shot = engine::SceneObject::Create("VirtualCamera");
  shot->AddComponent<engine::VirtualCamera>()->SetPriority(100);
  shot->transform()->SetPosition({5, 2, -3});
  camera->ManualLateUpdate();
  EXPECT_EQ(main->transform()->position(), engine::Vector3(5, 2, -3));
}

// The camera states move the game camera with the transform calls the
// actors use. A set position is the default status's and lands at once
// whatever is asked; an added one keeps its status and immediacy, a
// deferred one landing in the late update; a position whose x is not a
// number changes nothing. Virtual mode moves the rig's follow target,
// normal mode the main camera, and the other one stays where it was.
class GameCameraTransform : public CameraObjects {
 protected:
  void SetUp() override {
    CameraObjects::SetUp();
    Build(MirelCamera::VIRTUAL_CAMERA);
  }
  // A fresh scene: the game camera on "Main Camera" with the rig, in `mode`.
  void Build(int mode) {
    engine::Engine::Reset();
    engine::SceneObject* mainObject = engine::SceneObject::Create("Main Camera");
    main = mainObject->AddComponent<engine::Camera>();
    rig = MirelMainVirtualCamera::Create(nullptr);
    camera = mainObject->AddComponent<MirelCamera>();
    camera->Setup(main, nullptr, rig);
    camera->SetMode(mode);
  }
  engine::Transform* Moved(int mode) const {
    return mode == MirelCamera::VIRTUAL_CAMERA ? rig->TargetTransform() : main->transform();
  }
  engine::Transform* Untouched(int mode) const {
    return mode == MirelCamera::VIRTUAL_CAMERA ? main->transform() : rig->TargetTransform();
  }

  engine::Camera* main = nullptr;
  MirelMainVirtualCamera* rig = nullptr;
  MirelCamera* camera = nullptr;
};

TEST_F(GameCameraTransform, PositionsLandByStatusAndImmediacyOnWhatTheModeMoves) {
  enum class Op { Set, Add };
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    Op op;
    engine::Vector3 value;
    int status;
    bool applyImmediate;
    engine::Vector3 beforeLate;  // where the moved transform stands at once
    engine::Vector3 stored;      // the stored position, also after the late update
    int slot;                    // a status slot and what it remembers
    engine::Vector3 slotValue;
  };
  const engine::Vector3 start(1, 1, 1);
  const Case cases[] = {
      {"set at once", Op::Set, {5, 0, 0}, 0, true, {5, 0, 0}, {5, 0, 0}, 0, {5, 0, 0}},
      {"set deferred of another status", Op::Set, {5, 0, 0}, 3, false, {5, 0, 0}, {5, 0, 0}, 3, {0, 0, 0}},
      {"set with x not a number", Op::Set, {nan, 4, 4}, 0, true, start, start, 0, start},
      {"add at once", Op::Add, {2, 0, 0}, 0, true, {3, 1, 1}, {3, 1, 1}, 0, {3, 1, 1}},
      {"add deferred", Op::Add, {2, 0, 0}, 0, false, start, {3, 1, 1}, 0, {3, 1, 1}},
      {"add deferred of another status", Op::Add, {0, 2, 0}, 5, false, start, {1, 3, 1}, 5, {0, 2, 0}},
      {"add with x not a number", Op::Add, {nan, 2, 0}, 0, true, start, start, 0, start},
  };
  for (const int mode : {MirelCamera::VIRTUAL_CAMERA, MirelCamera::NORMAL_CAMERA}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode == MirelCamera::VIRTUAL_CAMERA ? " (virtual)" : " (normal)"));
      Build(mode);
      Untouched(mode)->SetPosition({-9, -9, -9});
      camera->SetPosition(start, 0, true);
      ASSERT_EQ(Moved(mode)->position(), start);

      if (c.op == Op::Set) {
        camera->SetPosition(c.value, c.status, c.applyImmediate);
      } else {
        camera->AddPosition(c.value, c.status, c.applyImmediate);
      }
      EXPECT_EQ(Moved(mode)->position(), c.beforeLate);
      camera->ManualLateUpdate();
      EXPECT_EQ(Moved(mode)->position(), c.stored);
      EXPECT_EQ(camera->MirelTransform::GetCurPosition(), c.stored);
      EXPECT_EQ(camera->GetStatusPosition(c.slot), c.slotValue);
      EXPECT_EQ(Untouched(mode)->position(), engine::Vector3(-9, -9, -9));
      // The camera's own position is the rendered one, the main camera's.
      EXPECT_EQ(camera->GetCurPosition(), main->transform()->position());
    }
  }
}

// Rotations are written at once, whatever immediacy is asked: to the rig in
// virtual mode, to the main camera in normal mode; a timed turn runs in the
// late update.
TEST_F(GameCameraTransform, RotationsTurnWhatTheModeTurnsAndTimedTurnsRunInTheLateUpdate) {
  const engine::Quaternion quarter = engine::Quaternion::Euler(0, 90, 0);
  const engine::Quaternion down = engine::Quaternion::Euler(30, 0, 0);
  for (const int mode : {MirelCamera::VIRTUAL_CAMERA, MirelCamera::NORMAL_CAMERA}) {
    SCOPED_TRACE(mode == MirelCamera::VIRTUAL_CAMERA ? "virtual" : "normal");
    Build(mode);
    engine::Transform* turned = mode == MirelCamera::VIRTUAL_CAMERA ? rig->transform() : main->transform();
    engine::Transform* other = mode == MirelCamera::VIRTUAL_CAMERA ? main->transform() : rig->transform();
    other->SetRotation(engine::Quaternion::Identity());
    camera->SetRotation(quarter, false);
    EXPECT_EQ(turned->rotation(), quarter);
    EXPECT_EQ(camera->Rotation(), quarter);
    camera->SetRotationValues(down, 0.0f, 1.0f, MirelTransform::ApplyType::TIME);
    EXPECT_EQ(turned->rotation(), quarter);
    camera->ManualLateUpdate();
    EXPECT_EQ(turned->rotation(), down);
    EXPECT_EQ(camera->RotationType(), MirelTransform::ApplyType::IMMEDIATELY);
    EXPECT_EQ(other->rotation(), engine::Quaternion::Identity());
  }
}

// The rig's follow target can go before the game camera (scene unload);
// the camera then keeps its stored position and writes nowhere.
TEST_F(GameCameraTransform, AGoneFollowTargetIsNoLongerWritten) {
  camera->SetPosition({1, 2, 3}, 0, true);
  engine::Object::DestroyImmediate(rig->TargetTransform()->sceneObject());
  camera->SetPosition({4, 5, 6}, 0, true);
  camera->AddPosition({1, 0, 0}, 0, false);
  camera->ManualLateUpdate();
  EXPECT_EQ(camera->MirelTransform::GetCurPosition(), engine::Vector3(5, 5, 6));
  EXPECT_EQ(main->transform()->position(), engine::Vector3());
}

// A camera set up on an object that wakes later keeps moving what its
// mode moves, not the object it sits on.
TEST_F(CameraObjects, ACameraSetUpBeforeItWakesMovesTheRigsFollowTarget) {
  engine::SceneObject* mainObject = engine::SceneObject::Create("Main Camera");
  engine::Camera* main = mainObject->AddComponent<engine::Camera>();
  MirelMainVirtualCamera* rig = MirelMainVirtualCamera::Create(nullptr);
  engine::SceneObject* holder = engine::SceneObject::Create("Game Camera");
  holder->SetActive(false);
  MirelCamera* camera = holder->AddComponent<MirelCamera>();
  camera->Setup(main, nullptr, rig);
  holder->SetActive(true);
  camera->SetPosition({4, 5, 6}, 0, true);
  EXPECT_EQ(rig->TargetTransform()->position(), engine::Vector3(4, 5, 6));
  EXPECT_EQ(holder->transform()->position(), engine::Vector3());
}

// A changed screen size gives both cameras its aspect at the next update;
// the lens values reach every camera that carries them.
TEST_F(CameraObjects, TheAspectFollowsTheScreenAndTheLensReachesEveryCamera) {
  engine::Camera* main = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::Camera* fx = engine::SceneObject::Create("Fx Camera")->AddComponent<engine::Camera>();
  MirelMainVirtualCamera* rig = MirelMainVirtualCamera::Create(nullptr);
  MirelCamera* camera = engine::SceneObject::Create("Game Camera")->AddComponent<MirelCamera>();
  camera->Setup(main, fx, rig);
  engine::Screen::SetResolution(1920, 1080);
  camera->ManualUpdate();
  EXPECT_FLOAT_EQ(main->aspect(), 1920.0f / 1080.0f);
  EXPECT_FLOAT_EQ(fx->aspect(), 1920.0f / 1080.0f);
  engine::Screen::SetResolution(1080, 1920);  // the device turned
  camera->ManualUpdate();
  EXPECT_FLOAT_EQ(main->aspect(), 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(fx->aspect(), 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);

  camera->SetFieldOfView(42.0f);
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(900.0f);
  EXPECT_FLOAT_EQ(main->fieldOfView(), 42.0f);
  EXPECT_FLOAT_EQ(fx->fieldOfView(), 42.0f);
  ASSERT_NE(rig->VirtualCamera(), nullptr);
  EXPECT_FLOAT_EQ(rig->VirtualCamera()->lens().fieldOfView, 42.0f);
  EXPECT_FLOAT_EQ(rig->VirtualCamera()->lens().nearClipPlane, 0.5f);
  EXPECT_FLOAT_EQ(rig->VirtualCamera()->lens().farClipPlane, 900.0f);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.5f);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 900.0f);
  EXPECT_FLOAT_EQ(fx->nearClipPlane(), 0.3f) << "the effect camera keeps its own planes";
}

TEST_F(CameraObjects, TheJumpDampingEasesBackToNormalAndSnaps) {
  MirelMainVirtualCamera* rig = MirelMainVirtualCamera::Create(nullptr);
  engine::VirtualCamera* v = rig->VirtualCamera();
  rig->SetMode(MirelMainVirtualCamera::Mode::Jump, false);
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(1, 1, 2));
  rig->SetPrevMode(true);
  EXPECT_TRUE(rig->IsMode(MirelMainVirtualCamera::Mode::Normal));
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(1, 1, 2));  // eased, not at once
  frames_.Step();
  EXPECT_GT(v->bodyDamping().z, 0.0f);
  EXPECT_LT(v->bodyDamping().z, 2.0f);
  frames_.Step(60);
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(0, 0, 0));
  // NPC keeps the values in force; the previous mode is the one before.
  rig->SetMode(MirelMainVirtualCamera::Mode::Jump, false);
  rig->SetMode(MirelMainVirtualCamera::Mode::NPC, false);
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(1, 1, 2));
  rig->SetPrevMode(false);
  EXPECT_TRUE(rig->IsMode(MirelMainVirtualCamera::Mode::Jump));
}

TEST_F(CameraObjects, APlainDampingSetStopsARunningEaseAndALongFrameEasesInOne) {
  MirelMainVirtualCamera* rig = MirelMainVirtualCamera::Create(nullptr);
  engine::VirtualCamera* v = rig->VirtualCamera();
  rig->SetMode(MirelMainVirtualCamera::Mode::Jump, false);
  rig->SetAttributeValues({}, {}, {}, true);
  frames_.Step();
  rig->SetAttributeValues({3, 3, 3}, {}, {}, false);
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(3, 3, 3));
  frames_.Step(5);
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(3, 3, 3)) << "the ease was cancelled";
  frames_.SetFrameDelta(0.1);
  rig->SetAttributeValues({1, 1, 1}, {}, {}, true);
  frames_.Step();
  EXPECT_EQ(v->bodyDamping(), engine::Vector3(1, 1, 1));
}

// The ground lift of a follow camera over a floor whose top is at height 0,
// the player's centre at (0, 1, 0).
class GroundLift : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Layers::SetLayerName(9, "WalkableGround");
    engine::SceneObject* floor = engine::SceneObject::Create("floor");
    floor->SetLayer(9);
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
    actors.SetControlActor(1).position = engine::Vector3(0, 1, 0);
    actors.validationCapsule = true;
  }
  void TearDown() override { engine::Engine::Reset(); }
  // Frames of the lift at a camera standing at `height` above the floor.
  void Lift(float height, bool dragZoom, int frames) {
    for (int i = 0; i < frames; ++i) correct.UpdateFixHeight({0, height, -5}, dragZoom, 1.0f / 30.0f);
  }
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  MirelCameraCollisionCorrect correct;
};

TEST_F(GroundLift, GroundWithinReachLiftsTheCameraOneUnitAboveItAndFurtherGroundLetsItEaseBack) {
  Lift(0.5f, false, 10);
  EXPECT_TRUE(correct.IsCollisionBottom());
  EXPECT_NEAR(0.5f + correct.HeightFix(), 1.0f, 1e-3f);
  Lift(3.0f, false, 10);
  EXPECT_FALSE(correct.IsCollisionBottom()) << "3 units down is out of reach";
  EXPECT_NEAR(correct.HeightFix(), 0.0f, 1e-3f);
}

TEST_F(GroundLift, InDragZoomTheGroundIsSoughtFiveUnitsDownAndAMissKeepsTheLift) {
  Lift(3.0f, true, 10);
  EXPECT_TRUE(correct.IsCollisionBottom());
  EXPECT_NEAR(correct.HeightFix(), -2.0f, 1e-3f) << "held one unit above the ground it found";
  Lift(8.0f, true, 3);
  EXPECT_TRUE(correct.IsCollisionBottom());
  EXPECT_NEAR(correct.HeightFix(), -2.0f, 1e-3f);
}

TEST_F(GroundLift, OnTheGroundTheCameraTurnsToTheCentreAndOffItTheTurnEasesOut) {
  const engine::Vector3 at(0, 0.5f, -5);
  const engine::Quaternion level = engine::Quaternion::Identity();
  for (int i = 0; i < 10; ++i) {
    correct.UpdateFixHeight(at, false, 1.0f / 30.0f);
    correct.UpdateFixHeightPitch(at, level, 1.0f / 30.0f);
  }
  const engine::Vector3 view = (level * correct.HeightFixPitch()) * engine::Vector3::Forward();
  const engine::Vector3 toCentre = (engine::Vector3(0, 1, 0) - at).Normalized();
  EXPECT_GT(engine::Vector3::Dot(view, toCentre), 0.999f);
  const engine::Vector3 high(0, 4, -5);
  correct.UpdateFixHeight(high, false, 1.0f / 30.0f);
  correct.UpdateFixHeightPitch(high, level, 1.0f / 30.0f);
  const float eased = engine::Quaternion::Angle(correct.HeightFixPitch(), level);
  EXPECT_GT(eased, 0.0f) << "eases out at rate 15, not at once";
  for (int i = 0; i < 90; ++i) correct.UpdateFixHeightPitch(high, level, 1.0f / 30.0f);
  EXPECT_LT(engine::Quaternion::Angle(correct.HeightFixPitch(), level), 0.01f);
}

}  // namespace
