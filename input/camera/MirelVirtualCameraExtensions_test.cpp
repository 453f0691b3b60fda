// The extensions of virtual cameras: the lens and starting pose a camera
// takes from the play camera, and the camera-space offset that follows the
// creation screen's zoom.
#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/testing/TestLobbyMain.h"
#include "core/UIModelController_New.h"
#include "core/create/UICreateActorPanel.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "input/camera/MirelVirtualCameraCameraExtension.h"
#include "input/camera/MirelVirtualCameraCameraOffset.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingHud.h"
#include "util/MirelLocation.h"

namespace {

using Extension = MirelVirtualCameraCameraExtension;

// Builds a game camera with its rig and manager, and puts recording services behind the faces the
// cameras call. Each test adds its own virtual camera and triggers the extension by hand.
class VirtualCameraExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before anything is created, so that objects of an earlier test do not take part in
    // this one.
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    engine::Screen::SetResolution(1280, 720);
    actors.SetControlActor(1).position = engine::Vector3(10, 0, 5);
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    main = object->AddComponent<engine::Camera>();
    camera = object->AddComponent<MirelCamera>();
    rig = MirelMainVirtualCamera::Create(nullptr);
    // The rig has to be attached to the camera, and the camera to the manager below, for the
    // extension to reach the main virtual camera; a gap in that chain would make it skip its work.
    camera->Setup(main, nullptr, rig);
    // Differs from the 35 that the lens test passes as a camera's own value, so the result shows
    // which source was used.
    rig->VirtualCamera()->lens().fieldOfView = 48.0f;
    manager = engine::SceneObject::Create("MirelPlayScene")->AddComponent<MirelCameraManager>();
    manager->SetGameCamera(camera);
    frames.Step();
    // The key under which the area camera test registers its attention points; the extension looks
    // them up by this GUID.
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("cap1");
  }
  void TearDown() override {
    // The packet context is reached through a global accessor, so the GUID set for this test is
    // taken back by hand.
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
    // Cleared before the engine is reset, so that the global does not go on pointing at a lobby
    // object of the finished test.
    MirelHelper::lobbyMain = nullptr;
    engine::Engine::Reset();
  }

  // A cut-scene camera carrying the extension (inactive until `Activate`).
  engine::VirtualCamera* CutSceneCamera(Extension::CameraPositionType type, bool applyFov, float fov) {
    engine::SceneObject* object = engine::SceneObject::Create("vcam");
    // Must precede adding the components: OnEnable reads isApplyFov and _fov, so it may run only
    // after the fields below are filled. Tests activate the object themselves.
    object->SetActive(false);
    auto* vcam = object->AddComponent<engine::VirtualCamera>();
    auto* extension = object->AddComponent<Extension>();
    extension->_positionType = type;
    extension->isApplyFov = applyFov;
    extension->_fov = fov;
    return vcam;
  }

  // Each recorder is declared ahead of the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and does not outlive its recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The cameras ask whether a cut scene plays, and tell the HUD.
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  engine::testing::FrameDriver frames;
  // Filled by SetUp and not deleted here: the components belong to their scene objects, so these
  // pointers must not be used after the engine reset.
  engine::Camera* main = nullptr;
  MirelCamera* camera = nullptr;
  MirelMainVirtualCamera* rig = nullptr;
  MirelCameraManager* manager = nullptr;
};

// Both cameras are given 35 and differ only in applyFov, so the second result, 48, can only come
// from the rig. Activation is what runs OnEnable, hence the check straight after it.
TEST_F(VirtualCameraExtensionsTest, AnEnabledCameraTakesItsOwnFieldOfViewOrTheMainVirtualCamerasOne) {
  engine::VirtualCamera* own = CutSceneCamera(Extension::CameraPositionType::DEFAULT, true, 35.0f);
  own->sceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(own->lens().fieldOfView, 35.0f);
  engine::VirtualCamera* follows = CutSceneCamera(Extension::CameraPositionType::DEFAULT, false, 35.0f);
  follows->sceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(follows->lens().fieldOfView, 48.0f);

  // Without the camera manager nothing changes.
  engine::Object::DestroyImmediate(manager->sceneObject());
  engine::VirtualCamera* alone = CutSceneCamera(Extension::CameraPositionType::DEFAULT, true, 35.0f);
  alone->sceneObject()->SetActive(true);
  // applyFov is true and 35 was given, yet the default lens is expected, because OnEnable returns
  // at its manager check before it looks at isApplyFov.
  EXPECT_FLOAT_EQ(alone->lens().fieldOfView, engine::VirtualCamera::Lens{}.fieldOfView);
}

