// The play camera's content states (teleport, boss follow, free view, big
// boss, attention, portrait, NPC close-up, roulette, housing, instant maze)
// entered through their content sets, on a game camera of their own with a
// recorded local player; and the culling groups the manager binds to its
// camera.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "core/MirelClock.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/io/Paths.h"
#include "engine/math/Mathf.h"
#include "engine/io/Prefs.h"
#include "engine/testing/FrameDriver.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelAttentionCameraState.h"
#include "input/camera/MirelBigBossCameraState.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelLookAtCameraState.h"
#include "input/MirelInputCamera.h"
#include "input/camera/MirelInstantMazeCameraState.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "input/camera/MirelNpcCameraState.h"
#include "input/camera/MirelRouletteCameraState.h"
#include "input/camera/MirelTeleportCameraState.h"
#include "input/camera/MirelWorldmapCameraState.h"
#include "services/FaceSlot.h"
#include "services/MirelAttentionCameraTarget.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingHud.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// The tolerance for values that should be exact but for float rounding. Checks that depend on
// whole frames or on a camera still settling pass a wider one.
constexpr float kEps = 1e-3f;

// Builds the record the cameras look an actor up by. Tests add, replace or erase these records
// between steps to make an actor present, dead or gone.
MirelPickActor Pick(std::int64_t id, bool isInit, bool isDeadOrGroggy = false) {
  MirelPickActor pick;
  pick.instanceId = id;
  pick.isInit = isInit;
  pick.isDeadOrGroggy = isDeadOrGroggy;
  return pick;
}

// Compares axis by axis, so two points may lie up to about 1.7 times eps apart and still pass. A
// failure names the axis that is off.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Each test starts in the in-game set, with the player at (10, 0, 5) and a camera, rig and manager
// of its own. The recorders work both ways: tests write actors, settings and views into them for
// the cameras to read, and look up in them the calls the cameras made.
class ContentCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine is reset before anything is built on it and again in TearDown, so that a test
    // neither inherits nor leaves scene objects.
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    // The preferences come from a file in the temp directory, which keeps the settings of the
    // machine out of the results.
    engine::Prefs::Instance().Load(engine::Paths::TempDir() / "input25-content-camera-prefs.json");
    // A content set names a preset, and the preset's mode picks the state: set 24 leads to preset
    // 124 and so to the portrait state. Each preset has pitch 20 and distance 8 except 123, the
    // boss follow, with 30 and 6. The expected poses below are built on these numbers, so a change
    // here moves them.
    tables
        .Add("GameCameraContentSet", R"([
          {"key": 1, "cameraKeys": [101]}, {"key": 19, "cameraKeys": [119]}, {"key": 20, "cameraKeys": [120]},
          {"key": 22, "cameraKeys": [122]}, {"key": 23, "cameraKeys": [123]}, {"key": 24, "cameraKeys": [124]},
          {"key": 30, "cameraKeys": [130]}, {"key": 25, "cameraKeys": [125]}, {"key": 17, "cameraKeys": [117]},
          {"key": 21, "cameraKeys": [121]}, {"key": 26, "cameraKeys": [126]}, {"key": 18, "cameraKeys": [118]}])")
        .Add("GameCameraPreset", R"([
          {"key": 101, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "normal", "cameraTransperSpeed": 2},
          {"key": 119, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "teleport", "cameraTransperSpeed": 2},
          {"key": 120, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "freeview", "cameraTransperSpeed": 2},
          {"key": 122, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "attention", "cameraTransperSpeed": 2},
          {"key": 123, "verticalAngle": 30, "horizonPosition": 0.5, "distance": 6, "walkingFOV": 55,
           "mode": "follow_boss", "cameraTransperSpeed": 2},
          {"key": 124, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "portrait", "cameraTransperSpeed": 2},
          {"key": 130, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "boss", "cameraTransperSpeed": 2},
          {"key": 125, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "npc", "cameraTransperSpeed": 2},
          {"key": 117, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "roulette_bet", "cameraTransperSpeed": 2},
          {"key": 121, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "housing", "cameraTransperSpeed": 2},
          {"key": 126, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "instant_maze0", "cameraTransperSpeed": 2},
          {"key": 118, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8, "walkingFOV": 55,
           "mode": "worldmap", "cameraTransperSpeed": 2}])")
        .Open();
    // The player is in place before the in-game set is entered, because the poses are computed
    // around this point.
    actors.SetControlActor(1).position = engine::Vector3(10, 0, 5);
    actors.pickActors[1] = Pick(1, true);
    engine::Screen::SetResolution(1280, 720);
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    main = object->AddComponent<engine::Camera>();
    camera = object->AddComponent<MirelCamera>();
    rig = MirelMainVirtualCamera::Create(nullptr);
    // The rig goes to the camera here; in virtual mode the camera is then placed through the rig's
    // follow target, which FollowTarget() reads.
    camera->Setup(main, nullptr, rig);
    manager = engine::SceneObject::Create("MirelPlayScene")->AddComponent<MirelCameraManager>();
    manager->SetGameCamera(camera);
    frames.Step();
    // The content cameras hand back to this set when they end, so it has to be the one in force
    // before a test enters another.
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
  }
  void TearDown() override {
    // The clock and the key source are shared by the whole process. A time or a held key left here
    // would reach the next test.
    MirelClock::SetRealtimeSinceStartup(0.0f);
    engine::Input::manualSource().Clear();
    engine::Engine::Reset();
  }

  // An NPC ten units in front (+z) of the player, whose model is in, framed
  // straight along the line to the player.
  void AddNpc(std::int64_t id, int interactionNpcType = 0) {
    RecordingActors::Actor& npc = actors.AddActor(id);
    npc.position = engine::Vector3(10, 0, 15);
    npc.row.key = 300;
    // This name becomes part of the farewell sound that the hide test looks for,
    // event:/se3d/npc/guard/guard_bye.
    npc.row.DialogueSound = "guard";
    MirelPickActor pick = Pick(id, true);
    pick.interactionNpcType = interactionNpcType;
    actors.pickActors[id] = pick;
    MirelNpcCameraModel model;
    // The three flags together make the model ready, so the close-up can frame it at once. The
    // waiting test clears two of them to hold the framing back.
    model.hasAssetBundle = model.isLoadedBaseModel = model.hasModelSocket = true;
    model.npcCameraYRot = 0.0f;
    // The NPC stands at z 15 and the player at z 5, so five units out from the NPC is z 10. The
    // offset below lifts y from 0 to 0.7, which gives the framing point (10, 0.7, 10) of the
    // tests.
    model.npcCameraZoomDist = 5.0f;
    model.npcCameraAddPos = engine::Vector3(0, 0.7f, 0);
    model.centerPosition = kNpcCentre;
    model.centerYaw = 180.0f;
    // Stored by id, so a second AddNpc in a loop replaces the model that the pass before has
    // changed.
    actors.npcCameraModels[id] = model;
  }
  // Show and hide enter the same content set and differ in the argument after the first flag.
  // `type` chooses between the close-up that stays until it is hidden and the swoop that returns
  // by itself, and `finish` is run when the swoop is over.
  void ShowNpc(std::int64_t id, int type, std::function<void()> finish = nullptr) {
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_NPC, false, true, false, id, type, std::move(finish));
  }
  // A hide that is not immediate leaves the NPC state in force until its glide back is done, so
  // callers must step frames before they expect the normal camera.
  void HideNpc(bool immediately) {
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_NPC, false, false, immediately);
  }
  static inline const engine::Vector3 kNpcCentre{10, 1.5f, 15};

  // The in-game pose the teleport and attention shots return to.
  engine::Vector3 InGamePose() { return manager->InGameCameraState()->GetForceCalculatePosition(); }
  // The point the rig is told to go to. It is set at once even when the view glides there, so the
  // tests can check a destination without waiting for the damping.
  engine::Vector3 FollowTarget() const { return rig->TargetTransform()->position(); }
  // Read together with the follow target: zero damping means that the camera jumps to the target,
  // a larger value that it glides.
  engine::Vector3 Damping() const { return rig->VirtualCamera()->bodyDamping(); }

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  // Each face stands after the recorder it points to. Members are destroyed in reverse order, so
  // the face is gone before its recorder; keep the pairs in this order.
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  // The cameras ask whether a cut scene plays, and tell the HUD.
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  engine::testing::FrameDriver frames;
  // Plain pointers filled in by SetUp. The fixture does not own what they point to.
  engine::Camera* main = nullptr;
  MirelCamera* camera = nullptr;
  MirelMainVirtualCamera* rig = nullptr;
  MirelCameraManager* manager = nullptr;
};

