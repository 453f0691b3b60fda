/*
 * Takes the player into a capsule, from the request to the packets that start play there. Excute
 * optionally fades the screen out and then calls Process, which leaves the old capsule's state
 * behind and branches by entry type into a portal jump, a teleport routine or an immediate finish.
 * Jumps and teleports end later through callbacks, which hold the entry by a Ref because it may be
 * gone by then. Finish closes the entry and notes the new capsule's PK type and effect;
 * IsLoadSimpleModel later uses that effect to decide how other players are shown.
 */
#include "world/capsule/MirelEntryCapsule.h"

#include <utility>

#include "core/UILoadingScreen.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/MirelPacketRelayStart.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "services/SettingsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIViewState.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "world/capsule/CapsuleLoadResult.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace {
constexpr const char* kMirelEntryCapsuleTag = "MirelEntryCapsule";
// Idle play type of an entry (the actor's idle without a town idle).
constexpr int kIdlePlayType = 3;
constexpr float kTeleportEffectSeconds = 1.5f;
// The settings' lowest graphics level.
constexpr int kLowestGraphicsLevel = 0;
}  // namespace

// Each object draws its own timer keys, so stopping them does not touch the timers of another
// entry.
MirelEntryCapsule::MirelEntryCapsule()
    : _noExcuteProcessFuncTimerHash(MirelUtil::GetGuidHashString()),
      _noExcuteOnFinishFuncTimerHash(MirelUtil::GetGuidHashString()) {}

void MirelEntryCapsule::StopTimers() {
  MirelTimerEvent::Stop(_noExcuteProcessFuncTimerHash, false);
  MirelTimerEvent::Stop(_noExcuteOnFinishFuncTimerHash, false);
}

bool MirelEntryCapsule::Excute(MirelEntryCapsuleParam param) {
  // The player enters the capsule free of its abnormal effects.
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) {
    actors.RemoveControlActorAbnormalEffects();
    actors.ClearControlActorValidationCapsule();
  }
  // Timers of an earlier entry that has not finished must not run on into this one.
  StopTimers();
  // Without a wanted fade, or without a loading screen to show it, Process runs at once inside
  // this call; otherwise it waits for the fade's callback.
  UILoadingScreen* screen = param.isFadeOut ? UILoadingScreen::Find() : nullptr;
  if (screen == nullptr) {
    Process(std::move(param));
    return true;
  }
  MirelTimerEvent::Play(_noExcuteProcessFuncTimerHash, 0.0f, kFadeGuardSeconds, {}, {});
  // Read out beforehand because param is moved into the callback within the same call, and the
  // order in which arguments are evaluated is not fixed.
  const int stage = param.contentStageKey;
  const int movetype = param.movetype;
  engine::Ref<MirelEntryCapsule> self(this);
  screen->FadeOut(
      [self, param = std::move(param)](bool) mutable {
        MirelEntryCapsule* entry = self.Get();
        if (entry == nullptr) return;
        MirelTimerEvent::Stop(entry->_noExcuteProcessFuncTimerHash, false);
        entry->Process(std::move(param));
      },
      stage, movetype);
  return true;
}