TEST_F(VirtualCameraExtensionsTest, AnAreaCameraStartsAtTheNearestAttentionPointThatHoldsThePlayer) {
  // The player stands at (10, 0, 5); the far point holds only 5 around it.
  MirelAttentionPoint far{"far", 4, {30, 0, 5}, 0.0f, {0, 3, 0}, {0, 0, 0}, 5.0f};
  // Its rot of 15 is added to the yaw of 30 in cam_rot, which gives the 45 in `wanted` below.
  MirelAttentionPoint near{"near", 4, {12, 0, 5}, 15.0f, {0, 4, -6}, {20, 30, 0}, 50.0f};
  // Has the player's own coordinates and a wide range, which leaves its a_type of 1 as the reason
  // to pass it over.
  MirelAttentionPoint otherType{"spawn", 1, {10, 0, 5}, 0.0f, {0, 1, 0}, {0, 0, 0}, 50.0f};
  world.attentionPoints["cap1"] = {far, near, otherType};
  engine::VirtualCamera* vcam = CutSceneCamera(Extension::CameraPositionType::AREA_CAMERA, false, 0.0f);
  engine::SceneObject* lookTarget = engine::SceneObject::Create("look");
  // A target is set first so that the null check further down shows it was cleared and had not
  // merely been absent.
  vcam->SetLookAt(lookTarget->transform());
  vcam->sceneObject()->SetActive(true);
  // The previous camera can be null here, since the extension ignores that argument.
  vcam->OnTransitionFromCamera(nullptr, engine::Vector3::Up(), 0.0f);
  const engine::Vector3 expected =
      MirelLocation::Get(near.pos, MirelLocation::CoordType::Server, "").clientCoord + near.cam_pos;
  EXPECT_EQ(vcam->transform()->position(), expected);
  // Compares the directions the rotations produce, since a quaternion and its negative describe
  // the same rotation and would differ component by component.
  const engine::Vector3 forward = vcam->transform()->rotation() * engine::Vector3(0, 0, 1);
  const engine::Vector3 wanted = engine::Quaternion::Euler(20, 45, 0) * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, wanted.x, 1e-4f);
  EXPECT_NEAR(forward.y, wanted.y, 1e-4f);
  EXPECT_EQ(vcam->lookAt(), nullptr);

  // No area camera holds the player: the camera stays where it is.
  world.attentionPoints["cap1"] = {far};
  // A position no attention point would produce, so any unwanted placing shows. With `far` alone
  // the outcome rests on detectRange; in the first half `near` would have beaten it on distance
  // anyway.
  vcam->transform()->SetPosition(engine::Vector3(7, 7, 7));
  vcam->OnTransitionFromCamera(nullptr, engine::Vector3::Up(), 0.0f);
  EXPECT_EQ(vcam->transform()->position(), engine::Vector3(7, 7, 7));
}

// No timeline with an active camera is set up, so StartingPose falls through to the branch that
// reads the game camera.
TEST_F(VirtualCameraExtensionsTest, AnActivedCameraWithoutACutSceneCameraStartsAtTheGameCamera) {
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
  camera->transform()->SetPosition(engine::Vector3(4, 5, 6));
  engine::VirtualCamera* vcam = CutSceneCamera(Extension::CameraPositionType::ACTIVED_CAMERA, false, 0.0f);
  vcam->sceneObject()->SetActive(true);
  // Stored and drawn rotations apart: the cut scene starts at the stored one.
  camera->SetRotation(engine::Quaternion::Euler(0, 30, 0), false);
  // Changes the transform only; the stored rotation of 30 degrees set above must survive this for
  // the test to tell the two apart.
  camera->transform()->SetRotation(engine::Quaternion::Euler(0, 80, 0));
  vcam->OnTransitionFromCamera(nullptr, engine::Vector3::Up(), 0.0f);
  EXPECT_EQ(vcam->transform()->position(), camera->GetCurPosition());
  const engine::Vector3 forward = vcam->transform()->rotation() * engine::Vector3(0, 0, 1);
  const engine::Vector3 stored = engine::Quaternion::Euler(0, 30, 0) * engine::Vector3(0, 0, 1);
  // For a yaw of 30 degrees forward.x is 0.5; the drawn 80 degrees would give about 0.98 and fail
  // clearly.
  EXPECT_NEAR(forward.x, stored.x, 1e-4f);
  EXPECT_NEAR(forward.z, stored.z, 1e-4f);

  // A DEFAULT camera is not placed.
  engine::VirtualCamera* plain = CutSceneCamera(Extension::CameraPositionType::DEFAULT, false, 0.0f);
  plain->sceneObject()->SetActive(true);
  // Set after activation and before the transition, so the check below covers the transition
  // alone.
  plain->transform()->SetPosition(engine::Vector3(1, 1, 1));
  plain->OnTransitionFromCamera(nullptr, engine::Vector3::Up(), 0.0f);
  EXPECT_EQ(plain->transform()->position(), engine::Vector3(1, 1, 1));
}