// Nothing is done here beyond SetUp: by its end both groups must hold the engine camera itself,
// not the MirelCamera component on the same object.
TEST_F(ContentCameraTest, TheManagerGivesTheActorAndCapsuleCullingGroupsItsCamera) {
  EXPECT_EQ(actors.cullingCamera, main);
  EXPECT_EQ(world.cullingCamera, main);
}

TEST_F(ContentCameraTest, ATeleportMovesInAtTheStartBacksOutOnArrivalAndReturnsAtTheEnd) {
  // All three phases are measured from this pose: the start moves two units in from it, and the
  // arrival ends on it again.
  const engine::Vector3 origin = InGamePose();
  const engine::Vector3 player(10, 0, 5);
  manager->SetTeleportCamera(MirelTeleportCameraState::Start);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::TELEPORT));
  EXPECT_EQ(camera->Mode(), MirelCamera::VIRTUAL_CAMERA);
  ExpectNear(FollowTarget(), origin);
  frames.Step();
  // Two units in towards the player, gliding at damping 1.
  const engine::Vector3 in = (player - origin).Normalized();
  ExpectNear(FollowTarget(), origin + in * 2.0f);
  ExpectNear(Damping(), engine::Vector3(1, 1, 1));

  manager->SetTeleportCamera(MirelTeleportCameraState::Arrive);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::TELEPORT));
  ExpectNear(Damping(), engine::Vector3());  // the camera jumps in
  // Half a second after the arrival the jump is still held. At 1.1 seconds the damping is 1 and
  // the target is back on the origin.
  frames.StepSeconds(0.5);
  ExpectNear(Damping(), engine::Vector3());
  frames.StepSeconds(0.6);
  ExpectNear(FollowTarget(), origin);  // and backs out over the second
  ExpectNear(Damping(), engine::Vector3(1, 1, 1));

  manager->SetTeleportCamera(MirelTeleportCameraState::End);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

TEST_F(ContentCameraTest, TheBossFollowOrbitsTheFollowedPointCarriesThePlayerAndEndsInTime) {
  engine::SceneObject* socket = engine::SceneObject::Create("CENTER");
  socket->transform()->SetPosition(engine::Vector3(30, 2, 40));
  actors.AddActor(7);
  actors.pickActors[7] = Pick(7, false);
  // After the flag come the transform to orbit, a limit of 3 seconds and the id of the actor whose
  // record is watched.
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_FOLLOW, false,
                         engine::Ref<engine::Transform>(socket->transform()), 3.0f, std::int64_t{7});
  auto* state = dynamic_cast<MirelLookAtCameraState*>(manager->GetCurrentState());
  ASSERT_NE(state, nullptr);
  frames.Step();
  const engine::Vector3 t(30, 2, 40);
  // The offset points straight back by the camera distance and is turned by the preset's pitch of
  // 30 and the state's yaw. At yaw 0 and distance 6 it is 3 up and 5.2 back, which puts the camera
  // at (30, 5, 34.8).
  const engine::Vector3 expected =
      t + engine::Quaternion::Euler(30, state->CameraYaw(), 0) * engine::Vector3(0, 0, -state->CamRenderDist());
  ExpectNear(FollowTarget(), expected);
  ExpectNear(camera->VirtualCamLookTargetPosition(), t);
  ExpectNear(actors.Find(1)->position, t);  // carried along, at the socket's height
  EXPECT_EQ(actors.Count("SetNaviPosition"), 0) << "not put down on the ground under it";
  // No touch turns it, and the next-preset button is refused.
  const float yaw = state->CameraYaw();
  manager->OnTouchMove(5, 0, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FLOAT_EQ(state->CameraYaw(), yaw);
  manager->ChangeNextCamera();
  EXPECT_TRUE(manager->IsCameraState(CameraMode::LOOKAT_FIX));

  // With the single frame above this is still short of the 3 seconds; the 0.6 that follow pass
  // them.
  frames.StepSeconds(2.5);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::LOOKAT_FIX));
  frames.StepSeconds(0.6);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

// The limit passed here is 0, which means none, so the only thing that can end the follow is the
// state of the actor's record.
TEST_F(ContentCameraTest, TheBossFollowEndsWhenTheFollowedActorIsGoneOrDeadButNotWithoutATimeLimit) {
  struct Case {
    const char* name;
    bool present;
    bool dead;
    bool ends;
  };
  for (const Case& c : {Case{"alive", true, false, false}, Case{"dead", true, true, true},
                        Case{"gone", false, false, true}}) {
    SCOPED_TRACE(c.name);
    // The record of the previous pass is still in the map. It has to go first, or the "gone" case
    // would find an actor.
    actors.pickActors.erase(7);
    if (c.present) actors.pickActors[7] = Pick(7, false, c.dead);
    engine::SceneObject* socket = engine::SceneObject::Create("CENTER");
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_FOLLOW, false,
                           engine::Ref<engine::Transform>(socket->transform()), 0.0f, std::int64_t{7});
    // Longer than the 3 seconds that ended the follow in the test above, so a camera still
    // following a living actor shows that 0 is no limit.
    frames.StepSeconds(5.0);
    EXPECT_EQ(manager->IsCameraState(CameraMode::NORMAL), c.ends);
    // The "alive" case is still following at this point. Going back to the in-game set makes each
    // pass a fresh entry.
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
  }
}

