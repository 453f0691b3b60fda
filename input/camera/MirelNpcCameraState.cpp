/*
 * Moves the camera in on an NPC and back out again, with coroutines that place the camera, change
 * the damping and wait. OnStart turns the entry's parameters into one SetNPCCamera call, which
 * stops the running routine and starts a show or a hide, or hands back at once. A glide has two
 * halves: a placement with zero damping sets the start, and a frame later a damped placement at
 * the goal makes the camera drift there. The show's target and start time stay in fields that the
 * farewell sound reads later.
 */
#include "input/camera/MirelNpcCameraState.h"

#include "core/MirelClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"

namespace {

engine::Vector3 Flat(const engine::Vector3& v) { return engine::Vector3(v.x, 0.0f, v.z); }

}  // namespace

MirelNpcCameraState::MirelNpcCameraState() : MirelCameraState(CameraMode::NPC_INTERACTION) {}

void MirelNpcCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::NPC_INTERACTION;
  option._isVirtualCamera = true;
}

void MirelNpcCameraState::OnStart() {
  const bool* isShow = Param<bool>(paramObj1);
  const bool* isImmediately = Param<bool>(paramObj2);
  const std::int64_t* target = Param<std::int64_t>(paramObj3);
  // A missing value keeps the kind of the last entry, and any number other than DIRECT_NPC counts
  // as NPC.
  if (const int* type = Param<int>(paramObj4)) _cameraType = *type == DIRECT_NPC ? DIRECT_NPC : NPC;
  _inGameCamState = _cameraMgr ? _cameraMgr->InGameCameraState() : nullptr;
  const bool show = isShow && *isShow;
  if (show) ActorsFace::Get().HidActorHeadInfo();
  // A direct swoop switches the look-at off, so each entry turns it on again.
  if (MirelMainVirtualCamera* rig = MainRig()) rig->EnableLookAt();
  SetNPCCamera(show, target ? std::optional<std::int64_t>(*target) : std::nullopt, isImmediately && *isImmediately);
}

void MirelNpcCameraState::OnEnd() {
  StopStateRoutine(_setNPCCameraRoutine);
  if (onFinishEvent) {
    // The callback is taken out and cleared before it runs, so it fires once and may set a new
    // one. The target is reset only afterwards, so TargetActor() still answers during the call.
    auto finish = std::move(onFinishEvent);
    onFinishEvent = nullptr;
    finish();
  }
  _targetActor.reset();
  _targetSetStartupTime = 0.0f;
}

void MirelNpcCameraState::SetNPCCamera(bool isShow, std::optional<std::int64_t> targetActor, bool isImmediately) {
  StopStateRoutine(_setNPCCameraRoutine);
  // An immediate hide needs no routine: the camera takes the player's facing and is handed back
  // within this call.
  if (!isShow && isImmediately) {
    if (MirelCamera::TryGetGameCamera()) SetDamping(engine::Vector3(1, 1, 1));
    ActorsFace& actors = ActorsFace::Get();
    if (actors.HasControlActor()) SetCameraYaw(actors.ControlActorYaw());
    ReturnToInGame();
    return;
  }
  _setNPCCameraRoutine = StartStateRoutine([this, isShow, targetActor, isImmediately] {
    return isShow ? ShowRoutine(targetActor, isImmediately) : HideRoutine();
  });
}

engine::Routine MirelNpcCameraState::HideRoutine() {
  if (!MirelCamera::TryGetGameCamera()) co_return;
  PlayByeSound();
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) {
    _setNPCCameraRoutine = engine::RoutineHandle();
    co_return;
  }
  SetDamping(engine::Vector3());
  if (const auto view = actors.CenterSocketPosition(actors.ControlActorId())) {
    MirelCamera::TryGetGameCamera()->SetLookTargetPosition(*view);
  }
  // p0 is the in-game position to end on. The glide starts 0.85 units from it towards the player,
  // so the camera backs out over a short last stretch instead of crossing the whole way from the
  // close-up.
  const engine::Vector3 p0 =
      _inGameCamState ? _inGameCamState->GetForceCalculatePosition() : MirelCamera::TryGetGameCamera()->GetCurPosition();
  const engine::Vector3 d = DirectionTo(p0, PlayerPosition());
  PlaceCamera(p0 + d * 0.85f);
  SetDamping(engine::Vector3());
  co_await engine::NextFrame();
  SetDamping(engine::Vector3(0.5f, 0.5f, 0.5f));
  PlaceCamera(p0);
  co_await engine::Seconds(0.2);
  RevertDamping(true);
  // The handle is dropped before the hand-back so that an OnEnd reached from there has no running
  // routine to stop.
  _setNPCCameraRoutine = engine::RoutineHandle();
  ReturnToInGame();
}

bool MirelNpcCameraState::ModelWaitDone(std::int64_t target, bool& ready) {
  const std::optional<MirelNpcCameraModel> model = ActorsFace::Get().NpcCameraModel(target);
  ready = false;
  if (!model || !model->hasAssetBundle) return true;
  if (model->isLoadedBaseModel) {
    ready = model->hasModelSocket;
    return true;
  }
  // A timeout reports the wait as over with ready still false: begun at 100.0, it goes on at 104.0
  // and gives up at 105.1.
  return engine::Time::time() - _modelWaitStart > kModelWaitSeconds;
}

