#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "net/connector/AgentTypes.h"
#include "net/session/NetworkIProtocol.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace Network {

namespace detail {
// The record's own type equals the expected one.
bool IsRecordOf(const google::protobuf::Message& record, const google::protobuf::Descriptor* type);
void WarnRecordType(const google::protobuf::Message& record, const google::protobuf::Descriptor* type);
// Opens the busy indicator and sends the request on the agent.
void SendRequest(AGENTTYPE agent, const google::protobuf::Message& request);
// Closes the busy indicator when it is open.
void CloseProgressOnAnswer();
// Enrols an answer type's drop of its pending callbacks, run by
// Main::DropPendingCallbacks when a session is lost.
using PendingDrop = void (*)(AGENTTYPE agent);
void EnrolPendingDrop(PendingDrop drop);
}  // namespace detail

// A standing subscription of a module's records.
struct ProtocolSubscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... T>
class BaseProtocol;

// The base of a module for a message the server pushes; T is the received
// record type. Its state is per record type, shared by every module of T.
template <class T>
class BaseProtocol<T> : public IProtocol {
 public:
  using Record = T;
  using Callback = std::function<void(const T&)>;

  void Receive(std::int64_t context, const google::protobuf::Message& record) override {
    if (!detail::IsRecordOf(record, T::descriptor())) {
      detail::WarnRecordType(record, T::descriptor());
      return;
    }
    const T& packet = static_cast<const T&>(record);
    OnReceive(context, packet);
    // One pending callback per request sent, answered in sending order (the
    // server answers a session's requests in the order they came). A single
    // slot replaced by each send would hand the first answer to the second
    // request's callback and leave the first caller waiting for ever; the
    // queue loses no answer a caller waits for. Taken off before the call, so
    // that the callback may send again. A lost session empties the queue
    // (DropPending), so a lost answer shifts no later one.
    if (!_onReceive.empty()) {
      Callback pending = std::move(_onReceive.front());
      _onReceive.pop_front();
      if (pending) engine::Guard::Run("protocol callback", nullptr, [&] { pending(packet); });
    }
    std::shared_ptr<const SubscriberList> subscribers = _onSubscribeReceive.load();
    if (subscribers) {
      for (const Subscriber& s : *subscribers) {
        engine::Guard::Run("protocol subscriber", nullptr, [&] { s.callback(packet); });
      }
    }
  }

  // Standing subscribers, called for every received T; safe from any thread.
  static ProtocolSubscription SubscribeReceive(Callback callback) {
    if (!callback) return {};
    const std::uint64_t id = ++_nextSubscriber;
    std::shared_ptr<const SubscriberList> current = _onSubscribeReceive.load();
    std::shared_ptr<const SubscriberList> next;
    do {
      auto copy = current ? std::make_shared<SubscriberList>(*current) : std::make_shared<SubscriberList>();
      copy->push_back(Subscriber{id, callback});
      next = std::move(copy);
    } while (!_onSubscribeReceive.compare_exchange_weak(current, next));
    return ProtocolSubscription{id};
  }
  static bool UnsubscribeReceive(ProtocolSubscription subscription) {
    std::shared_ptr<const SubscriberList> current = _onSubscribeReceive.load();
    std::shared_ptr<const SubscriberList> next;
    do {
      if (!current) return false;
      auto copy = std::make_shared<SubscriberList>(*current);
      const auto before = copy->size();
      std::erase_if(*copy, [&](const Subscriber& s) { return s.id == subscription.id; });
      if (copy->size() == before) return false;
      next = std::move(copy);
    } while (!_onSubscribeReceive.compare_exchange_weak(current, next));
    return true;
  }

  static void SetAgentType(AGENTTYPE agent) { _agentType = agent; }
  static AGENTTYPE AgentType() { return _agentType; }
  static std::size_t PendingCallbacks() { return _onReceive.size(); }
  // Forgets the callbacks of requests sent on the agent: their answers
  // will not come.
  static void DropPending(AGENTTYPE agent) {
    if (agent == _agentType) _onReceive.clear();
  }
  // Drops pending callbacks and subscribers (tests).
  static void ClearCallbacks() {
    _onReceive.clear();
    _onSubscribeReceive.store(nullptr);
  }

 protected:
  virtual void OnReceive(std::int64_t context, const T& packet) = 0;

  struct Subscriber {
    std::uint64_t id;
    Callback callback;
  };
  using SubscriberList = std::vector<Subscriber>;

  static inline AGENTTYPE _agentType = AGENTTYPE::FIELD;
  static void QueueCallback(Callback callback) {
    static const bool enrolled = (detail::EnrolPendingDrop(&BaseProtocol<T>::DropPending), true);
    (void)enrolled;
    _onReceive.push_back(std::move(callback));
  }

  static inline std::deque<Callback> _onReceive;
  static inline std::atomic<std::shared_ptr<const SubscriberList>> _onSubscribeReceive;
  static inline std::atomic<std::uint64_t> _nextSubscriber{0};
};

// The base of a module for a request and its answer: T1 the answer, T2 the request.
template <class T1, class T2>
class BaseProtocol<T1, T2> : public BaseProtocol<T1> {
 public:
  using Request = T2;
  using typename BaseProtocol<T1>::Callback;

  // Opens the busy indicator, sends the request on the module's agent and
  // queues the callback for the answer; false (nothing sent) without a request.
  static bool Send(const T2* request, Callback callback) {
    if (!request) return false;
    detail::SendRequest(BaseProtocol<T1>::_agentType, *request);
    BaseProtocol<T1>::QueueCallback(std::move(callback));
    return true;
  }

  void Receive(std::int64_t context, const google::protobuf::Message& record) override {
    BaseProtocol<T1>::Receive(context, record);
    detail::CloseProgressOnAnswer();
  }
};

}  // namespace Network
