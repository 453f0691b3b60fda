#include "tools/devfield/DevFieldMoves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldMovesTag = "devfield";
constexpr const char* kMovesPart = "moves";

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

using Point = std::array<float, 3>;

Point PointOf(const KVNF::Position& at) { return {at.x(), at.y(), at.z()}; }

Point Kept(const DevFieldCharacter& state) { return {state.pos[0], state.pos[1], state.pos[2]}; }

float Flat(const Point& a, const Point& b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }

// The flat distance from p to the stretch from a to b.
float FromStretch(const Point& p, const Point& a, const Point& b) {
  const float dx = b[0] - a[0];
  const float dz = b[2] - a[2];
  const float length = dx * dx + dz * dz;
  const float t = length > 0 ? std::clamp(((p[0] - a[0]) * dx + (p[2] - a[2]) * dz) / length, 0.0f, 1.0f) : 0.0f;
  return Flat(p, {a[0] + t * dx, 0, a[2] + t * dz});
}

nlohmann::json ToJson(const Point& p) { return nlohmann::json::array({p[0], p[1], p[2]}); }

Point FromJson(const nlohmann::json& v) {
  Point p{0, 0, 0};
  for (std::size_t i = 0; i < 3 && v.is_array() && i < v.size(); ++i) p[i] = v[i].get<float>();
  return p;
}

// What the server keeps of the character's last move, on its link: the
// move's start, where it ended, the budget left and when.
struct Path {
  Point from;
  Point to;
  float budget = 0;
  std::int64_t at = 0;
};

// The character's path as it stands now. One the server moved elsewhere
// since its last move (an entry, a teleport, a walk of the world map)
// starts again from its place with a full budget.
Path PathNow(const DevFieldCall& call, const DevFieldCharacter& state) {
  const float speed = DevFieldMoves::TopSpeed(call);
  const float cap = speed * static_cast<float>(DevFieldMoves::kLeadMs) / 1000.0f;
  const std::int64_t now = call.World().ClockMs();
  const Point kept = Kept(state);
  const nlohmann::json& last = call.LinkPart(kMovesPart);
  if (!last.contains("to") || Flat(FromJson(last.at("to")), kept) > 1e-3f) return Path{kept, kept, cap, now};
  const std::int64_t elapsed = std::max<std::int64_t>(0, now - last.value("at", now));
  const float budget = std::min(cap, last.value("budget", 0.0f) + speed * static_cast<float>(elapsed) / 1000.0f);
  return Path{FromJson(last.at("from")), kept, budget, now};
}

// The mover is told where the server has it, so that its next move starts
// there.
void TellWhereItStands(DevFieldCall& call, const DevFieldCharacter& state) {
  KVNF::sc_channel_update_position_push push;
  push.set_id(call.Session().characterId);
  for (KVNF::Position* at : {push.mutable_current_pos(), push.mutable_target_pos()}) {
    at->set_x(state.pos[0]);
    at->set_y(state.pos[1]);
    at->set_z(state.pos[2]);
    at->set_degree(state.degree);
  }
  push.set_duration(0);
  call.Push(push);
}

// Whether the move, from `start` (when it names one) to `end`, is one the
// character can make from where the server has it; the path is kept when
// it is.
bool Reachable(DevFieldCall& call, const KVNF::Position* start, const KVNF::Position& end) {
  DevFieldCharacter* state = call.State();
  if (!state) return false;
  const Path path = PathNow(call, *state);
  const std::int64_t id = call.Session().characterId;
  if (start) {
    if (const float off = FromStretch(PointOf(*start), path.from, path.to); off > DevFieldMoves::kSlack) {
      engine::Log::Info(kDevFieldMovesTag, "a move of {} starts {} from where it stands; refused", id, off);
      TellWhereItStands(call, *state);
      return false;
    }
  }
  const float travel = Flat(path.to, PointOf(end));
  if (travel > path.budget + DevFieldMoves::kSlack) {
    engine::Log::Info(kDevFieldMovesTag, "a move of {} covers {}, its speed allows {}; refused", id, travel, path.budget);
    TellWhereItStands(call, *state);
    return false;
  }
  call.LinkPart(kMovesPart) = {{"from", ToJson(start ? PointOf(*start) : path.to)},
                               {"to", ToJson(PointOf(end))},
                               {"budget", std::max(0.0f, path.budget - travel)},
                               {"at", path.at}};
  return true;
}

}  // namespace

float DevFieldMoves::TopSpeed(const DevFieldCall& call) {
  // Read in place: every move asks, and the relay start's answer is large.
  const nlohmann::json* spd = &call.Scenario().answers;
  for (const char* name : {"sc_channel_relaystart_res", "control", "movespd"}) {
    const auto it = spd->is_object() ? spd->find(name) : spd->end();
    if (it == spd->end()) return kDefaultTopSpeed;
    spd = &*it;
  }
  float top = 0;
  for (const char* kind : {"movespd_walk", "movespd_run", "movespd_fastrun"}) {
    const auto it = spd->is_object() ? spd->find(kind) : spd->end();
    if (it != spd->end() && it->is_number()) top = std::max(top, it->get<float>());
  }
  return top > 0 ? top : kDefaultTopSpeed;
}

float DevFieldMoves::DistanceFrom(const DevFieldCall& call, const std::array<float, 3>& point) {
  const DevFieldCharacter* state = call.State();
  if (!state) return std::numeric_limits<float>::infinity();
  const Path path = PathNow(call, *state);
  return FromStretch(point, path.from, path.to);
}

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
  const KVNF::Position* start = req.has_current_pos() ? &req.current_pos() : nullptr;
  if (!Sound(call, {start, req.has_target_pos() ? &req.target_pos() : nullptr})) return;
  const KVNF::Position& end = req.has_target_pos() ? req.target_pos() : req.current_pos();
  if (!Reachable(call, req.has_target_pos() ? start : nullptr, end)) return;
  Place(call, end);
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
  const KVNF::Position* start = used.has_current_pos() ? &used.current_pos() : nullptr;
  if (!Sound(call, {start, used.has_target_pos() ? &used.target_pos() : nullptr})) return;
  // A move to a point starts where the server has the character: the
  // client names the place it last stood still (which lags behind a walk
  // or a capsule change), so its start is replaced, never taken.
  std::optional<KVNF::Position> from;
  if (used.has_target_pos() || start) {
    const KVNF::Position& end = used.has_target_pos() ? used.target_pos() : *start;
    if (!Reachable(call, nullptr, end)) return;
    if (const DevFieldCharacter* state = call.State(); state && used.has_current_pos()) {
      from = used.current_pos();
      from->set_x(state->pos[0]);
      from->set_y(state->pos[1]);
      from->set_z(state->pos[2]);
    }
    Place(call, end);
  }
  KVNF::sc_channel_command_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCCommand& moved = *push.add_pc();
  moved.set_id(session.characterId);
  KVNF::Command& command = *moved.mutable_command() = used;
  if (from) *command.mutable_current_pos() = *from;
  command.set_seq(call.World().NextSeq());
  command.clear_context();
  call.World().SendToOthers(session, push);
}

}  // namespace devfield
