#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

namespace KVNF {
class sc_channel_add_push;
class sc_channel_command_push;
class sc_channel_del_push;
class sc_channel_update_position_push;
}  // namespace KVNF

// What the assembled client's network hub dispatched of the field's actor
// pushes, in the order it dispatched them: the actors added and removed,
// the actors' commands and the moves. Registered on the hub's first route
// while the client plays; main thread only, as the hub is.
class ClientPushLog : public MirelNetworkLifetime {
 public:
  struct Command {
    std::int64_t actor = 0;
    std::int64_t id = 0;
    std::int64_t value = 0;
    std::int64_t target = 0;
  };
  struct Move {
    std::int64_t actor = 0;
    float x = 0, y = 0, z = 0;
  };

  void Register();

  void On_sc_channel_add_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_add_push& push);
  void On_sc_channel_del_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_del_push& push);
  void On_sc_channel_command_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_command_push& push);
  void On_sc_channel_update_position_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_update_position_push& push);
  static const MirelNetworkMethodTable<ClientPushLog>& NetworkMethods();

  bool Added(std::int64_t actor) const;
  bool Removed(std::int64_t actor) const;
  // The commands of an actor with a command id, in order.
  std::vector<Command> CommandsOf(std::int64_t actor, std::int64_t id) const;
  const std::vector<Move>& Moves() const { return moves_; }

 private:
  std::vector<std::int64_t> added_;
  std::vector<std::int64_t> removed_;
  std::vector<Command> commands_;
  std::vector<Move> moves_;
};