void MirelEntryCapsule::Process(MirelEntryCapsuleParam param) {
  EnterLogState = "START PROCESS";
  MirelTimerEvent::Play(_noExcuteOnFinishFuncTimerHash, 0.0f, kProcessGuardSeconds, {}, {});
  // Keeps the request as it came in, before the flags and the type are adjusted below.
  _enterParam = param;
  param.isSendRelayStartReq = true;
  param.isSendPlayStartReq = true;
  _isPlayTeleportArrive = false;
  ActorsFace& actors = ActorsFace::Get();
  // A portal jump needs a player whose base model is loaded. Without one the entry becomes a
  // first-enter teleport, which can do without a player.
  if (param.type == MirelCapsuleEntryType::PortalToPortal &&
      !(actors.HasControlActor() && actors.IsBaseModelLoaded(actors.ControlActorId()))) {
    param.isFirstEnter = true;
    param.type = MirelCapsuleEntryType::TelePort;
  }
  // Must follow the rewrite above, since it prepares by type: a jump turned into a teleport has to
  // get the teleport's clean-up.
  OnProcess(param);
  switch (param.type) {
    case MirelCapsuleEntryType::PortalToPortal:
      // Set before the jump starts, because its callback takes a copy of param and Finish reads
      // the flags from that copy.
      param.isSendRelayStartReq = param.isSendPlayStartReq = false;
      EnterLogState = "START JUMP_PORTAL";
      JumpPortal(param);
      break;
    case MirelCapsuleEntryType::TelePort:
      EnterLogState = "START TELEPORT";
      if (param.isNextFloor) param.isSendRelayStartReq = param.isSendPlayStartReq = false;
      // A newer teleport replaces one that is still waiting, so two routines do not compete over
      // the target capsule.
      if (_telePortRoutine.IsRunning()) StopRoutine(_telePortRoutine);
      _telePortRoutine = StartRoutine([this, param]() { return TelePort(param); });
      break;
    default:
      EnterLogState = "DEFAULT FINISH";
      Finish(param);
      break;
  }
  // A teleport may still be waiting or loading at this point, so this id names the capsule being
  // entered and does not prove that it is loaded.
  MirelEnterPacketContext::getDefault()->SetloadedCapsuleGUID(param.capsuleID);
  // Stores the type after any rewrite: a portal jump that fell back is remembered as a teleport.
  _prevEnterCapusleType = param.type;
}

void MirelEntryCapsule::OnProcess(const MirelEntryCapsuleParam& param) {
  UIPopupManager::HIdeLeftViewPopupAll();
  ActorsFace& actors = ActorsFace::Get();
  const bool hasPlayer = actors.HasControlActor();
  if (hasPlayer) {
    // A player whose context is not set up yet has no state to leave.
    const std::optional<MirelPickActor> self = actors.PickActor(actors.ControlActorId());
    if (self && self->isInit) {
      _isPrevCapsuleControlActorPK = actors.IsControlActorPKStatus();
      ActorPresentationFace::Get().BindAnimationEventReceiver(actors.ControlActorId());
      actors.DoIdle(actors.ControlActorId(), kIdlePlayType, false);
    }
    // A move queued for after a jump belongs to the capsule being left.
    actors.SetJumpAfterEvent(nullptr);
  }
  switch (param.type) {
    case MirelCapsuleEntryType::TelePort:
      // Hidden until it is placed in the capsule it goes to.
      if (hasPlayer) actors.SetVisible(actors.ControlActorId(), false);
      // A first enter only clears the actors. A reconnect keeps them and may mark a land being
      // edited. An ordinary teleport clears them, stops the physics of a player with a loaded
      // model and hides the contents bar.
      if (param.isFirstEnter) {
        actors.Clear(false);
      } else if (param.isReconnect) {
        MarkPrivateLandRestart();
      } else {
        actors.Clear(false);
        if (hasPlayer && actors.IsBaseModelLoaded(actors.ControlActorId())) {
          actors.DisablePhysics(actors.ControlActorId());
        }
        WidgetsFace::Get().HideContentsTopbar();
      }
      break;
    case MirelCapsuleEntryType::QuickMove:
    case MirelCapsuleEntryType::Shift:
      actors.Clear(false);
      break;
    default:
      break;
  }
  if (hasPlayer && InputCameraFace::Get().HasPlay()) InputCameraFace::Get().HideCursorAll();
  // Spawn entrances belong to the capsule being left.
  ActorPresentationFace::Get().UnloadAllSpawnEffects();
}

void MirelEntryCapsule::MarkPrivateLandRestart() {
  ClientCoreFace& core = ClientCoreFace::Get();
  if (core.IsPlayingAds() || core.IsNotShowReconnect()) return;
  PrivateLandFace& land = PrivateLandFace::Get();
  // A reconnect in the middle of editing a land takes the edit mode up again.
  if (land.IsPrivateLandEnter() && land.IsEditing()) land.MarkRestart();
}

