/*
 * Converts server records into actor events and hands them to the actor's queue, with a few
 * effects applied directly instead: cut scenes for absent actors, buff packets, the return to idle
 * and the shield gauge. Each entry point first looks the actor up, and only the command push does
 * anything when it is missing. Positions are turned from server into client coordinates on the
 * way. Sub-records kept by an event are copied, because the event may run after the received
 * record is gone.
 */
#include "core/playfx/PlaySceneActorEvents.h"

#include <memory>
#include <utility>

#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/CombatFace.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/PlatformFace.h"

namespace {

using CoordType = MirelLocation::CoordType;

// The result depends on the capsule as well as the point, so `cuid` must be the capsule the server
// position was given in.
engine::Vector3 ClientCoord(const KVNF::Position& p, const std::string& cuid) {
  return MirelLocation::Get(engine::Vector3(p.x(), p.y(), p.z()), CoordType::Server, cuid).clientCoord;
}

// Delete and except lists carry the item's key, tier, rarity and count only.
void FillItemCounts(std::vector<ItemChangeStruct>& list,
                    const google::protobuf::RepeatedPtrField<KVNF::ItemChange>& items) {
  // Clearing first makes the list mirror this record alone, and an empty record leaves an empty
  // list.
  list.clear();
  for (const KVNF::ItemChange& item : items) {
    ItemChangeStruct entry;
    entry.key = item.key();
    entry.tier = item.tier();
    entry.rarity = item.rarity();
    entry.count = item.count();
    list.push_back(entry);
  }
}

// Updates also carry what identifies one item instance and its place: sequence id, item id, slot
// and the exchanged origin key. An item id of 4294967301 (2^32 + 5) is stored as 5.
void FillItemUpdates(std::vector<ItemChangeStruct>& list,
                     const google::protobuf::RepeatedPtrField<KVNF::ItemChange>& items) {
  list.clear();
  for (const KVNF::ItemChange& item : items) {
    ItemChangeStruct entry;
    entry.seq_id = item.seq_id();
    // The update entry keeps the low 32 bits of the instance id.
    entry.item_id = static_cast<std::int32_t>(item.item_id());
    entry.key = item.key();
    entry.tier = item.tier();
    entry.rarity = item.rarity();
    entry.slot = item.slot();
    entry.count = item.count();
    entry.exchanged_origin_itemkey = item.exchanged_origin_itemkey();
    list.push_back(entry);
  }
}

// Appends one entry per record in the received order, all under the same type. Durations go from
// milliseconds to seconds, so 1500 becomes 1.5.
void AddEmitters(MirelActorEvent& event, MirelEmitterInfoDataType type,
                 const google::protobuf::RepeatedPtrField<KVNF::EmitterInfo>& list, const std::string& cuid) {
  for (const KVNF::EmitterInfo& e : list) {
    event.AddEmitterInfoData(type, e.target_id(), ClientCoord(e.target_pos(), cuid), e.emitter_key(),
                             static_cast<float>(e.duration()) * 0.001f);
  }
}

// Gives the event shared ownership of an immutable copy, so it stays valid however long the event
// waits in the queue.
template <class T>
std::shared_ptr<const T> CopyOf(const T& record) {
  return std::make_shared<const T>(record);
}

// The result points into `list` and owns nothing. It may be used only while the record lives and
// its list is unchanged.
std::vector<const KVNF::Buff*> Pointers(const google::protobuf::RepeatedPtrField<KVNF::Buff>& list) {
  std::vector<const KVNF::Buff*> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const KVNF::Buff& buff : list) out.push_back(&buff);
  return out;
}

}  // namespace

PlaySceneActorEvents::PlaySceneActorEvents(WaitPCCommandSink addWaitPCCommand)
    : addWaitPCCommand_(std::move(addWaitPCCommand)) {}

// An empty sink is accepted; commands for absent actors that would have gone to it are then
// dropped.
void PlaySceneActorEvents::SetWaitPCCommandSink(WaitPCCommandSink addWaitPCCommand) {
  addWaitPCCommand_ = std::move(addWaitPCCommand);
}