TEST_F(ContentCameraTest, TheFreeViewMovesOverTheGroundWithTheAxesAndUpAndDownWithEAndQ) {
  manager->SetFreeViewCamera();
  ASSERT_TRUE(manager->IsCameraState(CameraMode::FREEVIEW));
  EXPECT_EQ(camera->Mode(), MirelCamera::NORMAL_CAMERA);
  frames.Step();
  engine::ManualInputSource& keys = engine::Input::manualSource();
  // Taken after the first frame, so the entry itself does not count as movement.
  const engine::Vector3 start = camera->GetCurPosition();
  keys.PressKey(engine::KeyCode::E);
  frames.StepSeconds(1.0);
  keys.ReleaseKey(engine::KeyCode::E);
  frames.Step();
  // A key held for one second gives 4 units, and half a second of Q below gives 2. The slack of
  // 0.2 allows for time that passes in whole frames.
  EXPECT_NEAR(camera->GetCurPosition().y - start.y, 4.0f, 0.2f);
  EXPECT_NEAR(camera->GetCurPosition().x, start.x, kEps);
  const float high = camera->GetCurPosition().y;
  keys.PressKey(engine::KeyCode::Q);
  frames.StepSeconds(0.5);
  keys.ReleaseKey(engine::KeyCode::Q);
  frames.Step();
  EXPECT_NEAR(high - camera->GetCurPosition().y, 2.0f, 0.2f);
  // The horizontal axis moves it along world x.
  const engine::Vector3 before = camera->GetCurPosition();
  keys.PressKey(engine::KeyCode::D);
  frames.StepSeconds(1.0);
  keys.ReleaseKey(engine::KeyCode::D);
  EXPECT_GT(camera->GetCurPosition().x - before.x, 1.0f);
  EXPECT_NEAR(camera->GetCurPosition().z, before.z, kEps);
}

TEST_F(ContentCameraTest, TheBigBossCameraTurnsSmoothlyTowardsTheBossAndIgnoresZoomAndDrags) {
  actors.AddActor(9).info.actorTypeValue = 8;  // BIGBOSS
  actors.Find(9)->position = engine::Vector3(20, 0, 5);  // due +x of the player: yaw 90
  manager->SetContentSet(30, false);
  auto* state = dynamic_cast<MirelBigBossCameraState*>(manager->GetCurrentState());
  ASSERT_NE(state, nullptr);
  frames.Step();
  // Read after a single frame, because the later check at 90 degrees could not tell a smooth turn
  // from a snap.
  const float first = state->BigBossRotation().EulerAngles().y;
  EXPECT_GT(first, 0.5f);
  EXPECT_LT(first, 45.0f);  // a step, not the whole turn
  frames.StepSeconds(5.0);
  EXPECT_NEAR(state->BigBossRotation().EulerAngles().y, 90.0f, 0.5f);
  // Behind the player away from the boss, three units above the orbit.
  const engine::Vector3 centre(10, 0, 5);
  // At yaw 90 and pitch 20 the 8 units back become 7.52 along -x and 2.74 up. From the player at
  // (10, 0, 5), with 3 more on top, the camera stands near (2.48, 5.74, 5).
  const engine::Vector3 expected =
      centre + engine::Quaternion::Euler(20, state->BigBossRotation().EulerAngles().y, 0) * engine::Vector3(0, 0, -8) +
      engine::Vector3(0, 3, 0);
  ExpectNear(camera->GetCurPosition(), expected, 0.05f);
  // `expected` is kept from before these calls, so a zoom or a drag that got through would move
  // the camera away from it.
  manager->SetZoomInOut(50.0f, 0.03f);
  manager->OnTouchMove(10.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  frames.Step();
  ExpectNear(camera->GetCurPosition(), expected, 0.05f);
  // The boss gone, the camera keeps aiming at its last place.
  actors.spawned.erase(9);
  // A second is ample time for a visible turn away from 90 if the rotation fell back to some other
  // direction.
  frames.StepSeconds(1.0);
  EXPECT_NEAR(state->BigBossRotation().EulerAngles().y, 90.0f, 0.5f);
}

TEST_F(ContentCameraTest, TheDefaultAttentionShotFliesToTheTargetAndBackThenHandsOver) {
  auto target = std::make_shared<MirelAttentionCameraTarget>();
  target->SetTargetPos(engine::Vector3(10, 1, 25));
  target->SetCameraPosDir(engine::Vector3(0, 0, 1));
  target->SetCameraMoveDist(6.0f);
  target->SetCameraLookRot(engine::Vector3(15, 0, 0));
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_ATTENTION, false,
                         std::shared_ptr<const MirelAttentionCameraTarget>(target), {}, {}, {}, nullptr);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::ATTENTION));
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,false,0)"));  // the HUD goes
  // The shot sets the camera's rotation itself, so the rig must have no look-at target meanwhile.
  // The last check of the test makes sure that it gets one back.
  EXPECT_EQ(rig->VirtualCamera()->lookAt(), nullptr);
  // The steps sample the shot at 0.4, 0.7, 2.2 and 3.3 seconds: in the pause, on the flight in, on
  // the way back and after the hand-over. A change to one of the shot's times shifts what the
  // later samples see.
  frames.StepSeconds(0.4);
  ExpectNear(Damping(), engine::Vector3());  // still the pause
  frames.StepSeconds(0.3);
  ExpectNear(FollowTarget(), engine::Vector3(10, 1, 19));  // the point less 6 along the direction
  ExpectNear(Damping(), engine::Vector3(0.6f, 0.6f, 0.6f));
  frames.StepSeconds(1.5);
  // On the way back: where the player's camera stands, turning in a sixth.
  ExpectNear(FollowTarget(), InGamePose(), 0.05f);
  ExpectNear(Damping(), engine::Vector3(0.8f, 0.6f, 0.6f));
  EXPECT_TRUE(manager->IsCameraState(CameraMode::ATTENTION));
  frames.StepSeconds(1.1);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,true,0)"));
  EXPECT_NE(rig->VirtualCamera()->lookAt(), nullptr);
}

TEST_F(ContentCameraTest, AnAttentionShotWhoseFollowedTargetGoesEndsTheFlightEarly) {
  engine::SceneObject* point = engine::SceneObject::Create("attention");
  point->transform()->SetPosition(engine::Vector3(10, 1, 25));
  auto target = std::make_shared<MirelAttentionCameraTarget>();
  // The target is a transform here and not a fixed point, which is what lets the shot notice that
  // it has gone.
  target->TargetTransform = point->transform();
  target->SetCameraPosDir(engine::Vector3(0, 0, 1));
  target->SetCameraMoveDist(6.0f);
  target->FocusTypeFlag = TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_TARGET;
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_ATTENTION, false,
                         std::shared_ptr<const MirelAttentionCameraTarget>(target), {}, {}, {}, nullptr);
  frames.StepSeconds(0.7);
  ExpectNear(FollowTarget(), engine::Vector3(10, 1, 19));
  // Destroyed at once, so the next frame already finds no target.
  engine::SceneObject::DestroyImmediate(point);
  // This is 0.9 seconds into the shot. The default shot above still holds the camera at 2.2
  // seconds, so the return here comes from the lost target and not from the shot running out.
  frames.StepSeconds(0.2);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

