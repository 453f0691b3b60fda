#include "tools/devfield/DevFieldMoves.h"

#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// The character now stands where the move ends.
void Place(DevFieldCall& call, const KVNF::Position& at) {
  DevFieldCharacter* state = call.State();
  if (!state) return;
  state->pos[0] = at.x();
  state->pos[1] = at.y();
  state->pos[2] = at.z();
  state->degree = at.degree();
  call.World().MarkChanged();
  if (const DevFieldRegistry* registry = call.World().Registry()) registry->Moved(call);
}

}  // namespace

void DevFieldMoves::Register(DevFieldRegistry& registry) {
  registry.Add("cs_channel_update_position_req", OnPositionUpdate);
  registry.AddAction(kMove, OnMoveAction);
  registry.AddAction(kReserveMove, OnMoveAction);
}

void DevFieldMoves::OnPositionUpdate(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_channel_update_position_req>();
  const DevFieldSession& session = call.Session();
  if (!session.inField) return;
  Place(call, req.has_target_pos() ? req.target_pos() : req.current_pos());
  KVNF::sc_channel_update_position_push push;
  push.set_id(session.characterId);
  *push.mutable_current_pos() = req.current_pos();
  *push.mutable_target_pos() = req.target_pos();
  push.set_duration(req.duration());
  call.World().SendToOthers(session, push);
}

void DevFieldMoves::OnMoveAction(DevFieldCall& call) {
  const KVNF::Command& used = call.Request<KVNF::cs_channel_action_req>().command();
  const DevFieldSession& session = call.Session();
  if (!session.inField) return;
  if (used.has_target_pos()) {
    Place(call, used.target_pos());
  } else if (used.has_current_pos()) {
    Place(call, used.current_pos());
  }
  KVNF::sc_channel_command_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCCommand& moved = *push.add_pc();
  moved.set_id(session.characterId);
  KVNF::Command& command = *moved.mutable_command() = used;
  command.set_seq(call.World().NextSeq());
  command.clear_context();
  call.World().SendToOthers(session, push);
}

}  // namespace devfield