// Takes param by value, so the routine owns its copy; a reference would dangle once Process has
// returned while the routine is still waiting.
engine::Routine MirelEntryCapsule::TelePort(MirelEntryCapsuleParam param) {
  const std::function<bool()> waitOver = [] { return ClientCoreFace::Get().IsPlaySceneReady(); };
  co_await engine::Until(waitOver);
  MirelCapsuleManager* capsules = MirelCapsuleManager::Instance();
  if (capsules == nullptr) co_return;
  // A capsule that is already there needs no effect, delay or request. Here onFinish runs before
  // Finish, the reverse of the order in OnTeleportLoaded.
  if (capsules->IsLoadedCapsule(param.capsuleID)) {
    if (param.onFinish) param.onFinish(true);
    Finish(param);
    co_return;
  }
  ActorsFace& actors = ActorsFace::Get();
  // The moving effect is presentation only: without an effect manager the
  // teleport goes on without it.
  if (actors.HasControlActor()) {
    const std::int64_t id = actors.ControlActorId();
    actors.StopCapsuleFlyMove(id);
    // The player's own departure is never dropped by the effect cap. The
    // entry has already ended the capsule's validation (the context
    // entered a capsule), so the capsule the player stands in decides.
    const std::optional<MirelActorInfo> player = actors.GetActor(id);
    if (player && !player->curCUID.empty()) PlayDepartureEffect(actors.Position(id), true);
  }
  // Unlike the player's own effect, those of the summons stay subject to the effect cap.
  for (const std::int64_t summon : actors.GetTempSummonActorArray()) PlayDepartureEffect(actors.Position(summon), false);
  co_await engine::Seconds(TeleportDelaySeconds);
  // Has to precede GoToCapsule, which may answer a loaded capsule before it returns.
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(param.capsuleID);
  engine::Ref<MirelEntryCapsule> self(this);
  capsules->GoToCapsule(param.capsuleID, param.guid,
                        [self, param](const CapsuleLoadResult& result, const std::string& answer) {
                          if (MirelEntryCapsule* entry = self.Get()) entry->OnTeleportLoaded(param, result, answer);
                        });
  co_await engine::NextFrame();
}

void MirelEntryCapsule::PlayDepartureEffect(const engine::Vector3& pos, bool ignoreMaxCount) {
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = ignoreMaxCount;
  request.effectPath = kTeleportEffect;
  request.pos = pos;
  request.destroyTime = kTeleportEffectSeconds;
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

// GoToCapsule hands back the guid it was given, and only an answer with this entry's guid finishes
// it. A failed load skips Finish but still reports false through onFinish.
void MirelEntryCapsule::OnTeleportLoaded(const MirelEntryCapsuleParam& param, const CapsuleLoadResult& result,
                                         const std::string& answer) {
  if (result.bSuccessed) {
    // A first enter puts the camera at the capsule's position and rotation. A later teleport marks
    // the arrival effect instead, and a reconnect does neither.
    if (param.isFirstEnter) {
      engine::SceneObject* camera = engine::SceneObject::Find("Main Camera");
      const engine::SceneObject* capsule = result.capsuleObject.Get();
      if (camera != nullptr && capsule != nullptr) {
        camera->transform()->SetPosition(capsule->transform()->position());
        camera->transform()->SetRotation(capsule->transform()->rotation());
      }
    } else if (!param.isReconnect) {
      _isPlayTeleportArrive = true;
    }
    if (answer == param.guid) Finish(param);
  }
  if (answer == param.guid && param.onFinish) param.onFinish(result.bSuccessed);
}

void MirelEntryCapsule::JumpPortal(const MirelEntryCapsuleParam& param) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) {
    EnterLogState = "FAILED JumpPortal - controlActor is Null";
    return;
  }
  engine::Ref<MirelEntryCapsule> self(this);
  const engine::Vector3 offset(param.jumpDestPos[0], param.jumpDestPos[1], param.jumpDestPos[2]);
  // The callback ignores the jump's result, so the entry finishes either way. The camera's next
  // capsule instance is reset even when the entry object is gone.
  const bool started = actors.DoJumpPortal(actors.ControlActorId(), param.destPortalIdent, offset,
                                           [self, param](bool, const std::string&) {
                                             InputCameraFace::Get().SetNextCapsuleInstance(0);
                                             if (MirelEntryCapsule* entry = self.Get()) entry->Finish(param);
                                           });
  if (!started) {
    EnterLogState = "FAILED JumpPortal - controlActor is Null";
    return;
  }
  // The parked summons follow their owner through the same portal.
  for (const std::int64_t summon : actors.GetTempSummonActorArray()) {
    actors.DoIdle(summon, kIdlePlayType, false);
    // The callback is empty because the owner's jump alone finishes the entry.
    actors.DoJumpPortal(summon, param.destPortalIdent, offset, [](bool, const std::string&) {});
  }
  // Stays set until Finish clears it at the end of the jump.
  UI::Util::UIViewState::SetIsJumping(true);
}