// A zoom on the target without the flight there jumps one unit beyond the
// target distance and glides in; WAIT then holds the shot 15 s.
TEST_F(ContentCameraTest, AnAttentionZoomWithoutTheFlightJumpsBeyondGlidesInAndWaitHolds) {
  auto target = std::make_shared<MirelAttentionCameraTarget>();
  target->SetTargetPos(engine::Vector3(10, 1, 25));
  target->SetCameraPosDir(engine::Vector3(0, 0, 1));
  target->SetCameraMoveDist(6.0f);
  // MOVE_TO_TARGET is left out on purpose of the case: with it the camera would fly to the target
  // first and there would be no jump.
  target->FocusTypeFlag = TYPE_FOCUS_CAMERA_FLAG::ZOOM_IN_TARGET | TYPE_FOCUS_CAMERA_FLAG::WAIT;
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_ATTENTION, false,
                         std::shared_ptr<const MirelAttentionCameraTarget>(target), {}, {}, {}, nullptr);
  frames.StepSeconds(0.45);
  bool sawBeyond = false;
  // The camera stays at the farther point only briefly, so each frame is looked at instead of one
  // chosen moment. The bound of 10 frames lets the test fail when the jump never comes.
  for (int i = 0; i < 10 && !sawBeyond; ++i) {
    frames.Step();
    // The jump stands 6 + 1 = 7 units from the point, at z 25 - 7 = 18. The glide then ends 6
    // units away, at z 19.
    sawBeyond = (FollowTarget() - engine::Vector3(10, 1, 18)).Magnitude() < 0.01f;
  }
  EXPECT_TRUE(sawBeyond) << "one unit beyond the target distance first";
  frames.Step(2);
  ExpectNear(FollowTarget(), engine::Vector3(10, 1, 19));
  ExpectNear(Damping(), engine::Vector3(1, 1, 1));
  // About 12 seconds into the shot, inside the 15 of the wait. The 6 seconds added below bring it
  // to about 18, past the wait and the way back.
  frames.StepSeconds(11.0);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::ATTENTION)) << "held by the wait";
  EXPECT_FALSE(ui.Has("SetViewCanvas(8,true,0)"));
  frames.StepSeconds(6.0);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,true,0)"));
}

// The state is entered even with nothing to show and leaves by itself within 0.6 seconds. The HUD
// has to come back on this path too, or the player would be left without it.
TEST_F(ContentCameraTest, AnAttentionEntryWithoutATargetGoesBackToThePlayCamera) {
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_ATTENTION, false);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::ATTENTION));
  frames.StepSeconds(0.6);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,true,0)"));
}

TEST_F(ContentCameraTest, ThePortraitCameraOrbitsAt45DegreesLowerAndTurnsWithTheReverseSetting) {
  manager->SetContentSet(24, false);
  MirelCameraState* state = manager->GetCurrentState();
  ASSERT_TRUE(manager->IsCameraState(CameraMode::PORTRAIT));
  frames.Step();
  const engine::Vector3 centre(10, 0, 5);
  // The pitch is a fixed 45 here, not the preset's 20. At yaw 0 and distance 8 the orbit point is
  // 5.66 up and 5.66 back; 10 lower it is (10, -4.34, -0.66), so the camera stands below the
  // centre and looks up.
  const engine::Vector3 expected =
      centre + engine::Quaternion::Euler(45, state->CameraYaw(), 0) * engine::Vector3(0, 0, -state->CamRenderDist()) -
      engine::Vector3(0, 10, 0);
  ExpectNear(camera->GetCurPosition(), expected, 0.01f);
  // The rotation has to be worked out from the lowered position. A view pitched 45 degrees down,
  // as the orbit alone would give, would miss the centre.
  const engine::Vector3 forward = camera->GetCurRotation() * engine::Vector3::Forward();
  ExpectNear(forward, (centre - expected).Normalized(), 0.01f);  // it looks at the centre

  struct Case {
    bool reverse;
    float sign;
  };
  for (const Case& c : {Case{false, 1.0f}, Case{true, -1.0f}}) {
    // The same state is kept for both passes, so the setting has to be read at each drag and not
    // only at entry.
    settings.isCameraReverseRotation = c.reverse;
    // Read anew in each pass, because the turn of the first drag is still in the yaw when the
    // second begins.
    const float yaw = state->CameraYaw();
    manager->OnTouchMove(6.0f, 4.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
    EXPECT_FLOAT_EQ(state->CameraYaw() - yaw, 6.0f * c.sign);
  }
}

TEST_F(ContentCameraTest, ThePortraitCameraSinksAsItZoomsOutWithinItsLimitsAndCoastsAfterADrag) {
  manager->SetContentSet(24, false);
  MirelCameraState* state = manager->GetCurrentState();
  ASSERT_TRUE(manager->IsCameraState(CameraMode::PORTRAIT));
  frames.Step();
  const engine::Vector3 centre(10, 0, 5);
  // The preset's distance is 8: zoomed fully in the offset stops at 8 - 3,
  // fully out at -3.4; the orbit sinks by 10 * (1 - offset / 8).
  struct Case {
    float zoom;
    float offset;
    float lowered;
  };
  // Worked out for distance 8: at offset 5 the orbit sinks by 10 * (1 - 5 / 8) = 3.75, and at -3.4
  // by 10 * (1 + 3.4 / 8) = 14.25. Without zoom it is the full 10 of the test above.
  for (const Case& c : {Case{500.0f, 5.0f, 3.75f}, Case{-500.0f, -3.4f, 14.25f}}) {
    // Repeated until the offset has run into its limit, so the result does not depend on how far
    // one call zooms.
    for (int i = 0; i < 40; ++i) manager->SetZoomInOut(c.zoom, 0.02f);
    EXPECT_FLOAT_EQ(state->InverseCamDist(), c.offset) << c.zoom;
    frames.Step();
    const engine::Vector3 expected =
        centre + engine::Quaternion::Euler(45, state->CameraYaw(), 0) * engine::Vector3(0, 0, -state->CamRenderDist()) -
        engine::Vector3(0, c.lowered, 0);
    ExpectNear(camera->GetCurPosition(), expected, 0.01f);
  }

  // A drag turns the yaw; after the release it turns on and slows down,
  // and the rig's damping goes back to its mode's values.
  manager->OnTouchMoveBegin({}, MirelTouch::eEXT_TYPE::eNone);
  // The drag runs over several frames, so that the release has a movement to coast on.
  for (int i = 0; i < 5; ++i) {
    manager->OnTouchMove(4.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
    frames.Step();
  }
  // A damping that is not the mode's own is put in first. The zero after the release then proves
  // that the values were put back, and not merely that they were never touched.
  rig->SetAttributeValues(engine::Vector3(3, 3, 3), {}, {}, false);
  manager->OnTouchMoveUp({}, {}, MirelTouch::eEXT_TYPE::eNone);
  ExpectNear(Damping(), engine::Vector3());
  const float released = state->CameraYaw();
  frames.Step();
  const float first = state->CameraYaw() - released;
  frames.Step();
  // The turn of the second frame alone, with that of the first taken off. It must be smaller than
  // the first but still above zero, so the coast neither stops dead nor runs on at full speed.
  const float second = state->CameraYaw() - released - first;
  EXPECT_GT(first, 0.0f);
  EXPECT_GT(second, 0.0f);
  EXPECT_LT(second, first);
}

TEST_F(ContentCameraTest, TheNpcCloseUpGlidesInFromOneUnitFartherOutAndHoldsTheFraming) {
  AddNpc(5);
  ShowNpc(5, MirelNpcCameraState::NPC);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::NPC_INTERACTION));
  EXPECT_TRUE(actors.Has("HidActorHeadInfo()"));
  EXPECT_EQ(camera->Mode(), MirelCamera::VIRTUAL_CAMERA);
  // The base point lies on the line from the NPC towards the player, five
  // units out; the framing offset lifts it 0.7.
  ExpectNear(FollowTarget(), engine::Vector3(10, 0.7f, 9));
  // The follow target is at z 9, six units out, and zero damping makes the camera take that place
  // at once. One frame later the target is at z 10 with damping 1, and the unit in between is the
  // glide the player sees.
  ExpectNear(Damping(), engine::Vector3());
  ExpectNear(camera->VirtualCamLookTargetPosition(), kNpcCentre);
  frames.Step();
  ExpectNear(FollowTarget(), engine::Vector3(10, 0.7f, 10));
  ExpectNear(Damping(), engine::Vector3(1, 1, 1));
  // This close-up has no time limit of its own, unlike the direct swoop, and stays until it is
  // hidden.
  frames.StepSeconds(3.0);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NPC_INTERACTION));
  ExpectNear(FollowTarget(), engine::Vector3(10, 0.7f, 10));
  // AddNpc gave this NPC interaction type 0, which brings no greeting; type 1 in the next test
  // does.
  EXPECT_EQ(actors.Count("DoEmotion"), 0);
}

