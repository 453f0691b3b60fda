// The per-type actions of MirelActorEventWork: what a due command does to
// the actor, to the local player and to the interface.
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/event/MirelActorEventWork.h"
#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/session/MirelPacketPCControl.h"
#include "services/InputCameraFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"

namespace {

using MirelActorEventWorkExecuteType = MirelActorEventType;

// The time given to the dark mode effect when a Dead command carries the value 3; see ExecuteDead.
constexpr float kDarkModeSeconds = 30.0f;

// A cut-scene key from the server names an asset: only plain relative
// addresses are played.
bool IsPlainAddress(std::string_view key) {
  // The empty test has to come first, because front() on an empty view is undefined.
  // "boss_12_dead" and "dead2camp/dead_cam" pass; "../x", "/x", a key with a backslash and a key
  // with a scheme are refused.
  return !key.empty() && key.find("..") == std::string_view::npos && key.front() != '/' &&
         key.find('\\') == std::string_view::npos && key.find("://") == std::string_view::npos;
}

// The cut scenes that come with a death: the player's own, and a tower
// boss's, after which the next floor follows.
struct DeathCutScene {
  std::int32_t seqKey;
  float showSec;
};
// An empty result means an ordinary cut scene, which ExecuteCutScene plays at once instead of
// queueing.
std::optional<DeathCutScene> DeathCutSceneOf(const std::string& key) {
  if (key == "dead2camp/dead_cam") return DeathCutScene{EventSquanceType::SEQ_KEY_PLAYER_DEAD, 100.0f};
  // Static, so the pattern is compiled on the first call and then reused. regex_match needs the
  // whole key to fit: "boss_12_dead" does, while "boss_dead" does not, since the pattern wants an
  // underscore on each side of the middle part.
  static const std::regex kBossDead("^boss_.*_dead$");
  if (std::regex_match(key, kBossDead)) return DeathCutScene{EventSquanceType::SEQ_KEY_NEXT_FLOOR, 0.0f};
  return std::nullopt;
}

// onStopped may be null: an ordinary scene has nothing to do at its end, while a death scene uses
// it to give up its place in the presentation queue.
void PlayCutScene(const std::string& path, const std::string& targetCuid, std::function<void()> onStopped) {
  InputCameraFace::Get().Play(path, targetCuid, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                              CutSceneMode::INGAME, false, std::move(onStopped));
}

}  // namespace

// Runs one command on the actor. Attack, skill, cast and move hand on the shared record itself;
// the other handlers get a plain reference, so one that defers work must copy what it needs, as
// ExecuteCutScene does.
void MirelActorEventWork::Execute(const std::shared_ptr<MirelActorEvent>& record) {
  MirelActorEvent& e = *record;
  switch (e.actorEventType) {
    case MirelActorEventWorkExecuteType::Attack:
      actor->DoAttack(record);
      break;
    case MirelActorEventWorkExecuteType::Dead:
      ExecuteDead(e);
      break;
    case MirelActorEventWorkExecuteType::LevelUp:
      if (actor->PlayerData().onLevelUp) actor->PlayerData().onLevelUp(e.value, e.value2, e.fp);
      break;
    case MirelActorEventWorkExecuteType::Skill:
      actor->DoSkill(record);
      break;
    case MirelActorEventWorkExecuteType::Skill_Cast:
      actor->DoSkillCast(record);
      break;
    case MirelActorEventWorkExecuteType::SkillCancel:
      // For this type the value is the seq of the skill event to take out, not a skill key.
      RemoveActorEventSkillBySeq(e.value);
      break;
    case MirelActorEventWorkExecuteType::Revival:
      actor->RevertPhysicsDead();
      actor->DoRevive();
      break;
    case MirelActorEventWorkExecuteType::Move:
      ExecuteMove(record);
      break;
    case MirelActorEventWorkExecuteType::Groggy:
      actor->SetDeadPosition(e.currentLocation.clientCoord);
      actor->DoGroggy(false);
      break;
    case MirelActorEventWorkExecuteType::CancelCommand:
      // The record's own seq is overwritten with the one it cancels, so from here on it no longer
      // carries its own number.
      e.seq = e.value;
      CancelBySeq(e.seq);
      break;
    case MirelActorEventWorkExecuteType::ReserveMove:
      // Acts only for the context that is reserved; zero or less means nothing is. ExecuteMove
      // drops a Move with that same context, so the reserved movement is left to this command.
      if (reserveContext > 0 && reserveContext == e.context) DoOnAfterAttackBaviour();
      break;
    case MirelActorEventWorkExecuteType::CutScene:
      ExecuteCutScene(e);
      break;
    case MirelActorEventWorkExecuteType::PCUpdate:
      ExecutePCUpdate(e);
      break;
    case MirelActorEventWorkExecuteType::PCControlUpdate:
      ExecutePCControlUpdate(e);
      break;
    case MirelActorEventWorkExecuteType::ChangeItem:
      ExecuteChangeItem(e);
      break;
    case MirelActorEventWorkExecuteType::TempinvenAutoDisassembleGet:
      ExecuteDisassembleGet(e);
      break;
    case MirelActorEventWorkExecuteType::Buff:
      ExecuteBuff(e);
      break;
    case MirelActorEventWorkExecuteType::StampLevelUp:
      ExecuteStampLevelUp(e);
      break;
    case MirelActorEventWorkExecuteType::PrivateLandLevelUp:
      ExecutePrivateLandLevelUp(e);
      break;
    case MirelActorEventWorkExecuteType::SummonStone:
      ExecuteSummonStone(e);
      break;
    case MirelActorEventWorkExecuteType::ShowFastEquip:
      ExecuteShowFastEquip(e);
      break;
    case MirelActorEventWorkExecuteType::SpeechBubbleAction:
      ExecuteSpeechBubble(e);
      break;
    case MirelActorEventWorkExecuteType::ShowDialog:
      ExecuteShowDialog(e);
      break;
    case MirelActorEventWorkExecuteType::TutorialEnd:
      TutorialsFace::Get().StopTutorial(e.value);
      break;
    case MirelActorEventWorkExecuteType::EnCounterEnemy:
      ExecuteEnCounterEnemy(e);
      break;
    case MirelActorEventWorkExecuteType::SearchEnemy:
      ExecuteSearchEnemy();
      break;
    case MirelActorEventWorkExecuteType::ReturnAnim:
      ExecuteReturnAnim();
      break;
    case MirelActorEventWorkExecuteType::ActiveNPCActionMenu:
      ExecuteActionMenu(e);
      break;
    default:
      break;
  }
}

