// The play camera's manager with the third-person and auto states, on a
// game camera of its own, the content sets of a fixture and a recorded
// local player.
#include "input/camera/MirelCameraManager.h"

#include <gtest/gtest.h>

#include "util/MirelUtil.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/FrameDriver.h"
#include "input/camera/CameraMode.h"
#include "input/camera/Mirel3rdCameraState.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/FaceSlot.h"
#include "services/MirelAttentionCameraTarget.h"
#include "engine/render/ParticleSystem.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class CameraManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    engine::Prefs::Instance().Load(engine::Paths::TempDir() / "input25-camera-prefs.json");
    tables
        .Add("GameCameraContentSet",
             R"([{"key": 1, "cameraKeys": [101, 102, 103]}, {"key": 7, "cameraKeys": []}, {"key": 22, "cameraKeys": [122]}])")
        .Add("GameCameraPreset", R"([
          {"key": 101, "verticalAngle": 20, "horizonPosition": 0.5, "verticalPosition": 0, "distance": 8,
           "walkingFOV": 55, "mode": "normal", "cameraTransperSpeed": 2},
          {"key": 102, "verticalAngle": 25, "horizonPosition": 0.5, "verticalPosition": 0, "distance": 10,
           "walkingFOV": 50, "mode": "watching", "cameraTransperSpeed": 2, "autoCameraOption": 1},
          {"key": 103, "verticalAngle": 10, "horizonPosition": 0.5, "verticalPosition": 0, "distance": 6,
           "walkingFOV": 60, "mode": "Normal", "cameraTransperSpeed": 2},
          {"key": 122, "verticalAngle": 20, "horizonPosition": 0.5, "verticalPosition": 0, "distance": 8,
           "walkingFOV": 40, "mode": "attention", "cameraTransperSpeed": 2}])")
        .Open();
    actors.SetControlActor(1).position = engine::Vector3(10, 0, 5);
    engine::Screen::SetResolution(1280, 720);
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    main = object->AddComponent<engine::Camera>();
    camera = object->AddComponent<MirelCamera>();
    camera->Setup(main, nullptr, MirelMainVirtualCamera::Create(nullptr));
    manager = engine::SceneObject::Create("MirelPlayScene")->AddComponent<MirelCameraManager>();
    manager->SetGameCamera(camera);
    frames.Step();
  }
  void TearDown() override { engine::Engine::Reset(); }

  Mirel3rdCameraState* Normal() { return dynamic_cast<Mirel3rdCameraState*>(manager->GetCurrentState()); }

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  // The late pass ends with the name-plate billboards.
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The cameras ask whether a cut scene plays, and tell the HUD.
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  // The post effect's depth of field follows the camera's distance.
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  engine::testing::FrameDriver frames;
  engine::Camera* main = nullptr;
  MirelCamera* camera = nullptr;
  MirelCameraManager* manager = nullptr;
};

// Templates that arrive when the test says so: an effect root with one
// particle system child.
struct HeldTemplates : RecordingAssets {
  std::vector<std::pair<std::string, std::function<void(engine::SceneObject*)>>> held;
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override {
    Note("InstantiateAsync", instanceId, assetPath);
    held.emplace_back(std::string(assetPath), std::move(onResult));
  }
  engine::SceneObject* Arrive(std::size_t index) {
    engine::SceneObject* root = engine::SceneObject::Create(held[index].first);
    engine::SceneObject::Create("particles", root->transform())->AddComponent<engine::ParticleSystem>();
    held[index].second(root);
    return root;
  }
};

float Rate(engine::SceneObject* effect) { return effect->GetComponentInChildren<engine::ParticleSystem>(true)->rateOverTime; }

TEST_F(CameraManagerTest, TheVignetteHangsUnderTheCameraUntilItsStopLetsItDieOut) {
  HeldTemplates assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  manager->PlayVignetteEffect("common/vignette_red");
  ASSERT_EQ(assets.held.size(), 1u);
  EXPECT_EQ(assets.held[0].first, "fx/common/vignette_red.template");
  engine::SceneObject* effect = assets.Arrive(0);
  const engine::Ref<engine::SceneObject> effectRef(effect);
  EXPECT_EQ(manager->VignetteEffectObject(), effect);
  EXPECT_EQ(effect->transform()->parent(), camera->CameraTransform());
  EXPECT_EQ(Rate(effect), 5.0f);
  EXPECT_TRUE(effect->GetComponentInChildren<engine::ParticleSystem>(true)->isPlaying());

  manager->StopVignetteEffect("common/vignette_red");
  EXPECT_EQ(manager->VignetteEffectObject(), nullptr);
  EXPECT_EQ(Rate(effect), 0.0f);
  frames.StepSeconds(2.5);
  EXPECT_TRUE(effectRef);  // its particles die out first
  frames.StepSeconds(1.0);
  EXPECT_FALSE(effectRef);
}