TEST_F(ContentCameraTest, AnInteractionNpcAndThePlayerTurnToEachOtherAndTheNpcGreets) {
  // Type 1 brings in the turns and the greeting. No frame is stepped in this test, so all three
  // calls must be made during the entry itself.
  AddNpc(5, 1);
  ShowNpc(5, MirelNpcCameraState::NPC);
  EXPECT_TRUE(actors.Has("SetRotationDirSlerp(1,0,0,1,1)"));   // the player faces +z
  EXPECT_TRUE(actors.Has("SetRotationDirSlerp(5,0,0,-1,1)"));  // the NPC faces back
  EXPECT_TRUE(actors.Has("DoEmotion(5,11,true,idleact01_town)"));
}

TEST_F(ContentCameraTest, TheNpcHideGlidesBackOntoThePlayCameraAndSaysFarewellOnlyAfterALongTalk) {
  struct Case {
    float heldSeconds;
    bool farewell;
  };
  for (const Case& c : {Case{1.0f, false}, Case{3.0f, true}}) {
    SCOPED_TRACE(c.heldSeconds);
    // The played sounds add up over the passes. Without this a farewell from one pass would count
    // in the next.
    platform.played.clear();
    AddNpc(5);
    // The length of the talk is measured in real time, which the test sets by hand. The frames
    // stepped in between therefore do not matter: the talk lasts exactly 1 or 3 seconds.
    MirelClock::SetRealtimeSinceStartup(100.0f);
    ShowNpc(5, MirelNpcCameraState::NPC);
    frames.Step();
    MirelClock::SetRealtimeSinceStartup(100.0f + c.heldSeconds);
    HideNpc(false);
    EXPECT_EQ(platform.Played("event:/se3d/npc/guard/guard_bye"), c.farewell);
    // Read after the hide has begun, so the glide is compared with where the play camera would
    // stand now, not with where it stood before the talk.
    const engine::Vector3 p0 = InGamePose();
    // A jump 0.85 in towards the player, then the glide back out.
    ExpectNear(FollowTarget(), p0 + (engine::Vector3(10, 0, 5) - p0).Normalized() * 0.85f);
    // The jump and the glide are two steps. This frame moves the target from the point 0.85
    // further in out to the in-game pose and raises the damping to 0.5.
    frames.Step();
    ExpectNear(FollowTarget(), p0);
    ExpectNear(Damping(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(manager->IsCameraState(CameraMode::NPC_INTERACTION));
    frames.StepSeconds(0.3);
    EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  }
}

TEST_F(ContentCameraTest, AnImmediateNpcHideSkipsTheGlideAndTheFarewellAndTakesThePlayersYaw) {
  AddNpc(5);
  actors.yaw = 77.0f;
  MirelClock::SetRealtimeSinceStartup(100.0f);
  ShowNpc(5, MirelNpcCameraState::NPC);
  auto* state = dynamic_cast<MirelNpcCameraState*>(manager->GetCurrentState());
  ASSERT_NE(state, nullptr);
  frames.Step();
  // Ten seconds of talk, well beyond the 3 that earn a farewell on a gliding hide. The silence is
  // therefore due to the immediate hide and not to a short talk.
  MirelClock::SetRealtimeSinceStartup(110.0f);
  HideNpc(true);
  // No frame is stepped after the hide: the change of state happens inside the call.
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  // The state object stays alive after it is left, so its yaw and its target can still be read
  // through the earlier pointer. The target must be empty by now, or the next entry would start
  // with an old actor.
  EXPECT_FLOAT_EQ(state->CameraYaw(), 77.0f);
  EXPECT_TRUE(platform.played.empty());
  EXPECT_FALSE(state->TargetActor().has_value());
}

TEST_F(ContentCameraTest, TheDirectNpcSwoopReturnsByItselfAndRunsTheFinishOfTheLastEntryOnce) {
  AddNpc(5);
  int first = 0, second = 0;
  ShowNpc(5, MirelNpcCameraState::DIRECT_NPC, [&] { ++first; });
  // The yaw of 180 is the centerYaw of the model and the pitch is 25, so the direction is (0,
  // -0.42, -0.91). Six units back from the centre is (10, 4.04, 20.44), and the glide ends five
  // units back at (10, 3.61, 19.53).
  const engine::Vector3 dir = engine::Quaternion::Euler(25, 180, 0) * engine::Vector3::Forward();
  ExpectNear(FollowTarget(), kNpcCentre - dir * 6.0f);
  EXPECT_EQ(rig->VirtualCamera()->lookAt(), nullptr);
  frames.Step();
  ExpectNear(FollowTarget(), kNpcCentre - dir * 5.0f);
  ExpectNear(Damping(), engine::Vector3(1.5f, 1.5f, 1.5f));
  frames.StepSeconds(0.3);
  // A second show before the return starts the swoop again.
  ShowNpc(5, MirelNpcCameraState::DIRECT_NPC, [&] { ++second; });
  // 0.4 seconds after the second show, but more than 0.7 after the first. Had the time of the
  // first swoop run on, the camera would already be back; 0.3 seconds later it is.
  frames.StepSeconds(0.4);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NPC_INTERACTION));
  frames.StepSeconds(0.3);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  // One more second, so that a finish called late or twice would still be counted.
  frames.StepSeconds(1.0);
  // The second show replaces the first together with its callback, so the first finish is dropped
  // and not run early.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NE(rig->VirtualCamera()->lookAt(), nullptr);
}

