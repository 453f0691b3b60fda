#include "tools/devfield/DevFieldMoves.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldMovesTag = "devfield";

// True when every position the move names is a point; else the move is
// logged as refused.
bool Sound(const DevFieldCall& call, std::initializer_list<const KVNF::Position*> positions) {
  for (const KVNF::Position* at : positions) {
    if (at && !DevFieldMoves::IsPoint(*at)) {
      engine::Log::Info(kDevFieldMovesTag, "a move of {} names no point ({}, {}, {}, {}); refused",
                        call.Session().characterId, at->x(), at->y(), at->z(), at->degree());
      return false;
    }
  }
  return true;
}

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

bool DevFieldMoves::IsPoint(const KVNF::Position& at) {
  return std::isfinite(at.x()) && std::isfinite(at.y()) && std::isfinite(at.z()) && std::isfinite(at.degree());
}

void DevFieldMoves::Register(DevFieldRegistry& registry) {
  registry.Add("cs_channel_update_position_req", OnPositionUpdate);
  registry.AddAction(kMove, OnMoveAction);
  registry.AddAction(kReserveMove, OnMoveAction);
}

void DevFieldMoves::OnPositionUpdate(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_channel_update_position_req>();
  const DevFieldSession& session = call.Session();
  if (!session.inField) return;
  if (!Sound(call, {req.has_current_pos() ? &req.current_pos() : nullptr,
                    req.has_target_pos() ? &req.target_pos() : nullptr})) {
    return;
  }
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
  if (!Sound(call, {used.has_current_pos() ? &used.current_pos() : nullptr,
                    used.has_target_pos() ? &used.target_pos() : nullptr})) {
    return;
  }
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