void MirelEntryCapsule::Finish(const MirelEntryCapsuleParam& param) {
  MirelTimerEvent::Stop(_noExcuteOnFinishFuncTimerHash, false);
  engine::Log::Info(kMirelEntryCapsuleTag, "entered {} (relay start {}, play start {})", param.capsuleID, param.isSendRelayStartReq,
                    param.isSendPlayStartReq);
  MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(param.isSendRelayStartReq, param.isSendPlayStartReq);
  HudFace::Get().SetSelectActorInfoEnable(true);
  // Reset before the lookup, so a capsule that is not loaded or has no identifier ends up with
  // Peace and NONE rather than the values of the capsule left behind.
  _curCapsulePkType = PKType::Peace;
  _curCapsuleEffect = CapsuleEffect::NONE;
  if (MirelCapsuleManager* capsules = MirelCapsuleManager::Instance()) {
    if (MirelCapsule* capsule = capsules->FindLoadedCapsule(param.capsuleID)) {
      if (const MirelCapsuleIdentifier* ident = capsule->CapsuleIdentifier()) {
        _curCapsulePkType = ident->pkType;
        _curCapsuleEffect = ident->capsuleEffect;
      }
    }
  }
  UI::Util::UIViewState::SetIsJumping(false);
}

bool MirelEntryCapsule::OnJumpPortal(int portalIndex, const std::string& capsuleUid, int destPortalIndex) {
  // A destination index of 0 leaves the arrival portal noted earlier untouched.
  if (destPortalIndex != 0) MirelEnterPacketContext::getDefault()->arrive_portalIdex = destPortalIndex;
  MirelPacketChannelEnter::SendChannelEnter(1, portalIndex, "", 0, capsuleUid);
  return true;
}

void MirelEntryCapsule::OnOutPrivateLand(int portalIndex) {
  MirelPacketChannelEnter::SendChannelEnter(1, portalIndex, "", 0, std::nullopt);
}

void MirelEntryCapsule::OnPrepareChannelEnter() { MirelPacketChannelEnter::SendChannelEnter(1, 0, "", 0, std::nullopt); }

// Decides whether another player gets the simple model. The player itself and anything that is not
// a player never do.
bool MirelEntryCapsule::IsLoadSimpleModel(std::int64_t targetId) const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || targetId == actors.ControlActorId()) return false;
  const std::optional<MirelPickActor> target = actors.PickActor(targetId);
  if (!target || target->npcTypeStringKey != "player") return false;
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  // The lowest graphics level overrides the capsule's effect: all other players are simplified
  // except party members.
  if (SettingsFace::Get().GraphicsLevel() == kLowestGraphicsLevel) return !parties.IsPartyMember(targetId);
  // Two of these effects compare dimensions in opposite ways: a target in the player's own
  // dimension is simplified under ALLY_DIMENSION_SIMPLE_MODE but keeps its full model under
  // EXCLUDE_GUILD_SIMPLE_MODE.
  switch (_curCapsuleEffect) {
    case CapsuleEffect::PC_SIMPLE_MODEL: return true;
    case CapsuleEffect::ENEMY_SIMPLE_MODE: return target->isAttackAblePC;
    case CapsuleEffect::ALLY_DIMENSION_SIMPLE_MODE: return target->dimension == actors.Dimension();
    case CapsuleEffect::EXCLUDE_PARTY_SIMPLE_MODE: return !parties.IsPartyMember(targetId);
    case CapsuleEffect::EXCLUDE_GUILD_SIMPLE_MODE: return target->dimension != actors.Dimension();
    default: return false;
  }
}