TEST_F(CameraManagerTest, ANewerVignetteReplacesTheOldAndLateOrUnsafeOnesShowNothing) {
  HeldTemplates assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  manager->PlayVignetteEffect("a");
  const engine::Ref<engine::SceneObject> first(assets.Arrive(0));
  manager->PlayVignetteEffect("b");  // the old one goes at once
  frames.Step();
  EXPECT_FALSE(first);
  manager->PlayVignetteEffect("c");  // "b" is still on its way: it is dropped when it comes
  const engine::Ref<engine::SceneObject> late(assets.Arrive(1));
  frames.Step();
  EXPECT_FALSE(late);
  EXPECT_EQ(manager->VignetteEffectObject(), nullptr);
  engine::SceneObject* third = assets.Arrive(2);
  EXPECT_EQ(manager->VignetteEffectObject(), third);

  for (const char* path : {"../secret", "/abs", "a b", ""}) manager->PlayVignetteEffect(path);
  EXPECT_EQ(assets.held.size(), 3u);
  EXPECT_EQ(manager->VignetteEffectObject(), nullptr);  // each play cleared the old one first
}

TEST_F(CameraManagerTest, TheFirstStateIsPlacedAtOnceOnItsOrbitBehindThePlayer) {
  EXPECT_TRUE(manager->IsEmptyState());
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, true);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  Mirel3rdCameraState* state = Normal();
  ASSERT_NE(state, nullptr);
  EXPECT_FALSE(state->IsBlendUpdate());  // no previous state: no blend
  EXPECT_FLOAT_EQ(state->CameraPitch(), 20.0f);
  // The default radius from the preset: the view width at distance 8.
  const float w = 2.0f * std::tan(55.0f * 0.5f * engine::Mathf::Deg2Rad) * (1280.0f / 720.0f) * 8.0f;
  EXPECT_NEAR(state->CamDist(), std::sqrt(0.0f * w + 64.0f), 1e-4f);
  const engine::Vector3 expected = engine::Vector3(10, 0, 5) + engine::Quaternion::Euler(20, 0, 0) * engine::Vector3(0, 0, -8);
  EXPECT_NEAR(camera->GetCurPosition().x, expected.x, 1e-3f);
  EXPECT_NEAR(camera->GetCurPosition().z, expected.z, 1e-3f);
  EXPECT_GT(camera->GetCurPosition().y, 0.0f);
  EXPECT_EQ(camera->Mode(), MirelCamera::NORMAL_CAMERA);
  EXPECT_NEAR(main->fieldOfView(), 55.0f, 1e-4f);
}

TEST_F(CameraManagerTest, TheCameraFollowsThePlayerEveryFrame) {
  manager->SetContentSet(1, false);
  const engine::Vector3 before = camera->GetCurPosition();
  actors.Find(1)->position = engine::Vector3(14, 0, 5);
  frames.Step();
  EXPECT_NEAR(camera->GetCurPosition().x - before.x, 4.0f, 1e-3f);
  EXPECT_NEAR(camera->GetCurPosition().z, before.z, 1e-3f);
}

TEST_F(CameraManagerTest, ADragTurnsClampedAndAPitchBelowTheFloorZoomsInstead) {
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  manager->OnTouchMoveBegin({}, MirelTouch::eEXT_TYPE::eNone);
  manager->OnTouchMove(25.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FLOAT_EQ(state->CameraYaw(), 10.0f);  // a delta of 25 arrives as 10
  manager->OnTouchMove(0.0f, 50.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FLOAT_EQ(state->CameraPitch(), MirelCameraState::PITCH_MIN);
  EXPECT_TRUE(state->IsDistanceZoomMode());
  const float zoom = state->InverseCamDist();
  manager->OnTouchMove(0.0f, 5.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_GT(state->InverseCamDist(), zoom);  // closer, no tilt
  EXPECT_FLOAT_EQ(state->CameraPitch(), MirelCameraState::PITCH_MIN);
  manager->OnTouchMove(0.0f, -500.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FALSE(state->IsDistanceZoomMode());  // back at the pinch zoom
}

TEST_F(CameraManagerTest, PinchZoomStaysWithinItsLimits) {
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  manager->SetZoomInOut(100.0f, 0.03f);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), 8.0f - 3.0f);
  manager->SetZoomInOut(-100.0f, 0.03f);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), -3.4f);
}

