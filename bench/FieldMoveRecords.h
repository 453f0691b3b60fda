#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "core/playfx/MirelActorEventType.h"
#include "services/WorldFace.h"
#include "tools/devfield/DevFieldServer.h"

// The server's share of moves in one frame of a busy field, sent as the
// field server sends them: `perSecond` move commands a second, each 3
// units along x at speed 3 from where the actor stands (out, then back on
// its next turn), on the actors in turn, gathered into one command push a
// frame that reaches the client through the local gateway (and from there
// its connector, session and the play scene's handlers). Positions go in
// the capsule's server frame.
class FieldMoveRecords {
 public:
  FieldMoveRecords(int perSecond, float frameSeconds) : perFrame_(static_cast<float>(perSecond) * frameSeconds) {}

  // Sends this frame's push (none when no command is due); false when the
  // field server refused it.
  bool Send(devfield::DevFieldServer& field, const std::vector<MirelActor*>& actors, const std::string& cuid) {
    due_ += perFrame_;
    std::string pcs;
    for (; due_ >= 1.0f; due_ -= 1.0f) {
      const int count = static_cast<int>(actors.size());
      const MirelActor* a = actors[static_cast<std::size_t>(next_ % count)];
      // Out and back: an actor's odd rounds return it, so that none walks
      // off the field.
      const float step = (next_++ / count) % 2 == 0 ? 3.0f : -3.0f;
      const engine::Vector3 from = a->Position();
      const engine::Vector3 to(from.x + step, from.y, from.z);
      if (!pcs.empty()) pcs += ',';
      pcs += "{\"id\":" + std::to_string(a->InstanceID()) + ",\"command\":{\"id\":" +
             std::to_string(static_cast<int>(MirelActorEventType::Move)) + ",\"seq\":" + std::to_string(++seq_) +
             ",\"movespd\":3,\"current_pos\":" + Position(from, cuid) + ",\"target_pos\":" + Position(to, cuid) + "}}";
    }
    if (pcs.empty()) return true;
    ++pushes_;
    return field.SendPush(0, "sc_channel_command_push", "{\"pc\":[" + pcs + "]}");
  }

  // The pushes sent so far.
  int pushes() const { return pushes_; }

 private:
  static std::string Position(const engine::Vector3& client, const std::string& cuid) {
    const engine::Vector3 p = WorldFace::Get().ClientToServerCoord(client, cuid);
    return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + ",\"z\":" + std::to_string(p.z) + "}";
  }

  float perFrame_;
  float due_ = 0.0f;
  std::int64_t seq_ = 1000;
  int next_ = 0;
  int pushes_ = 0;
};