// Calls the stage callback directly on a hand-made state, without running the camera pipeline. No
// lobby is set, so m_Offset keeps the value given here.
TEST_F(VirtualCameraExtensionsTest, TheOffsetMovesTheCameraInItsOwnSpaceAfterItsStage) {
  engine::SceneObject* object = engine::SceneObject::Create("offset");
  auto* vcam = object->AddComponent<engine::VirtualCamera>();
  auto* offset = object->AddComponent<MirelVirtualCameraCameraOffset>();
  offset->m_Offset = engine::Vector3(1, 0, 0);
  engine::CameraState state;
  state.rawOrientation = engine::Quaternion::Euler(0, 90, 0);  // facing +x: its right is -z
  state.referenceLookAt = engine::Vector3(10, 0, 0);
  state.hasLookAt = true;
  // m_ApplyAfter is still its default, Aim, so a call for Body has to leave the state alone.
  offset->PostPipelineStageCallback(*vcam, engine::VirtualCameraExtension::Stage::Body, state, 0.0f);
  EXPECT_EQ(state.positionCorrection, engine::Vector3());  // not its stage
  offset->PostPipelineStageCallback(*vcam, engine::VirtualCameraExtension::Stage::Aim, state, 0.0f);
  // The yaw of 90 degrees turns the camera's right, (1, 0, 0), into (0, 0, -1) in the world.
  EXPECT_EQ(state.positionCorrection, engine::Vector3(0, 0, -1));
  // Composition is not kept by default, so the look-at point moves by the same (0, 0, -1).
  EXPECT_EQ(state.referenceLookAt, engine::Vector3(10, 0, -1));

  // Keeping the composition, the look-at point stays where it was on the
  // screen: dead ahead.
  engine::CameraState kept;
  // Starts from a fresh state because the callback adds to positionCorrection; reusing the first
  // one would stack two shifts.
  kept.rawOrientation = engine::Quaternion::Euler(0, 90, 0);
  kept.referenceLookAt = engine::Vector3(10, 0, 0);
  kept.hasLookAt = true;
  offset->m_PreserveComposition = true;
  offset->PostPipelineStageCallback(*vcam, engine::VirtualCameraExtension::Stage::Aim, kept, 0.0f);
  EXPECT_EQ(kept.referenceLookAt, engine::Vector3(10, 0, 0));
  const engine::Vector3 forward = kept.rawOrientation * engine::Vector3(0, 0, 1);
  // From a start at the origin the camera now sits at (0, 0, -1), so the target lies along (10, 0,
  // 1). The view must have turned slightly away from +x to face it.
  const engine::Vector3 toLook = (kept.referenceLookAt - kept.CorrectedPosition()).Normalized();
  EXPECT_NEAR(forward.x, toLook.x, 1e-4f);
  EXPECT_NEAR(forward.z, toLook.z, 1e-4f);
}