TEST_F(ContentCameraTest, TheNpcCloseUpWaitsFiveSecondsForTheModel) {
  struct Case {
    double loadAfter;
    bool framed;
  };
  for (const Case& c : {Case{6.0, false}, Case{3.0, true}}) {
    SCOPED_TRACE(c.loadAfter);
    AddNpc(5);
    MirelNpcCameraModel& model = actors.npcCameraModels[5];
    // The asset bundle stays marked as present and only the loaded model and its socket are
    // outstanding. Working through the reference changes the record the camera asks, which lets
    // the test complete the load later.
    model.isLoadedBaseModel = model.hasModelSocket = false;
    const engine::Vector3 before = FollowTarget();
    ShowNpc(5, MirelNpcCameraState::NPC);
    frames.StepSeconds(c.loadAfter);
    // While it waits, the camera must stay where it was and not frame a model that is not there.
    ExpectNear(FollowTarget(), before);
    model.isLoadedBaseModel = model.hasModelSocket = true;
    // Two frames, because the framing has two steps: first the model is found and the camera put
    // one unit farther out, then it is sent on to (10, 0.7, 10).
    frames.Step();
    frames.Step();
    EXPECT_EQ(engine::Vector3::Distance(FollowTarget(), engine::Vector3(10, 0.7f, 10)) < kEps, c.framed);
    // Holds for both cases: after 6 seconds the framing is given up, but the state is not. It
    // still needs the hide below to end.
    EXPECT_TRUE(manager->IsCameraState(CameraMode::NPC_INTERACTION));
    HideNpc(true);
  }
}

// Adds a roulette table that exists as an actor facing yaw 90. Its views are only prepared here
// and each test registers them itself, because the order of the show and the registration is what
// the tests are about.
class RouletteCameraTest : public ContentCameraTest {
 protected:
  void SetUp() override {
    ContentCameraTest::SetUp();
    RecordingActors::Actor& table = actors.AddActor(40);
    table.guid = "table1";
    table.facing = 90.0f;
    views.bettingCameraView = engine::Vector3(20, 1, 20);
    views.playRouletteCameraView = engine::Vector3(20, 1.5f, 20);
  }
  // Where the camera stands for a view: back from it along the table's
  // facing at the view's pitch and distance.
  engine::Vector3 ViewPose(bool play) const {
    // Pitch and distance come from the manager's own fields, so other values there do not break
    // the tests. The yaw of 90 used below is the facing of the table, set in SetUp.
    const float pitch = play ? manager->_rouletteCameraPlayDegree : manager->_rouletteCameraBetDegree;
    const float distance = play ? manager->_rouletteCameraPlayZoomDist : manager->_rouletteCameraBetZoomDist;
    const engine::Vector3 look = play ? views.playRouletteCameraView : views.bettingCameraView;
    // At pitch 0 the forward direction for yaw 90 is +x, so a distance d would put the camera at x
    // 20 - d. The pitch then lifts it above the view point.
    return look - engine::Quaternion::Euler(pitch, 90, 0) * engine::Vector3::Forward() * distance;
  }
  // Null as soon as another state is current, so it may only be used while the roulette camera is
  // on.
  MirelRouletteCameraState* State() const { return dynamic_cast<MirelRouletteCameraState*>(manager->GetCurrentState()); }

  MirelRouletteCameraViews views;
};

TEST_F(RouletteCameraTest, ABlendedShowWaitsForTheTableThenGlidesOntoTheBettingViewOnce) {
  // The flags after the table's name are show, blend and play view.
  manager->SetCasinoRouletteCamera("table1", true, true, false);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::CASINO_ROULETTE));
  EXPECT_FLOAT_EQ(State()->ActorYawDegree(), 90.0f);
  const engine::Vector3 before = FollowTarget();
  frames.Step();
  ExpectNear(FollowTarget(), before);  // no table registered yet
  // The waiting show goes on inside this call: the pose is checked next, before any frame is
  // stepped.
  miniGames.RegisterRoulette("table1", views);
  const engine::Vector3 cam = ViewPose(false);
  const engine::Vector3 back = (views.bettingCameraView - cam).Normalized();
  // `back` points from the camera to the view, so subtracting it places the camera 0.85 farther
  // out. The next frame glides it in.
  ExpectNear(FollowTarget(), cam - back * 0.85f);
  ExpectNear(camera->VirtualCamLookTargetPosition(), views.bettingCameraView);
  frames.Step();
  ExpectNear(FollowTarget(), cam);
  ExpectNear(Damping(), engine::Vector3(1.2f, 1.2f, 1.2f));
  EXPECT_EQ(State()->CasinoRouletteCameraStatus(), MirelRouletteCameraState::kStatusBettingView);
  // The same view again does nothing.
  manager->SetCasinoRouletteCamera("table1", true, false, false);
  // One lookup in all means that the repeated show was turned away before it asked for the table
  // again.
  EXPECT_EQ(miniGames.Count("GetRoulette"), 1);

  manager->SetCasinoRouletteCamera("", false, false, false);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

TEST_F(RouletteCameraTest, AnImmediateShowCutsToTheViewEachTime) {
  miniGames.RegisterRoulette("table1", views);
  manager->SetCasinoRouletteCamera("table1", true, false, true);
  ExpectNear(FollowTarget(), ViewPose(true));
  ExpectNear(Damping(), engine::Vector3());
  ExpectNear(camera->VirtualCamLookTargetPosition(), views.playRouletteCameraView);
  // An immediate show leaves the status at none. That is why the same show below is carried out
  // again, while a repeated blended one is turned away.
  EXPECT_EQ(State()->CasinoRouletteCameraStatus(), MirelRouletteCameraState::kStatusNone);
  // Moves the camera off the view, since otherwise a second cut that did nothing would look the
  // same as one that worked.
  camera->SetPosition(engine::Vector3(0, 50, 0), 0, true);
  manager->SetCasinoRouletteCamera("table1", true, false, true);
  ExpectNear(FollowTarget(), ViewPose(true));
}

