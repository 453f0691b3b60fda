#pragma once

#include <cstdint>
#include <string>

#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

// One registered handler of a message id.
class MirelNetworkReceiver {
 public:
  On_Recv_Packet on_recv_packet;  // bound to its owner, `target`
  std::string name;               // the handler method's name
  std::uint16_t id = 0;           // message id of the handled record
  AGENTTYPE agentType = AGENTTYPE::FIELD;
  bool shouldHibernate = false;
  const google::protobuf::Descriptor* protoMethodType = nullptr;  // the record type the handler takes

  MirelNetworkTarget target;
  // Place in the registration order; dispatch walks receivers by it, so
  // that handlers added or removed during a dispatch neither shift nor
  // repeat the others.
  std::uint64_t order = 0;

  bool HasTarget() const { return target.IsAlive(); }
};