TEST_F(VirtualCameraExtensionsTest, KeepingTheCompositionTheLookAtPointStaysWhereItWasOnTheScreen) {
  engine::SceneObject* object = engine::SceneObject::Create("offset");
  auto* vcam = object->AddComponent<engine::VirtualCamera>();
  auto* offset = object->AddComponent<MirelVirtualCameraCameraOffset>();
  offset->m_Offset = engine::Vector3(1.5f, 0.5f, -2.0f);
  offset->m_PreserveComposition = true;
  // The look-at point lies off the centre of the view: up and to the right.
  engine::CameraState state;
  state.rawOrientation = engine::Quaternion::Euler(10, 30, 0);
  state.rawPosition = engine::Vector3(1, 2, 3);
  state.referenceLookAt = engine::Vector3(6, 4, 12);
  state.hasLookAt = true;
  using Ext = engine::VirtualCameraExtension;
  // Taken before the shift and with the same helper the callback uses, so that the two pairs of
  // angles can be compared directly.
  const engine::Vector2 before = Ext::GetCameraRotationToTarget(state.rawOrientation, state.CorrectedPosition(),
                                                                state.referenceLookAt, state.referenceUp);
  offset->PostPipelineStageCallback(*vcam, Ext::Stage::Aim, state, 0.0f);
  EXPECT_EQ(state.referenceLookAt, engine::Vector3(6, 4, 12));
  // Guards against passing because nothing moved: the offset is about 2.55 long, and turning it
  // does not change its length.
  EXPECT_GT((state.CorrectedPosition() - engine::Vector3(1, 2, 3)).Magnitude(), 2.0f);
  const engine::Vector2 after = Ext::GetCameraRotationToTarget(state.rawOrientation, state.CorrectedPosition(),
                                                               state.referenceLookAt, state.referenceUp);
  // The turn back composes yaw and pitch one after the other, so the point
  // keeps its place to a small fraction of a degree.
  EXPECT_NEAR(after.x, before.x, 0.1f);
  EXPECT_NEAR(after.y, before.y, 0.1f);

  // Without a look-at target, or at the body stage, nothing is kept: the
  // offset moves the camera and its reference point alike.
  engine::CameraState free;
  free.referenceLookAt = engine::Vector3(0, 0, 5);
  offset->m_ApplyAfter = Ext::Stage::Body;
  offset->PostPipelineStageCallback(*vcam, Ext::Stage::Body, free, 0.0f);
  // The unturned default orientation leaves the offset as it is. m_PreserveComposition is still
  // true, so it is the stage and the absent target that switch the keeping off.
  EXPECT_EQ(free.positionCorrection, engine::Vector3(1.5f, 0.5f, -2.0f));
  // (0, 0, 5) plus (1.5, 0.5, -2) gives (1.5, 0.5, 3).
  EXPECT_EQ(free.referenceLookAt, engine::Vector3(1.5f, 0.5f, 3.0f));
}

TEST_F(VirtualCameraExtensionsTest, OnTheCreationScreenTheOffsetFollowsTheModelViewsZoom) {
  // A lobby pointer that is not null is what lets FollowCreationZoom go on to look for the panel.
  MirelHelper::lobbyMain = engine::SceneObject::Create("lobby")->AddComponent<TestLobbyMain>();
  // The panel exists (it need not be shown); kept inactive, it does not wake.
  engine::SceneObject* panelObject = engine::SceneObject::Create("create");
  // The search for the panel passes true to include inactive objects, so it is found in this
  // state.
  panelObject->SetActive(false);
  auto* panel = panelObject->AddComponent<UICreateActorPanel>();
  auto* model = engine::SceneObject::Create("model")->AddComponent<UIModelController_New>();
  // The zoom is read through this reference; without it the offset would not be updated.
  panel->_uiModelController = model;
  engine::SceneObject* object = engine::SceneObject::Create("offset");
  auto* vcam = object->AddComponent<engine::VirtualCamera>();
  auto* offset = object->AddComponent<MirelVirtualCameraCameraOffset>();
  offset->m_zoomDist = 2.0f;
  offset->m_maxOffsetY = 0.5f;
  struct Case {
    float rate;
    engine::Vector3 expected;
  };
  // At rate 0.5 half of each maximum remains: 0.5 * 0.5 = 0.25 up and 2 * 0.5 = 1 forward.
  // Following a zero offset with a larger one also shows that every call computes it anew.
  for (const Case& c : {Case{0.0f, {0, 0.5f, 2.0f}}, Case{1.0f, {0, 0, 0}}, Case{0.5f, {0, 0.25f, 1.0f}}}) {
    model->SetZoomRate(c.rate);
    // A new state for each rate, since corrections add up within one state.
    engine::CameraState state;
    offset->PostPipelineStageCallback(*vcam, engine::VirtualCameraExtension::Stage::Aim, state, 0.0f);
    EXPECT_EQ(state.positionCorrection, c.expected) << c.rate;
  }
}

}  // namespace