// The auto camera turns after the yaw the walking player turns to, not
// the way its body faces at the moment.
TEST_F(CameraManagerTest, TheAutoCameraTurnsTowardsThePlayersTargetYaw) {
  manager->SetContentSet(1, false);
  manager->ChangeNextCamera();
  ASSERT_TRUE(manager->IsCameraState(CameraMode::AUTO));
  MirelCameraState* state = manager->GetCurrentState();
  ASSERT_NE(state, nullptr);
  const float start = MirelUtil::WrapAngle(state->CameraYaw());
  actors.currentStates[1] = 9;  // walking to a tapped target
  actors.moving = true;
  actors.yaw = start;
  actors.toTargetYaw = MirelUtil::LimitAngle360(start + 90.0f + 360.0f);
  frames.Step(60);
  const float turned = MirelUtil::WrapAngle(state->CameraYaw() - start + 360.0f);
  EXPECT_GT(turned, 1.0f);
  EXPECT_LT(turned, 90.0f);
  // Standing still it rests; with this preset's option a skill turns it.
  actors.moving = false;
  frames.Step(30);
  const float resting = state->CameraYaw();
  frames.Step(30);
  EXPECT_FLOAT_EQ(state->CameraYaw(), resting);
  actors.skillStateNotNormalAttack = true;
  frames.Step(30);
  EXPECT_NE(state->CameraYaw(), resting);
}

TEST_F(CameraManagerTest, TheAutoCameraTurnsTheShortWayAcrossTheSeam) {
  manager->SetContentSet(1, false);
  manager->ChangeNextCamera();
  ASSERT_TRUE(manager->IsCameraState(CameraMode::AUTO));
  MirelCameraState* state = manager->GetCurrentState();
  state->SetCameraYaw(170.0f);
  actors.currentStates[1] = 9;
  actors.moving = true;
  actors.toTargetYaw = 190.0f;  // -170: 20 degrees on through 180
  frames.Step(30);
  const float turned = MirelUtil::WrapAngle(state->CameraYaw() - 170.0f);
  EXPECT_GT(turned, 0.5f);
  EXPECT_LE(turned, 20.0f);
  EXPECT_LE(std::fabs(state->CameraYaw()), 180.0f) << "the auto camera's yaw stays wrapped";
}

TEST_F(CameraManagerTest, ADragTurnsTheOtherWayWithTheReverseRotationSetting) {
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  const float start = state->CameraYaw();
  manager->OnTouchMove(5.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FLOAT_EQ(state->CameraYaw(), start + 5.0f);
  settings.isCameraReverseRotation = true;
  manager->OnTouchMove(5.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FLOAT_EQ(state->CameraYaw(), start);
}

TEST_F(CameraManagerTest, TheNextPresetCyclesAndIsStoredPerSet) {
  manager->SetContentSet(1, false);
  EXPECT_EQ(manager->CurrentContextData().PresetKey(), 101);
  manager->ChangeNextCamera();
  EXPECT_EQ(manager->CurrentContextData().PresetKey(), 102);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::AUTO));
  EXPECT_EQ(engine::Prefs::Instance().GetInt("CameraPresetIndex_1"), 1);
  manager->ChangeNextCamera();
  EXPECT_EQ(manager->CurrentContextData().PresetKey(), 103);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));  // "Normal" falls back
  manager->ChangeNextCamera();
  EXPECT_EQ(manager->CurrentContextData().PresetKey(), 101);
  // The same set again keeps its preset and enters the state once more.
  const int context = manager->CurrentContext();
  EXPECT_EQ(manager->SetContentSet(1, true), context + 1);
  EXPECT_FALSE(manager->IsBlending());
}