// The first show is still waiting for its table when the camera is hidden. A registration that
// arrives afterwards must find that wait cancelled, or it would pull the play camera over to the
// table.
TEST_F(RouletteCameraTest, ATableThatRegistersAfterTheHideMovesNothing) {
  manager->SetCasinoRouletteCamera("table2", true, true, false);
  manager->SetCasinoRouletteCamera("", false, false, false);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  frames.Step();
  const engine::Vector3 before = camera->GetCurPosition();
  miniGames.RegisterRoulette("table2", views);
  frames.Step();
  ExpectNear(camera->GetCurPosition(), before);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

TEST_F(ContentCameraTest, TheHousingCameraLooksDownOntoTheEditingRigOnlyWhileEditing) {
  MirelHousingCameraView view;
  view.viewingPosition = engine::Vector3(5, 0, 5);
  view.cameraDistance = 10.0f;
  privateLand.housingView = view;
  privateLand.editing = true;
  manager->SetHousingCamera(true);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::HOUSING));
  EXPECT_EQ(camera->Mode(), MirelCamera::NORMAL_CAMERA);
  const int context = manager->CurrentContext();
  manager->SetHousingCamera(true);  // already there: not entered again
  EXPECT_EQ(manager->CurrentContext(), context);
  frames.StepSeconds(2.0);
  // The distance of 10 is used both as the height and as the way back, from (5, 0, 5) to (5, 10,
  // -5). The camera is therefore 14.1 units from the point and looks down at 45 degrees.
  ExpectNear(camera->GetCurPosition(), engine::Vector3(5, 10, -5));
  ExpectNear(camera->GetCurRotation() * engine::Vector3::Forward(), engine::Vector3(0, -1, 1).Normalized());
  // Out of edit mode the camera keeps its pose.
  privateLand.editing = false;
  // Moved 45 units away on two axes, so that a camera still following the rig could not pass the
  // check below.
  privateLand.housingView->viewingPosition = engine::Vector3(50, 0, 50);
  frames.Step();
  ExpectNear(camera->GetCurPosition(), engine::Vector3(5, 10, -5));
  manager->SetHousingCamera(false);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
}

class InstantMazeCameraTest : public ContentCameraTest {
 protected:
  void SetUp() override {
    ContentCameraTest::SetUp();
    // The capsule and the view have to be in place before the set is entered, because the entry
    // puts the rig over the capsule.
    world.capsuleWorldPosition = kCapsule;
    MirelHousingCameraView view;
    view.viewingPosition = kCapsule;
    view.cameraDistance = 10.0f;
    // Deliberately different from the viewing distance of 10: the entry must bring it down to 10,
    // which the first test checks.
    view.targetDistance = 20.0f;
    privateLand.housingView = view;
    manager->SetContentSet(kMazeSet, false);
    // The rig is placed on the frame after the entry, so the tests begin with it already over the
    // capsule.
    frames.Step();
  }
  // Returns a reference to the live view, so each call sees what the camera wrote last. The view
  // must be set, which SetUp does.
  const MirelHousingCameraView& View() const { return *privateLand.housingView; }
  // Asks the manager for the maze state itself and not for the current state, so a selection can
  // be set on it whichever camera is on.
  MirelInstantMazeCameraState* Maze() const { return manager->InstantMazeCameraState(); }

  static constexpr int kMazeSet = 26;
  static inline const engine::Vector3 kCapsule{100, 0, 50};
};

TEST_F(InstantMazeCameraTest, EachEntryPlacesTheRigOverTheCapsule) {
  ASSERT_TRUE(manager->IsCameraState(CameraMode::INSTANT_MAZE));
  ExpectNear(View().targetPosition, kCapsule);
  EXPECT_FLOAT_EQ(View().targetYaw, -90.0f);
  EXPECT_FLOAT_EQ(View().targetDistance, 10.0f);
  // Moves the rig by hand, 5 units on both axes. If the state placed it on each frame, the next
  // step would pull it back.
  privateLand.housingView->targetPosition = engine::Vector3(105, 0, 55);
  frames.Step();
  ExpectNear(View().targetPosition, engine::Vector3(105, 0, 55));  // placed once per entry
  // The maze's set is the one content cameras return to; another set leaves it.
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
  ASSERT_TRUE(manager->IsCameraState(CameraMode::NORMAL));
  manager->SetContentSet(kMazeSet, false);
  // The new entry has to bring the rig back from (105, 0, 55), where the first part of the test
  // left it.
  frames.Step();
  ExpectNear(View().targetPosition, kCapsule);
}

TEST_F(InstantMazeCameraTest, DragsOfAnyLengthKeepTheRigWithinTenUnitsOfTheCapsule) {
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign);
    // At distance 10 one call moves the rig by 10 / 20 = 0.5 and 37 / 20 = 1.85 units. Without a
    // limit 200 calls would carry it 100 and 370 units away.
    for (int i = 0; i < 200; ++i) manager->OnTouchMove(10.0f * sign, 37.0f * sign, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
    // The limit applies to x and z separately, so the rig ends in a corner about 14.1 units from
    // the capsule. The absolute value is taken because the rig's yaw decides which side a drag
    // leads to.
    EXPECT_NEAR(std::fabs(View().targetPosition.x - kCapsule.x), 10.0f, kEps);
    EXPECT_NEAR(std::fabs(View().targetPosition.z - kCapsule.z), 10.0f, kEps);
  }
  // A short drag moves it by the delta over 200 / distance, turned by the rig's yaw.
  privateLand.housingView->targetPosition = kCapsule;
  manager->OnTouchMove(2.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  // The drag of 2 over 200 / 10 = 20 is 0.1 unit. Turned by the yaw of -90 the step (-0.1, 0, 0)
  // becomes (0, 0, -0.1), so the rig ends at (100, 0, 49.9).
  ExpectNear(View().targetPosition,
             kCapsule + engine::Quaternion::Euler(0, -90, 0) * engine::Vector3(-2.0f / 20.0f, 0, 0));
}

TEST_F(InstantMazeCameraTest, ALoadedSelectedActorDrawsTheRigUntilADragAndTheZoomChangesTheDistance) {
  // Only 3 and 2 units from the capsule, so the limit of 10 does not come into play.
  actors.AddActor(8).position = engine::Vector3(103, 0, 52);
  Maze()->SelectActor = 8;
  frames.Step();
  ExpectNear(View().targetPosition, kCapsule);  // not loaded yet
  actors.finishLoaded.insert(8);
  frames.Step();
  ExpectNear(View().targetPosition, engine::Vector3(103, 0, 52));
  // A drag must drop the selection; otherwise the next frame would pull the rig back to the actor
  // and the player could not move away.
  manager->OnTouchMove(1.0f, 0.0f, 0.03f, {}, MirelTouch::eEXT_TYPE::eNone);
  EXPECT_FALSE(Maze()->SelectActor.has_value());
  manager->SetZoomInOut(2.0f, 0.03f);
  // The zoom of 2 takes 3 units off the distance of 10, so a positive zoom brings the camera
  // closer.
  EXPECT_FLOAT_EQ(View().targetDistance, 7.0f);
}