// The value picks the kind of death. Only 0 and 1 put the actor in a dead state and go on to the
// killer's part below; 3 and unknown values return from the switch.
void MirelActorEventWork::ExecuteDead(MirelActorEvent& e) {
  // Set before the switch, so it applies to every value, even those that do not kill the actor.
  actor->SetDeadPosition(e.currentLocation.clientCoord);
  switch (e.value) {
    case 0:
      actor->DoDead(MirelActor::DeadStateType::Normal, false);
      break;
    case 1:
      actor->DoDead(MirelActor::DeadStateType::Play_Other_Dead_Anim, false);
      break;
    case 3:
      actor->AddAbnormalEffect(MirelAbnormalEffectType::ChangeDarkMode, kDarkModeSeconds, nullptr, std::string());
      return;
    default:
      return;
  }
  // The control actor's own death stops here; the motion driven by the killer is for the others.
  if (actor->IsControlActor()) return;
  // The killer may no longer be known to the manager, hence the null test. The motion plays only
  // for a kill by the control actor, with the skill that dealt it.
  MirelActor* killer = MirelActorManager::GetActor(e.targetInstanceId);
  if (killer && killer->IsControlActor()) actor->PlayDeadMotion(killer, e.death_skill_key);
}

void MirelActorEventWork::ExecuteMove(const std::shared_ptr<MirelActorEvent>& record) {
  MirelActorEvent& e = *record;
  // An attack marked as a user event is not interrupted: the Move is dropped. With any other
  // attack, or none active, it goes on to the checks below.
  if (IsControlActor() && actor->IsAttackState()) {
    const MirelActorEvent* attack = GetActiveEvent(static_cast<int>(MirelActorEventWorkExecuteType::Attack));
    if (attack && attack->bUserEvent) return;
  }
  // This move is held back for after the attack; the ReserveMove command with the same context
  // sets it off.
  if (reserveContext > 0 && reserveContext == e.context) return;
  if (!CheckActiveEvent(e)) return;
  const engine::Vector3 target = e.targetLocation.clientCoord;
  switch (e.value) {
    // These three hand over the whole record, as DoMove works from the event. The cases below use
    // the target position alone.
    case 0:
    case 3:
    case 5:
      actor->DoMove(record);
      break;
    case 1:
      actor->DoFixMovePos(target, 0.8f);
      break;
    case 4:
      actor->DoFixMovePos(target, 0.0f);
      break;
    case 6:
      // This case sets the position through the transform instead of walking there, so a running
      // Move state is ended first. Other states are left as they are.
      if (actor->ActorStateMachine().IsState(MirelActorStateType::Move)) {
        actor->DoIdle(IdleStatePlayType::None, false);
      }
      if (e.effect && e.effect->move_type() == 1) {
        // subId is in thousandths, so 350 becomes 0.35. The call stands before SetNaviPosition so
        // that Position() still gives the starting point of the effect.
        actor->PlayForceMoveEffect(actor->Position(), target, static_cast<float>(e.subId) / 1000.0f);
      }
      if (MirelActorTransform* transform = actor->ActorTransform()) transform->SetNaviPosition(target, false);
      break;
    default:
      break;
  }
}

void MirelActorEventWork::ExecuteCutScene(MirelActorEvent& e) {
  if (!IsPlainAddress(e.cutscene)) {
    // A command without a key ends silently; only a key that was given and refused is logged.
    if (!e.cutscene.empty()) engine::Log::Warning("actor", "a cut scene with the key \"{}\" is not played", e.cutscene);
    return;
  }
  const std::optional<DeathCutScene> death = DeathCutSceneOf(e.cutscene);
  if (!death) {
    PlayCutScene(e.cutscene, e.target_cuid, nullptr);
    return;
  }
  // The death screen (or the next floor) waits its turn in the presentation
  // queue; the cut scene plays when it comes and ends it when it stops.
  MirelEventSequanceManager::Play(
      death->seqKey, death->showSec,
      [path = e.cutscene, cuid = e.target_cuid](const EventSquanceParam& param) {
        // The path and cuid were copied because the event record may be reused before the queue
        // gets here. param is copied once more, as the stop callback runs after this call and its
        // reference may be gone.
        PlayCutScene(path, cuid, [param] { MirelEventSequanceManager::Stop(param); });
      },
      nullptr, 0.0f);
}

// Repacks the event into the form the packet control takes. Only these four fields travel on, so
// anything else the control side should see must be added here.
void MirelActorEventWork::ExecutePCControlUpdate(MirelActorEvent& e) {
  MirelPCControlUpdateEvent command;
  command.priority_time_stamp = e.priority_time_stamp;
  command.pcControlUpdate = e.pcControlUpdate;
  command.item_update_list = e.item_update_list;
  command.item_change_reason = e.item_change_reason;
  MirelPacketPCControl::getDefault()->ApplyActorEventPCControlUpdate(command);
}