TEST_F(CameraManagerTest, TheAttentionShotEasesTheFieldOfViewToThePlayersInGameDefault) {
  manager->SetContentSet(1, false);
  manager->ChangeNextCamera();
  manager->ChangeNextCamera();
  ASSERT_EQ(manager->CurrentContextData().PresetKey(), 103);
  ASSERT_FLOAT_EQ(manager->CurrentContextData().InGameDefaultFov, 60.0f);
  RecordingUIFramework ui;  // the shot hides the HUD
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  auto target = std::make_shared<MirelAttentionCameraTarget>();
  target->SetTargetPos(engine::Vector3(10, 1, 25));
  target->SetCameraPosDir(engine::Vector3(0, 0, 1));
  target->SetCameraMoveDist(6.0f);
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_ATTENTION, false,
                         std::shared_ptr<const MirelAttentionCameraTarget>(target), {}, {}, {}, nullptr);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::ATTENTION));
  EXPECT_FLOAT_EQ(manager->GetCurrentState()->option()._targetFixFov, 60.0f);
  frames.StepSeconds(0.5);
  EXPECT_NEAR(main->fieldOfView(), 60.0f, 0.5f);  // from the shot's own 40, not to 55
}

TEST_F(CameraManagerTest, OnPrivateLandTheLandsObstaclesPullTheCameraInAndNoneCountWhileEditing) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace{&land};
  actors.validationCapsule = true;
  manager->SetContentSet(1, false);
  frames.Step(2);
  const engine::Vector3 centre = *actors.CenterSocketPosition(1);
  const auto reach = [&] { return (camera->GetCurPosition() - centre).Magnitude(); };
  const float free = reach();
  engine::SceneObject* wall = engine::SceneObject::Create("wall");
  wall->transform()->SetPosition(centre + (camera->GetCurPosition() - centre) * 0.5f);
  wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2, 2, 2);
  world.cameraObstacles = {wall->transform()};
  frames.Step(30);
  const float behindCapsuleWall = reach();
  EXPECT_LT(behindCapsuleWall, free - 1.0f) << "the capsule's wall pulls the camera in";
  land.privateLandEnter = true;  // on the land the capsule's list does not count
  frames.Step(30);
  EXPECT_NEAR(reach(), free, 0.05f);
  land.cameraObstacles = {wall->transform()};
  frames.Step(30);
  EXPECT_NEAR(reach(), behindCapsuleWall, 0.05f) << "the land view's wall does";
  land.editing = true;
  frames.Step(30);
  EXPECT_NEAR(reach(), free, 0.05f) << "none while the land is edited";
}

// The first box of the list on the line of sight decides, not the nearest,
// and the camera goes just past the point where the line enters it.
TEST_F(CameraManagerTest, TheFirstObstacleInTheListPutsTheCameraJustPastItsNearFace) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace{&land};
  actors.validationCapsule = true;
  manager->SetContentSet(1, false);
  frames.Step(2);
  const engine::Vector3 centre = *actors.CenterSocketPosition(1);
  const engine::Vector3 line = camera->GetCurPosition() - centre;
  const float free = line.Magnitude();
  ASSERT_GT(free, 4.0f);
  const auto box = [&](const char* name, float along) {
    engine::SceneObject* wall = engine::SceneObject::Create(name);
    wall->transform()->SetPosition(centre + line.Normalized() * along);
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 1, 1);
    return wall->transform();
  };
  const float nearAt = free * 0.3f, farAt = free * 0.7f;
  const engine::Transform* nearWall = box("near", nearAt);
  const engine::Transform* farWall = box("far", farAt);
  // A unit box is entered between 0.5 and 0.87 before its centre; the camera
  // then stands 0.93 past that point, beyond the box's centre.
  const auto past = [](float reach, float centreAt) { return reach > centreAt && reach < centreAt + 0.45f; };
  world.cameraObstacles = {farWall, nearWall};
  frames.Step(30);
  const float first = (camera->GetCurPosition() - centre).Magnitude();
  EXPECT_TRUE(past(first, farAt)) << first << " far wall at " << farAt;
  world.cameraObstacles = {nearWall, farWall};
  frames.Step(30);
  const float second = (camera->GetCurPosition() - centre).Magnitude();
  EXPECT_TRUE(past(second, nearAt)) << second << " near wall at " << nearAt;
}