void PlaySceneActorEvents::On_sc_channel_command_push_pccommand(const KVNF::PCCommand& pcCommand,
                                                                std::int64_t timestamp, const std::string& cuid) {
  const KVNF::Command& cmd = pcCommand.command();
  ActorsFace& actors = ActorsFace::Get();
  std::optional<MirelActorInfo> actor = actors.GetActor(pcCommand.id());
  if (!actor) {
    if (cmd.id() == static_cast<int>(MirelActorEventType::CutScene)) {
      // Played now; queuing it as well would play it a second time when the
      // actor arrives.
      InputCameraFace::Get().Play(cmd.string_value(), cmd.target_cuid(),
                                  CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false,
                                  nullptr);
      return;
    }
    // Ids of zero or below name no actor that could arrive later, so such commands end here.
    if (pcCommand.id() > 0 && addWaitPCCommand_) addWaitPCCommand_(pcCommand, timestamp, cuid);
    return;
  }

  // The pair is reused from command to command. Without the reset, a command that carries no
  // position would take over the one of the command before it.
  _currentLocation.SetZero();
  _targetLocation.SetZero();
  if (cmd.has_current_pos()) _currentLocation.SetCoord(&cmd.current_pos(), CoordType::Server, cuid);
  if (cmd.has_target_pos()) _targetLocation.SetCoord(&cmd.target_pos(), CoordType::Server, cuid);

  std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
  MirelActorEvent& ev = *event;
  ev.actorEventType = static_cast<MirelActorEventType>(static_cast<std::int32_t>(cmd.id()));
  ev.seq = cmd.seq();

  // A buff's duration counts from the moment the server stamped into the
  // context. The adjusted value lives on the event only: the record stays
  // as received, so a replayed command is not adjusted twice.
  int duration = cmd.duration();
  // Example: duration 5000, context 20000 and a clock at 23000 ms give 5000 + (20000 - 23000) =
  // 2000 left. A context below 1 means no stamp, and the duration stays as received.
  if (ev.actorEventType == MirelActorEventType::Buff && cmd.context() >= 1) {
    const int nowMs = static_cast<int>(MirelClock::RealtimeSinceStartup() * 1000.0f);
    duration += static_cast<int>(cmd.context() - nowMs);
  }
  ev.SetDuration(duration, 0);

  ev.context = cmd.context();
  ev.value = static_cast<std::int32_t>(cmd.value());
  ev.value2 = static_cast<std::int32_t>(cmd.value2());
  ev.org_value = static_cast<std::int32_t>(cmd.org_value());
  ev.targetInstanceId = cmd.target_id();
  ev.subId = static_cast<std::int32_t>(cmd.sub_id());
  ev.currentLocation = _currentLocation;
  ev.targetLocation = _targetLocation;
  if (cmd.has_effect()) ev.effect = CopyOf(cmd.effect());
  if (cmd.has_area_effect()) ev.areaEffect = CopyOf(cmd.area_effect());
  if (cmd.has_action_menu()) ev.actionMenu = CopyOf(cmd.action_menu());
  ev.moveSpd = cmd.movespd();
  ev.spawn_actor_key = cmd.spawn_actor_key();
  // Uses the adjusted duration, so the time stamp agrees with what SetDuration received. A time
  // stamp of 10000 with duration 500 gives 10500.
  ev.priority_time_stamp = timestamp + duration;
  ev.priority_startupTime = MirelClock::RealtimeSinceStartup();
  ev.ap = cmd.ap();
  ev.dp = cmd.dp();
  ev.fp = cmd.fp();
  // The record holds the difference from normal speed: 0 becomes 1.0 and 0.25 becomes 1.25.
  ev.attackspd = cmd.attackspd() + 1.0f;
  ev.opposition = cmd.opposition_attacker();
  ev.death_skill_key = cmd.death_skill_key();
  ev.target_cuid = cmd.target_cuid();
  ev.skill_duration = static_cast<float>(cmd.skill_duration());
  // The moves are the event's own copies, turned into client coordinates.
  for (const KVNF::SkillMoveCommand& move : cmd.skill_move()) {
    ev.skill_move_list.push_back(move);
    KVNF::Position* pos = ev.skill_move_list.back().mutable_target_pos();
    // Reads the position from the received move and writes only to the copy, which keeps the
    // record in server coordinates for a later replay.
    const engine::Vector3 client = ClientCoord(move.target_pos(), cuid);
    pos->set_x(client.x);
    pos->set_y(client.y);
    pos->set_z(client.z);
  }
  ev.string_value = cmd.string_value();
  // The text counts as a cut scene only for id 0 or the local player's own actor. For other actors
  // it stays available in `string_value` alone.
  if ((pcCommand.id() == 0 || pcCommand.id() == actors.ControlActorId()) && !cmd.string_value().empty()) {
    ev.cutscene = cmd.string_value();
  }
  ev.change_effect = cmd.change_effect();
  if (cmd.has_npc_scene()) ev._paramValue0 = CopyOf(cmd.npc_scene());
  FillItemCounts(ev.item_delete_list, cmd.item_delete_list());
  FillItemUpdates(ev.item_update_list, cmd.item_update_list());
  FillItemCounts(ev.item_except_list, cmd.item_except_list());
  ev.item_change_reason = cmd.item_change_reason();
  ev.item_change_reason_value1 = cmd.item_change_reason_value1();
  ev.item_change_reason_value2 = cmd.item_change_reason_value2();
  ev.item_change_reason_strvalue1 = cmd.item_change_reason_strvalue1();
  ev.item_drop = cmd.item_drop();
  ev.item_msg_type = cmd.item_msg_type();

  // Only one emitter source is used, tried in this order: the single target, the transition list,
  // the multi-target list. A command with a single target and two list entries therefore adds one
  // emitter.
  if (cmd.has_target_emitter()) {
    const KVNF::EmitterInfo& e = cmd.target_emitter();
    ev.AddEmitterInfoData(MirelEmitterInfoDataType::DEFAULT, e.target_id(), ClientCoord(e.target_pos(), cuid),
                          e.emitter_key(), static_cast<float>(e.duration()) * 0.001f);
  } else if (cmd.target_emitter_list_size() > 0) {
    AddEmitters(ev, MirelEmitterInfoDataType::TRANSITION, cmd.target_emitter_list(), cuid);
  } else if (cmd.multi_target_emitter_size() > 0) {
    AddEmitters(ev, MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME, cmd.multi_target_emitter(), cuid);
  }

  if (cmd.messages_size() > 0) {
    ev.chatMessageList.clear();
    ev.chatMessageList.insert(ev.chatMessageList.end(), cmd.messages().begin(), cmd.messages().end());
  }
  // Unlike the emitter durations this is not scaled to seconds: 1500 stays 1500.0.
  ev.delay = static_cast<float>(duration);

  // Compares the actor's data key, not its instance id, so any instance of that boss matches. The
  // key is written when the command is converted, before the event runs.
  if (ev.actorEventType == MirelActorEventType::Dead && actor->gameActorDataKey == kFirstBossActorKey) {
    PlatformFace::Get().WriteDefaultManualKey(kManualKeyDeadOfFirstBoss);
  }
  // The event is moved away here, so everything that fills it through `ev` has to come earlier.
  // Commands pass true as the last argument, while the other methods here pass false.
  actors.AddActorEvent(actor->instanceId, std::move(event), true);
}

