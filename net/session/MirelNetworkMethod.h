#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

// Marks a handler method of received records. A handler is a public
// method named "On_" followed by the record's name, taking (agent, context,
// record):
//
//   void On_sc_login_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_login_res& res);
//
// `agentType` chooses the registry: FIELD for field records, any community
// agent (C_CHANNEL by custom) for community records. `shouldHibernate`
// holds the handler's messages back while the hub hibernates.
struct MirelNetworkMethod {
  AGENTTYPE agentType = AGENTTYPE::FIELD;
  bool shouldHibernate = false;
};

// The handler signature, bound to its owner.
using On_Recv_Packet = std::function<void(AGENTTYPE agent, std::int64_t context, const google::protobuf::Message& record)>;

// One marked method of a class T, as the class's handler table lists it.
template <class T>
struct MirelNetworkMethodEntry {
  std::string name;
  MirelNetworkMethod attribute;
  // The record type the method takes; checked against the record its name
  // stands for, and against every record before the method is called.
  const google::protobuf::Descriptor* (*recordType)() = nullptr;
  std::function<void(T& target, AGENTTYPE, std::int64_t, const google::protobuf::Message&)> invoke;
};

// The marked methods of a class, in the order the class declares them
// (inherited ones included where the class lists them). A class that
// registers with MirelNetwork::AssignMethod provides
//
//   static const MirelNetworkMethodTable<MyFeature>& NetworkMethods();
//
// defined in its source file with MIREL_NETWORK_METHOD entries.
template <class T>
using MirelNetworkMethodTable = std::vector<MirelNetworkMethodEntry<T>>;

// An entry for a method of T or of a base of T. R is the generated record
// class; the call only happens after the record's type was compared with
// R's, so the cast inside is always to the record's own type.
template <class T, class C, class R>
MirelNetworkMethodEntry<T> MirelNetworkMethodOf(const char* name,
                                                void (C::*method)(AGENTTYPE, std::int64_t, const R&),
                                                MirelNetworkMethod attribute) {
  MirelNetworkMethodEntry<T> e;
  e.name = name;
  e.attribute = attribute;
  e.recordType = &R::descriptor;
  e.invoke = [method](T& target, AGENTTYPE agent, std::int64_t context, const google::protobuf::Message& record) {
    (target.*method)(agent, context, static_cast<const R&>(record));
  };
  return e;
}

// The same for a method that takes the record alone.
template <class T, class C, class R>
MirelNetworkMethodEntry<T> MirelNetworkMethodOf(const char* name, void (C::*method)(const R&),
                                                MirelNetworkMethod attribute) {
  MirelNetworkMethodEntry<T> e;
  e.name = name;
  e.attribute = attribute;
  e.recordType = &R::descriptor;
  e.invoke = [method](T& target, AGENTTYPE, std::int64_t, const google::protobuf::Message& record) {
    (target.*method)(static_cast<const R&>(record));
  };
  return e;
}

// The entries of a base class's table, for a derived class's table.
template <class Derived, class Base>
MirelNetworkMethodTable<Derived> MirelNetworkMethodsOfBase() {
  MirelNetworkMethodTable<Derived> out;
  for (const MirelNetworkMethodEntry<Base>& b : Base::NetworkMethods()) {
    MirelNetworkMethodEntry<Derived> e;
    e.name = b.name;
    e.attribute = b.attribute;
    e.recordType = b.recordType;
    e.invoke = [fn = b.invoke](Derived& target, AGENTTYPE agent, std::int64_t context,
                               const google::protobuf::Message& record) {
      fn(static_cast<Base&>(target), agent, context, record);
    };
    out.push_back(std::move(e));
  }
  return out;
}

#define MIREL_NETWORK_METHOD(Class, Method, Agent, ShouldHibernate) \
  MirelNetworkMethodOf<Class>(#Method, &Class::Method, MirelNetworkMethod{Agent, ShouldHibernate})
