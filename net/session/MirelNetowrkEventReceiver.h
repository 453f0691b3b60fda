#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

// One-shot callbacks of features that wait for a particular answer. A
// feature registers a callback for the answer type it expects, puts the
// returned context into its request's own `context` field and sends; its
// handler of the answer calls ApplyEvent with the answer's `context` field.
//
// An entry is found by its context together with the answer type, so an
// answer of another type never reaches a callback, whatever its context.
// Entries older than 30 seconds of real time (the shared realtime clock)
// are dropped uncalled by every Create and ApplyEvent. Main thread only.
class MirelNetowrkEventReceiver {
 public:
  using ReceiveEvent = std::function<void(const google::protobuf::Message&)>;

  static constexpr float kExpireSeconds = 30.0f;

  std::int64_t _context = 0;
  const google::protobuf::Descriptor* _answerType = nullptr;
  ReceiveEvent _receiveEvent;  // may be absent
  float _startupTime = 0.0f;

  // A new context: the counter plus one (the first is 1).
  static std::int64_t MakeContext();

  // Registers the callback for the next answer of type R with the context;
  // a context below 1 is replaced by a new one. Returns the context.
  template <class R>
  static std::int64_t Create(std::function<void(const R&)> callback, std::int64_t context) {
    ReceiveEvent erased;
    if (callback) {
      erased = [cb = std::move(callback)](const google::protobuf::Message& m) { cb(static_cast<const R&>(m)); };
    }
    return CreateFor(R::descriptor(), std::move(erased), context);
  }
  static std::int64_t CreateFor(const google::protobuf::Descriptor* answerType, ReceiveEvent callback,
                                std::int64_t context);

  // Fires and removes the newest live entry of this context and of the
  // record's type; true when one was found (its callback may be absent).
  static bool ApplyEvent(std::int64_t context, const google::protobuf::Message& record);

  static std::size_t PendingCount();
  // Forgets every entry and restarts the counter (a fresh run).
  static void ClearVariables();

 private:
  static void DropExpired(float now);
};