void PlaySceneActorEvents::PCUpdate(std::int64_t actorId, const KVNF::PCUpdate& update, std::int64_t timeStemp) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.GetActor(actorId)) return;

  CombatFace& combat = CombatFace::Get();
  // Sends one buff packet. Null `del` or `upd` leaves that list empty. The packet's buff pointers
  // lead into `update`, so they hold only as long as the caller's record does.
  auto dispose = [&](const google::protobuf::RepeatedPtrField<KVNF::Buff>& add,
                     const google::protobuf::RepeatedField<std::int64_t>* del,
                     const google::protobuf::RepeatedPtrField<KVNF::Buff>* upd, bool isSilence) {
    MirelBuffPacket packet;
    packet.actorId = actorId;
    packet.durationMs = update.duration();
    packet.timeStamp = timeStemp;
    packet.addList = Pointers(add);
    if (del) packet.delList.assign(del->begin(), del->end());
    if (upd) packet.updateList = Pointers(*upd);
    packet.isInit = false;
    packet.isSilence = isSilence;
    combat.DisposePacket(packet);
  };
  // Three packets go out in a fixed order: buffs, passives, silenced passives. They are sent even
  // when their lists are empty, and the silenced group has only additions.
  dispose(update.add_buff(), &update.del_buff(), &update.update_buff(), false);
  dispose(update.add_passive(), &update.del_passive(), &update.update_passive(), false);
  dispose(update.add_passive_silence(), nullptr, nullptr, true);

  // The buffs were handed over directly above; the event carries a full copy of the update for the
  // actor to process from its queue.
  std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
  event->actorEventType = MirelActorEventType::PCUpdate;
  event->priority_time_stamp = timeStemp + update.duration();
  event->SetDuration(update.duration(), 0);
  event->pcUpdate = CopyOf(update);
  actors.AddActorEvent(actorId, std::move(event), false);
}

