#include "tools/devfield/DevFieldDowned.h"

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldInstantRun.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

void DevFieldDowned::Register(DevFieldRegistry& registry) {
  registry.Add("cs_groggy_action_req", OnGiveUp);
  registry.AddKill(OnKill);
}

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
  world.StartTimer(*downed, kTimer, kRescueMs, Rise);
}

void DevFieldDowned::OnGiveUp(DevFieldCall& call) {
  const DevFieldCharacter* state = call.State();
  if (!state || !call.Session().inField || state->hp > 0 || DevFieldInstantRun::InRun(call)) return;
  call.World().CancelTimer(call.Session().characterId, kTimer);
  Rise(call);
}

void DevFieldDowned::Rise(DevFieldCall& call) {
  DevFieldCharacter* state = call.State();
  const DevFieldScenario::Character* pc = call.Character();
  // A run's fallen are the run's: it takes them out as it ends.
  if (!state || !pc || state->hp > 0 || DevFieldInstantRun::InRun(call)) return;
  state->hp = state->hpMax;
  call.World().MarkChanged();
  KVNF::sc_channel_relaystart_res start;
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