TEST_F(CameraManagerTest, AMissingOrEmptySetFallsBackToTheInGameSet) {
  manager->SetContentSet(99, false);
  EXPECT_EQ(manager->CurrentContextData().ConentSetKey(), 1);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  engine::Prefs::Instance().SetInt("CameraPresetIndex_1", 9);  // beyond the list
  manager->SetContentSet(7, false);  // no presets: the in-game set stays
  EXPECT_EQ(manager->CurrentContextData().ConentSetKey(), 1);
  EXPECT_EQ(manager->CurrentContextData().PresetKey(), 101);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

TEST_F(CameraManagerTest, AForcedPointOfViewTurnsTheShortWayAndDropsTouchesWhilePlaying) {
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  state->SetCameraYaw(350.0f);
  manager->SetNormalRotateYaw({30.0f, 10.0f}, 2.0f, 0.0f, MirelCameraState::kInGameOptionDefault);
  EXPECT_EQ(state->ForcePointOfViewState(), MirelCameraState::ForcePointOfViewStateType::PLAY);
  manager->OnTouchMove(5.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  frames.Step();
  const float yaw = state->CameraYaw();
  EXPECT_GT(yaw, 350.0f);  // towards 370, not back through 180
  ASSERT_TRUE(frames.StepUntil([state] {
    return state->ForcePointOfViewState() == MirelCameraState::ForcePointOfViewStateType::NONE;
  }, 300));
  EXPECT_NEAR(std::fmod(state->CameraYaw() + 360.0f, 360.0f), 10.0f, 0.11f);
  EXPECT_FLOAT_EQ(state->CameraPitch(), 30.0f);
}

// The zoom offset runs from the far limit (the last argument) up to the
// preset's distance less the near limit, and says which end it met.
TEST_F(CameraManagerTest, TheZoomOffsetStaysWithinItsLimitsAndSaysWhichItMet) {
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  ASSERT_NE(state, nullptr);
  state->SetInverseCamDist(0.0f);
  EXPECT_EQ(state->CalcZoomDist(1.0f, 3.0f, -3.4f), 0);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), 1.0f);  // r 0 at the start: the step goes in whole
  // r = 1 / (8 - 3) = 0.2, eased out to 0.36: the step is scaled by 0.84.
  EXPECT_EQ(state->CalcZoomDist(1.0f, 3.0f, -3.4f), 0);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), 1.84f);
  EXPECT_EQ(state->CalcZoomDist(100.0f, 3.0f, -3.4f), 1);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), 8.0f - 3.0f);
  EXPECT_EQ(state->CalcZoomDist(-100.0f, 3.0f, -3.4f), 2);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), -3.4f);
}

// A new preset changes the geometry only when its key differs; its field of
// view and the shared auto-camera option come with every preset. A smaller
// radius limits the zoom offset, a larger one keeps it.
TEST_F(CameraManagerTest, APresetOfAnotherKeyReshapesTheOrbitAndTheSameKeyOnlyItsFieldOfView) {
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  ASSERT_NE(state, nullptr);
  const GameCameraPreset::Ptr near = GameCameraPreset::Find(103);  // 6 units
  const GameCameraPreset::Ptr far = GameCameraPreset::Find(102);   // 10 units, auto option 1
  const GameCameraPreset::Ptr same = GameCameraPreset::Find(101);
  ASSERT_TRUE(near && far && same);
  const float radius = state->CamDist();
  state->SetInverseCamDist(radius - 3.0f);
  camera->SetFieldOfView(70.0f);
  state->SetCameraPreset(same);
  EXPECT_FLOAT_EQ(state->CamDist(), radius);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), radius - 3.0f);
  EXPECT_FLOAT_EQ(main->fieldOfView(), 55.0f);

  state->SetCameraPreset(near);
  EXPECT_LT(state->CamDist(), radius);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), state->CamDist() - 3.0f);
  EXPECT_FLOAT_EQ(state->CameraPitch(), 10.0f);
  EXPECT_FLOAT_EQ(main->fieldOfView(), 60.0f);
  const float kept = state->InverseCamDist();
  state->SetCameraPreset(far);
  EXPECT_GT(state->CamDist(), radius);
  EXPECT_FLOAT_EQ(state->InverseCamDist(), kept);
  EXPECT_TRUE(MirelCameraState::IsAutoCameraOption(1));
  state->SetCameraPreset(same);
  EXPECT_TRUE(MirelCameraState::IsAutoCameraOption(0));
}

// A forced view that hides the HUD shows it again once it is close to its
// target, and on leaving the state while it still plays.
TEST_F(CameraManagerTest, AForcedViewWithoutTheHudShowsItAgainWhenItNearsItsTarget) {
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  manager->SetContentSet(1, false);
  Mirel3rdCameraState* state = Normal();
  manager->SetNormalRotateYaw({30.0f, 90.0f}, 2.0f, 0.0f, MirelCameraState::kInGameOptionUiOff);
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,false,0)"));
  EXPECT_FALSE(ui.Has("SetViewCanvas(8,true,0)"));
  ASSERT_TRUE(frames.StepUntil([state] {
    return state->ForcePointOfViewState() != MirelCameraState::ForcePointOfViewStateType::PLAY;
  }, 300));
  EXPECT_EQ(ui.Count("SetViewCanvas(8,true,0)"), 1);

  ui.calls.clear();
  manager->SetNormalRotateYaw({30.0f, 270.0f}, 2.0f, 0.0f, MirelCameraState::kInGameOptionUiOff);
  manager->SetContentSet(22, false);  // the attention set: the normal state leaves
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,true,0)"));
}

