#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/session/NetworkCharArrayComparer.h"
#include "net/session/NetworkIProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

class ResultData;

namespace google::protobuf { class Descriptor; }

namespace Network {

// Route B: the registry of protocol modules by agent and message id. The
// hub hands it every received record after the route-A handlers have run.
//
// The modules of the session layer (login, field and channel) are
// registered on first use; other features register theirs with Register
// before their first record arrives. Modules of one key are called in the
// order they were registered. Main thread only; dispatch allocates nothing.
class Main {
 public:
  // Route-B dispatch of one received record.
  static void Receive(AGENTTYPE agent, const ResultData& event);

  // The lookup key, built in the scratch buffer; valid until the next call.
  static CharArrayKey GetKey(AGENTTYPE agent, std::uint16_t msgid);
  static const std::string& GetAgentTypeString(AGENTTYPE agent);
  // 1 below 10, 2 below 100, 3 below 1000, else 4.
  static int GetNumberOfDigits(std::uint16_t msgid);
  // Writes the id's last GetNumberOfDigits decimal digits from `start`.
  static void AppendNumber(char* array, int start, std::uint16_t msgid);

  // Makes one module of class M and registers it under its option's agent
  // and its record's message id. M derives from BaseProtocol<T> or
  // BaseProtocol<T1, T2> and declares `static constexpr OptionAttribute Option`.
  template <class M>
  static M* Register() {
    static_assert(std::is_base_of_v<IProtocol, M>);
    auto module = std::make_unique<M>();
    M* raw = module.get();
    M::SetAgentType(M::Option.AgentType);
    if (!Add(std::move(module), M::Option, M::Record::descriptor())) return nullptr;
    return raw;
  }

  // The module of class M, registered when there is none yet (a second
  // client context in the process finds the first one's).
  template <class M>
  static M* RegisterOnce() {
    if (const auto* modules = Find(M::Option.AgentType, M::Record::descriptor())) {
      for (IProtocol* module : *modules) {
        if (auto* found = dynamic_cast<M*>(module)) return found;
      }
    }
    return Register<M>();
  }
  // The modules of a record type's message id on an agent; null when none.
  static const std::vector<IProtocol*>* Find(AGENTTYPE agent, const google::protobuf::Descriptor* recordType);

  // The modules of a key, in registration order; null when none.
  static const std::vector<IProtocol*>* Find(AGENTTYPE agent, std::uint16_t msgid);

  // Forgets the pending answer callbacks of every request module on the
  // agent; called when the agent's session is lost (its answers will not
  // come, and a later answer must reach its own request's callback).
  static void DropPendingCallbacks(AGENTTYPE agent);

  // Forgets every module (tests); the session's modules come back on next use.
  static void ClearVariables();

 private:
  static bool Add(std::unique_ptr<IProtocol> module, OptionAttribute option,
                  const google::protobuf::Descriptor* recordType);
  static void EnsureBuilt();
  static void RegisterSessionModules();
};

}  // namespace Network