// A positive duration starts a cast by queuing an event. Zero or less means the cast is over and
// acts at once, without going through the queue.
void PlaySceneActorEvents::ApplySkillCast(std::int64_t actorId, const KVNF::PCSKillCasting& pcSkillCasting,
                                          std::int64_t order_time_stamp, float timeGap) {
  (void)timeGap;
  ActorsFace& actors = ActorsFace::Get();
  std::optional<MirelActorInfo> actor = actors.GetActor(actorId);
  if (!actor) return;

  if (pcSkillCasting.duration() > 0) {
    const KVNF::Command& skill = pcSkillCasting.skill();
    std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
    event->actorEventType = MirelActorEventType::Skill_Cast;
    event->org_value = static_cast<std::int32_t>(skill.org_value());
    event->value = static_cast<std::int32_t>(skill.value());
    event->value2 = static_cast<std::int32_t>(skill.value2());
    event->spawn_actor_key = skill.spawn_actor_key();
    // The sub id carries the cast's duration here, not the skill command's own sub id.
    event->subId = pcSkillCasting.duration();
    event->priority_time_stamp = order_time_stamp;
    // No capsule id comes with the record, so the position is read relative to the actor's current
    // capsule. Without a target position the event's location is left untouched.
    if (skill.has_target_pos()) {
      event->targetLocation.SetZero();
      event->targetLocation.SetCoord(&skill.target_pos(), CoordType::Server, actor->curCUID);
    }
    event->targetInstanceId = skill.target_id();
    event->skillCasting = CopyOf(pcSkillCasting);
    actors.AddActorEvent(actorId, std::move(event), false);
    return;
  }
  // Only an actor still casting is sent to idle. One that has already moved to another state, or
  // has no state, is left alone, so a late end of cast does not interrupt it.
  std::optional<int> state = actors.CurrentStateType(actorId);
  if (state && *state == ActorsFace::kStateSkillCasting) {
    actors.DoIdle(actorId, ActorsFace::kIdlePlayTypeNone, false);
  }
}

// Queues the same event type as a single cast, but fills only `multiSkillCasting`. The stored
// record tells the two apart, and there is no branch for a finished cast.
void PlaySceneActorEvents::ApllayMuliSkillCast(std::int64_t actorId, const KVNF::PCSKillMultiCasting& pcMultiCasting,
                                               std::int64_t order_time_stamp, float timeGap) {
  (void)timeGap;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.GetActor(actorId)) return;
  std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
  event->actorEventType = MirelActorEventType::Skill_Cast;
  event->multiSkillCasting = CopyOf(pcMultiCasting);
  event->priority_time_stamp = order_time_stamp;
  actors.AddActorEvent(actorId, std::move(event), false);
}

void PlaySceneActorEvents::ApplyShieldSlider(std::int64_t actorId, const KVNF::PCShield* shield) {
  if (!ActorsFace::Get().GetActor(actorId)) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  // A shield with no points left is treated like a missing one: 300 of 500 shows the gauge, 0 of
  // 500 stops it.
  if (shield && shield->shield_hp() > 0) {
    presentation.ShowShieldSlider(actorId, shield->shield_hp(), shield->max_shield_hp());
  } else {
    presentation.StopShieldSlider(actorId);
  }
}