// Every content set switch, changed or not, refreshes the open HUD menu's
// buttons; without the menu nothing is asked of it.
TEST_F(CameraManagerTest, ASetSwitchRefreshesTheOpenHudMenusButtons) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
  EXPECT_EQ(hud.Count("RefreshHudMenuButton"), 0);
  hud.hasHudMenu = true;
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
  manager->SetContentSet(7, false);
  EXPECT_EQ(hud.Count("RefreshHudMenuButton"), 2);
}

// Each late update turns the open minimap's compass by the state's own yaw;
// a closed minimap is left alone.
TEST_F(CameraManagerTest, TheStatesLateUpdateTurnsTheOpenMinimapsCompassByItsYaw) {
  manager->SetContentSet(1, false);
  Normal()->SetCameraYaw(40.0f);
  frames.Step();
  EXPECT_EQ(hud.Count("UpdateMinimapNaviItem"), 0);
  hud.hasMinimapNavigation = true;
  frames.Step();
  EXPECT_EQ(hud.Count("UpdateMinimapNaviItem"), 1);
  EXPECT_TRUE(hud.Has("UpdateMinimapNaviItem(40)"));
  Normal()->SetCameraYaw(75.0f);
  frames.Step();
  EXPECT_TRUE(hud.Has("UpdateMinimapNaviItem(75)"));
}

TEST_F(CameraManagerTest, WithoutALocalPlayerTheStatesRest) {
  manager->SetContentSet(1, false);
  const engine::Vector3 at = camera->GetCurPosition();
  actors.controlActorId = -1;
  actors.Find(1)->position = engine::Vector3(50, 0, 50);
  frames.Step(3);
  EXPECT_EQ(camera->GetCurPosition(), at);
}

TEST_F(CameraManagerTest, WhileACutScenePlaysTheStateRestsAndItFollowsAgainAfter) {
  manager->SetContentSet(1, false);
  frames.Step();
  const engine::Vector3 at = camera->GetCurPosition();
  cutScene.loaded = true;
  actors.Find(1)->position = engine::Vector3(40, 0, 40);
  frames.Step(3);
  EXPECT_EQ(camera->GetCurPosition(), at);
  cutScene.loaded = false;
  frames.Step();
  EXPECT_NE(camera->GetCurPosition(), at);
}

// The plates turn to the camera after its own late update of every frame,
// while a cut scene plays too and before any content set was chosen; with
// no local player the late pass rests altogether.
TEST_F(CameraManagerTest, TheLatePassEndsWithTheNamePlateBillboards) {
  struct Case {
    const char* name;
    bool cutScene;
    bool localPlayer;
    int passes;
  };
  const Case cases[] = {{"no state yet", false, true, 2}, {"cut scene", true, true, 2}, {"no player", false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cutScene.loaded = c.cutScene;
    actors.controlActorId = c.localPlayer ? 1 : -1;
    presentation.calls.clear();
    frames.Step(2);
    EXPECT_EQ(presentation.Count("ApplyActiveBillboard"), c.passes);
  }
}

TEST_F(CameraManagerTest, TheDepthOfFieldFollowsTheCameraDistanceToThePlayer) {
  manager->SetContentSet(1, false);
  struct Case {
    float distance;
    float rate;
  };
  // The distance from the camera where the last frame left it.
  for (const Case& c : {Case{2.0f, 0.0f}, Case{3.5f, 0.0f}, Case{6.0f, 0.5f}, Case{8.5f, 1.0f}, Case{20.0f, 1.0f}}) {
    actors.Find(1)->position = camera->GetCurPosition() + engine::Vector3(c.distance, 0, 0);
    settings.cameraDistanceRates.clear();
    frames.Step();
    ASSERT_EQ(settings.cameraDistanceRates.size(), 1u) << c.distance;
    EXPECT_NEAR(settings.cameraDistanceRates[0], c.rate, 1e-4f) << c.distance;
  }
  // No local player: no rate.
  actors.controlActorId = -1;
  settings.cameraDistanceRates.clear();
  frames.Step();
  EXPECT_TRUE(settings.cameraDistanceRates.empty());
}

}  // namespace
