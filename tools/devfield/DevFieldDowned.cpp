/*
 * Tracks a downed player through its hit points, a timer and a shared entry that holds its striker
 * and the end of its time. OnKill makes the entry and starts the timer, and a rescue, a give-up or
 * the timer running out ends the state. Timer and entry are both keyed by the character, the entry
 * by its id as text. Rise is the timer's callback and also the give-up's last step outside a run,
 * so it checks the state again for itself.
 */
#include "tools/devfield/DevFieldDowned.h"

#include <algorithm>
#include <array>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldInstantRun.h"
#include "tools/devfield/DevFieldMoves.h"
#include "tools/devfield/DevFieldParty.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {
constexpr int kStateIdle = 0;  // the server actor state of one standing
}  // namespace

void DevFieldDowned::Register(DevFieldRegistry& registry) {
  registry.Add("cs_groggy_action_req", OnGiveUp);
  registry.AddAction(kGatherAction, OnRescue);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddKill(OnKill);
}

// Ignores a target that has no session in the field. It does not set the hit points: the later
// steps treat a character as down only while they are at 0, so they must already be there.
void DevFieldDowned::OnKill(DevFieldCall& killer, std::int64_t target) {
  DevFieldWorld& world = killer.World();
  DevFieldSession* downed = world.SessionOfCharacter(target);
  if (!downed || !downed->inField) return;
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(target);
  update.add_groggy_time(kRescueMs);
  update.add_killer_aid(killer.Session().characterId);
  world.SendToCapsule(downed->Place(), push);
  // The end is kept on the timer clock, not the clock that stamps the push, because OnRelayStart
  // subtracts the same timer clock from it. Struck down at 1000, the entry says 31000, and a
  // newcomer at 11000 is shown 20000 ms left.
  world.Shared(kTimer)[std::to_string(target)] = {{"striker", killer.Session().characterId},
                                                   {"untilMs", world.TimerNowMs() + kRescueMs}};
  world.StartTimer(*downed, kTimer, kRescueMs, Rise);
  DevFieldParty::PushMemberState(world, target, kRescueMs);
}

std::int64_t DevFieldDowned::Striker(DevFieldCall& call, std::int64_t downed) {
  const nlohmann::json& fallen = call.World().Shared(kTimer);
  const auto it = fallen.find(std::to_string(downed));
  return it != fallen.end() && it->is_object() ? it->value("striker", std::int64_t{0}) : 0;
}

// Whoever comes into a capsule sees those lying downed there with the time
// they have left and who struck them.
void DevFieldDowned::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto* relay = dynamic_cast<KVNF::sc_channel_relaystart_res*>(&answer);
  if (!relay) return;
  DevFieldWorld& world = call.World();
  const nlohmann::json& fallen = world.Shared(kTimer);
  for (KVNF::PC& pc : *relay->mutable_pc()) {
    const auto it = fallen.find(std::to_string(pc.id()));
    // An entry alone is not enough. Inside a run Rise returns early and leaves the entry behind,
    // so the timer must still be running as well.
    if (it == fallen.end() || !it->is_object() || !world.HasTimer(pc.id(), kTimer)) continue;
    const std::int64_t left = it->value("untilMs", std::int64_t{0}) - world.TimerNowMs();
    // A timer that is due but has not fired yet would give a negative time; the clamp shows 0
    // instead.
    pc.set_groggy_time(static_cast<int>(std::clamp<std::int64_t>(left, 0, kRescueMs)));
    pc.set_killer_aid(it->value("striker", std::int64_t{0}));
  }
}

// The place is compared before the distance, since positions in different places can't be measured
// against each other. A rescuer at 0 hit points is turned down, so two downed players can't raise
// one another.
bool DevFieldDowned::MayRescue(DevFieldCall& call, const DevFieldSession& downed, const DevFieldCharacter& fallen) {
  DevFieldWorld& world = call.World();
  const DevFieldCharacter* rescuer = call.State();
  const DevFieldSession& self = call.Session();
  if (!rescuer || &downed == &self || !downed.inField || !self.inField || rescuer->hp <= 0) return false;
  if (fallen.hp > 0 || !world.HasTimer(downed.characterId, kTimer)) return false;
  if (downed.Place() != self.Place() || Striker(call, downed.characterId) == self.characterId) return false;
  const std::array<float, 3> at{fallen.pos[0], fallen.pos[1], fallen.pos[2]};
  return DevFieldMoves::DistanceFrom(call, at) <= kRescueReach + DevFieldMoves::kSlack;
}

// Gathers of every kind arrive here, so one that is not a valid rescue returns silently.
void DevFieldDowned::OnRescue(DevFieldCall& call) {
  const std::int64_t target = call.Request<KVNF::cs_channel_action_req>().command().target_id();
  DevFieldWorld& world = call.World();
  DevFieldSession* downed = target > 0 ? world.SessionOfCharacter(target) : nullptr;
  DevFieldCharacter* fallen = downed ? world.StateOf(*downed) : nullptr;
  if (!fallen || !MayRescue(call, *downed, *fallen)) return;
  // Stops the countdown before the character stands, so that it no longer runs towards Rise.
  world.CancelTimer(target, kTimer);
  world.Shared(kTimer).erase(std::to_string(target));
  // Integer division can give 0, which would still read as downed, hence the minimum of 1. A
  // maximum of 40 gives 20, and a maximum of 1 gives 0, raised to 1.
  fallen->hp = std::max<std::int64_t>(1, fallen->hpMax * kRescueHpPercent / 100);
  world.MarkChanged();
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(target);
  update.add_hp(fallen->hp);
  update.add_state(kStateIdle);
  update.add_groggy_time(0);
  world.SendToCapsule(downed->Place(), push);
  DevFieldParty::PushMemberState(world, target, 0);
}

void DevFieldDowned::OnGiveUp(DevFieldCall& call) {
  const DevFieldCharacter* state = call.State();
  if (!state || !call.Session().inField || state->hp > 0) return;
  // Timer and entry are cleared before the branch, because Leave and Rise both end the downed
  // state. Rise erases the entry again, which does no harm when it is already gone.
  call.World().CancelTimer(call.Session().characterId, kTimer);
  call.World().Shared(kTimer).erase(std::to_string(call.Session().characterId));
  if (!DevFieldInstantRun::InRun(call)) return Rise(call);
  DevFieldInstantRun::Leave(call);
  DevFieldParty::PushMemberState(call.World(), call.Session().characterId, 0);
}

void DevFieldDowned::Rise(DevFieldCall& call) {
  DevFieldCharacter* state = call.State();
  const DevFieldScenario::Character* pc = call.Character();
  // A run's fallen are the run's: it takes them out as it ends.
  if (!state || !pc || state->hp > 0 || DevFieldInstantRun::InRun(call)) return;
  state->hp = state->hpMax;
  call.World().Shared(kTimer).erase(std::to_string(pc->id));
  call.World().MarkChanged();
  DevFieldParty::PushMemberState(call.World(), pc->id, 0);
  KVNF::sc_channel_relaystart_res start;
  // The filled relay start is only read here, for the start capsule and the character's position
  // in it; it is not sent. Without a record for this character the position stays at 0, 0, 0.
  call.Fill(start);
  float at[3] = {0, 0, 0};
  for (const KVNF::PC& record : start.pc()) {
    if (record.id() != pc->id) continue;
    at[0] = record.pos().current_pos().x();
    at[1] = record.pos().current_pos().y();
    at[2] = record.pos().current_pos().z();
  }
  call.World().MoveTo(call.Session(), start.cuid(), std::string(), at, 0);
}

}  // namespace devfield