TEST_F(ContentCameraTest, TheInputFaceReachesTheNpcHousingRouletteAndMazeCameras) {
  // The face is given no manager and has to reach the fixture's one by itself. The checks after
  // each call go through it as well.
  MirelInputCamera face;
  AddNpc(5);
  face.SetContentSet(InputCameraFace::CONTENT_SET_KEY_NPC, false, true, false, std::int64_t{5},
                     InputCameraFace::NPC_CAMERA_TYPE_NPC, nullptr);
  EXPECT_TRUE(face.IsCameraState(CameraMode::NPC_INTERACTION));
  // Entered straight from the NPC close-up with no hide in between: a new content set replaces
  // whichever camera is on.
  face.SetHousingCamera(true);
  EXPECT_TRUE(face.IsCameraState(CameraMode::HOUSING));
  face.SetHousingCamera(false);
  EXPECT_TRUE(face.IsCameraState(CameraMode::NORMAL));
  face.SetCasinoRouletteCamera("table9", true, false, false);
  EXPECT_TRUE(face.IsCameraState(CameraMode::CASINO_ROULETTE));
  // No table of this name is registered. The state is entered all the same and its lookup is
  // recorded, which is enough to show that the call and the name came through.
  EXPECT_TRUE(miniGames.Has("GetRoulette(table9)"));
  face.SetCasinoRouletteCamera("", false, false, false);
  EXPECT_TRUE(face.IsCameraState(CameraMode::NORMAL));
  // The maze camera is not on here. The selection is kept by its state object, so it can be set
  // and cleared beforehand.
  face.SetInstantMazeSelectActor(8);
  MirelInstantMazeCameraState* maze = MirelCameraManager::GetDefault()->InstantMazeCameraState();
  ASSERT_NE(maze, nullptr);
  EXPECT_EQ(maze->SelectActor, std::optional<std::int64_t>(8));
  face.SetInstantMazeSelectActor(std::nullopt);
  EXPECT_FALSE(maze->SelectActor.has_value());
}

// The world map opens from behind the player towards the map point of its
// area: a union area ends looking along +z 45 degrees down, a tower along
// -z, a field 25 degrees down towards the map point.
TEST_F(ContentCameraTest, TheWorldMapOpeningEndsLookingDownOnTheMapPointOfTheArea) {
  core.playScene = true;
  // The blended opening needs this: without a valid capsule the map opens with neither blend nor
  // fog, as the last test shows.
  actors.validationCapsule = true;
  world.stage = MirelStageInfo{engine::Vector3(0, 3, 100), 4};
  struct Case {
    int area;
    engine::Vector3 forward;
  };
  // Both the sine and the cosine of 45 degrees, so (0, -s45, s45) is a unit vector along +z that
  // looks 45 degrees down.
  const float s45 = std::sqrt(0.5f);
  const float pitch25 = 25.0f * engine::Mathf::Deg2Rad;
  // For the field only y counts, -sin(25) = -0.42. Its heading depends on where the map point
  // lies, so the zeros in x and z are placeholders that the loop does not compare.
  for (const Case& c : {Case{MirelWorldmapCameraState::AREA_UNION, {0, -s45, s45}},
                        Case{MirelWorldmapCameraState::AREA_TOWER, {0, -s45, -s45}},
                        Case{MirelWorldmapCameraState::AREA_FIELD, {0, -std::sin(pitch25), 0}}}) {
    actors.areaType = c.area;
    // A status recorded in the previous pass would end the wait below before this opening has even
    // run.
    worldMap.calls.clear();
    const engine::Vector3 before = camera->GetCurPosition();
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_WORLDMAP, true);
    ASSERT_TRUE(manager->IsCameraState(CameraMode::WORLDMAP)) << c.area;
    EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_WORLDMAP);
    EXPECT_FLOAT_EQ(world.fogContexts[WorldFace::FOG_STATUS_WORLDMAP].fogEnd, 800.0f);
    // Waits for the map's own signal that the opening has ended, and the limit of 60 turns an
    // opening that never ends into a failure.
    ASSERT_TRUE(frames.StepUntil([&] { return worldMap.Has("SetWorldmapStatus(1)"); }, 60)) << c.area;
    // Must be read on the very frame the signal came, because one frame later the camera is back
    // on its earlier pose and the final view of the opening is gone.
    const engine::Vector3 forward = camera->GetCurRotation() * engine::Vector3::Forward();
    EXPECT_NEAR(forward.y, c.forward.y, 0.01f) << c.area;
    if (c.area != MirelWorldmapCameraState::AREA_FIELD) ExpectNear(forward, c.forward, 0.01f);
    frames.Step();  // then it holds the pose the game camera had
    ExpectNear(camera->GetCurPosition(), before, 0.05f);

    // The hide must also put the fog back, otherwise the play scene would keep the far fog end of
    // 800 that the map uses.
    manager->SetHideWorldmapCamera();
    EXPECT_FALSE(manager->IsCameraState(CameraMode::WORLDMAP));
    EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_DEFAULT);
    EXPECT_TRUE(worldMap.Has("OnWorldmapHideEvent()"));
  }
}

TEST_F(ContentCameraTest, InTheWorldMapTouchesMoveTheMapAndItsCameraIsTheActiveOne) {
  core.playScene = true;
  actors.validationCapsule = true;
  engine::Camera* mapCamera = engine::SceneObject::Create("map")->AddComponent<engine::Camera>();
  worldMap.worldmapCamera = mapCamera;
  // The map's camera is already registered here, yet the main camera stays active: it is the state
  // that switches over, not the registration.
  EXPECT_EQ(camera->ActiveCamera(), main);
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_WORLDMAP, true);
  EXPECT_TRUE(manager->IsWorldmapCameraState());
  EXPECT_TRUE(manager->IsCameraStateFast(CameraMode::WORLDMAP));
  EXPECT_FALSE(manager->IsLockChange());
  EXPECT_EQ(camera->ActiveCamera(), mapCamera);
  manager->OnTouchMoveBegin({100, 200}, MirelTouch::eEXT_TYPE::eNone);
  // One drag reaches the map as two calls, the horizontal 6 unchanged and the vertical 30 turned
  // into 0.1. The drag with the right button is passed on whole, as (4, 2).
  manager->OnTouchMove(6.0f, 30.0f, 0.03f, {100, 200}, MirelTouch::eEXT_TYPE::eNone);
  manager->OnTouchMove(4.0f, 2.0f, 0.03f, {100, 200}, MirelTouch::eEXT_TYPE::eRightClick);
  manager->SetZoomInOut(0.5f, 0.03f);
  EXPECT_TRUE(worldMap.Has("TouchMoveBegin(100,200)"));
  EXPECT_TRUE(worldMap.Has("TouchMoveDown(6,0)"));
  EXPECT_TRUE(worldMap.Has("TouchMoveDown(0,0.1)"));
  EXPECT_TRUE(worldMap.Has("TouchMoveCamera(4,2)"));
  EXPECT_TRUE(worldMap.Has("TouchZoomInOut(0.5)"));
  manager->SetHideWorldmapCamera();
  EXPECT_EQ(camera->ActiveCamera(), main);
}

TEST_F(ContentCameraTest, WithoutAValidCapsuleTheWorldMapOpensWithoutBlendOrFog) {
  core.playScene = true;
  actors.validationCapsule = false;
  manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_WORLDMAP, true);
  EXPECT_TRUE(manager->IsCameraState(CameraMode::WORLDMAP));
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_DEFAULT);
  // Many frames are run so that a blend started by mistake would have time to finish and report.
  // Status 1 marks the end of a blended opening and must not appear here.
  frames.Step(40);
  EXPECT_FALSE(worldMap.Has("SetWorldmapStatus(1)"));
  manager->SetHideWorldmapCamera();
}

}  // namespace
