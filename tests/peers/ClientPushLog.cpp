/*
 * Keeps a running record of the field's actor pushes for tests to query later. Register hands the
 * object to the network hub, and the method table ties each push type to its handler. Handlers
 * only append to the lists, and queries scan them without changing them.
 */
#include "tests/peers/ClientPushLog.h"

#include <algorithm>

#include "net/connector/records/channel.pb.h"
#include "net/session/MirelNetwork.h"
#include "tools/devpeer/DevPeerCrowd.h"

void ClientPushLog::Register() { MirelNetwork::AssignMethod(this); }

const MirelNetworkMethodTable<ClientPushLog>& ClientPushLog::NetworkMethods() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const MirelNetworkMethodTable<ClientPushLog> table = {
      MIREL_NETWORK_METHOD(ClientPushLog, On_sc_channel_add_push, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(ClientPushLog, On_sc_channel_del_push, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(ClientPushLog, On_sc_channel_command_push, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(ClientPushLog, On_sc_channel_update_position_push, AGENTTYPE::FIELD, false),
  };
  return table;
}

void ClientPushLog::On_sc_channel_add_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_add_push& push) {
  for (const KVNF::PC& pc : push.pc()) added_.push_back(pc.id());
}

void ClientPushLog::On_sc_channel_del_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_del_push& push) {
  removed_.insert(removed_.end(), push.pc().begin(), push.pc().end());
}

void ClientPushLog::On_sc_channel_command_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_command_push& push) {
  for (const KVNF::PCCommand& pc : push.pc()) {
    commands_.push_back(Command{pc.id(), pc.command().id(), pc.command().value(), pc.command().target_id()});
  }
  // A command push can carry moves too; they join the same list as those of position pushes, which
  // keeps an actor's moves in dispatch order across both kinds.
  for (const auto& [actor, at] : devpeer::DevPeerCrowd::MovesIn(push)) moves_.push_back(Move{actor, at.x(), at.y(), at.z()});
}

void ClientPushLog::On_sc_channel_update_position_push(AGENTTYPE, std::int64_t,
                                                       const KVNF::sc_channel_update_position_push& push) {
  for (const auto& [actor, at] : devpeer::DevPeerCrowd::MovesIn(push)) moves_.push_back(Move{actor, at.x(), at.y(), at.z()});
}

// Entries are never dropped, so an actor that came and then left answers true both here and in
// Removed.
bool ClientPushLog::Added(std::int64_t actor) const {
  return std::find(added_.begin(), added_.end(), actor) != added_.end();
}

bool ClientPushLog::Removed(std::int64_t actor) const {
  return std::find(removed_.begin(), removed_.end(), actor) != removed_.end();
}

// The matches are copies, so pushes arriving later don't change a result already taken; no match
// gives an empty list.
std::vector<ClientPushLog::Command> ClientPushLog::CommandsOf(std::int64_t actor, std::int64_t id) const {
  std::vector<Command> out;
  for (const Command& c : commands_) {
    if (c.actor == actor && c.id == id) out.push_back(c);
  }
  return out;
}