engine::Routine MirelNpcCameraState::ShowRoutine(std::optional<std::int64_t> targetActor, bool isImmediately) {
  if (!MirelCamera::TryGetGameCamera()) co_return;
  _targetActor = targetActor;
  // Taken before the model wait, so loading time counts towards the farewell sound's minimum.
  _targetSetStartupTime = MirelClock::RealtimeSinceStartup();
  if (!targetActor) co_return;
  const std::int64_t target = *targetActor;
  const std::optional<MirelNpcCameraModel> first = ActorsFace::Get().NpcCameraModel(target);
  if (!first || !first->hasModelSocket) {
    _modelWaitStart = engine::Time::time();
    bool ready = false;
    while (!ModelWaitDone(target, ready)) co_await engine::NextFrame();
    if (!ready) co_return;
  }
  // The swoop frames the NPC alone, so it is chosen before the check for a player, and it ignores
  // isImmediately.
  if (_cameraType == DIRECT_NPC) {
    co_await DirectSwoop(target);
    co_return;
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) {
    _setNPCCameraRoutine = engine::RoutineHandle();
    co_return;
  }
  engine::Vector3 farther, final;
  FrameNpc(target, farther, final);
  if (isImmediately) {
    SetDamping(engine::Vector3());
    PlaceCamera(final);
    _setNPCCameraRoutine = engine::RoutineHandle();
    co_return;
  }
  // FrameNpc left the damping at zero, so this placement is not eased; the damped move begins a
  // frame later.
  PlaceCamera(farther);
  co_await engine::NextFrame();
  SetDamping(engine::Vector3(1, 1, 1));
  PlaceCamera(final);
  _setNPCCameraRoutine = engine::RoutineHandle();
}

engine::Routine MirelNpcCameraState::DirectSwoop(std::int64_t target) {
  const std::optional<MirelNpcCameraModel> model = ActorsFace::Get().NpcCameraModel(target);
  if (!model || !model->centerPosition) {
    // Without the centre to swoop over the camera hands back at once, so
    // that the menu waiting on the swoop still opens.
    RevertDamping(true);
    ReturnToInGame();
    co_return;
  }
  const engine::Vector3 v = *model->centerPosition;
  // The camera looks along dir, pitched 25 degrees on the NPC's yaw, from six units back and then
  // five, so it closes in by one. The look-at is switched off because it would compete with the
  // rotation set here.
  const engine::Vector3 dir = engine::Quaternion::Euler(25.0f, model->centerYaw, 0.0f) * engine::Vector3::Forward();
  if (MirelMainVirtualCamera* rig = MainRig()) {
    rig->DisableLookAt();
    rig->transform()->SetRotation(engine::Quaternion::LookRotation(dir, engine::Vector3::Up()));
  }
  PlaceCamera(v - dir * 6.0f);
  SetDamping(engine::Vector3());
  co_await engine::NextFrame();
  PlaceCamera(v - dir * 5.0f);
  SetDamping(engine::Vector3(1.5f, 1.5f, 1.5f));
  co_await engine::Seconds(0.5);
  _setNPCCameraRoutine = engine::RoutineHandle();
  ReturnToInGame();
  RevertDamping(true);
}

void MirelNpcCameraState::FrameNpc(std::int64_t target, engine::Vector3& farther, engine::Vector3& final) {
  ActorsFace& actors = ActorsFace::Get();
  const engine::Vector3 a = actors.Position(target);
  const engine::Vector3 b = PlayerPosition();
  const std::optional<MirelPickActor> npc = actors.PickActor(target);
  if (npc && npc->interactionNpcType == 1) {
    actors.SetRotationDirSlerp(actors.ControlActorId(), Flat(DirectionTo(b, a)), 1.0f);
    actors.SetRotationDirSlerp(target, Flat(DirectionTo(a, b)), 1.0f);
    actors.DoEmotion(target, kCustomAnimationEmotion, true, "idleact01_town");
  }
  SetDamping(engine::Vector3());
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  const std::optional<MirelNpcCameraModel> model = actors.NpcCameraModel(target);
  const MirelNpcCameraModel s = model ? *model : MirelNpcCameraModel{};
  if (s.centerPosition) {
    camera->SetLookTargetPosition(*s.centerPosition);
  } else {
    engine::Log::Error("camera", "MirelCamera._SetNPCCamera - not found viewTarget Camera, targetActorDataKey : {}",
                       actors.Row(target).key);
  }
  // With the NPC at (0,0,0), the player at (0,0,4), no extra yaw and a zoom of 3, u is (0,0,1) and
  // base is (0,0,3). r is then the identity, so final is (0,0,3) and farther is (0,0,4), each plus
  // npcCameraAddPos.
  const engine::Vector3 u = engine::Quaternion::AngleAxis(s.npcCameraYRot, engine::Vector3::Up()) * DirectionTo(a, b);
  const engine::Vector3 base = a + u * s.npcCameraZoomDist;
  const engine::Vector3 toPlayer = b - base;
  // A base that coincides with the player gives no direction to look along, hence the identity.
  const engine::Quaternion r = toPlayer.SqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(toPlayer)
                                                                 : engine::Quaternion::Identity();
  final = base + r * s.npcCameraAddPos;
  camera->AddLookTargetPosition(r * s.npcCameraLookAddPos);
  farther = a + u * (s.npcCameraZoomDist + 1.0f) + r * s.npcCameraAddPos;
}

void MirelNpcCameraState::PlayByeSound() {
  if (InputCameraFace::Get().IsPlaying() || !_targetActor) return;
  // With the default wait, an NPC shown for 2.0 s stays silent and one shown for 3.0 s may speak.
  if (!(MirelClock::RealtimeSinceStartup() - _targetSetStartupTime > _byeSoundPlayWaitTime)) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasActor(*_targetActor)) return;
  const MirelActorRow row = actors.Row(*_targetActor);
  // The text "null" in the row stands for no sound; a DialogueSound of "anna" would play
  // event:/se3d/npc/anna/anna_bye.
  if (row.key == 0 || row.DialogueSound == "null") return;
  PlatformFace::PlayIfPresent("event:/se3d/npc/" + row.DialogueSound + "/" + row.DialogueSound + "_bye");
}
