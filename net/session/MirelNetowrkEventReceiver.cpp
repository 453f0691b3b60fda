/*
 * Keeps waiting callbacks in one list shared by the whole program, and matches each incoming
 * answer to the newest entry with its context and record type. CreateFor appends an entry stamped
 * with the realtime clock; ApplyEvent removes the match and then calls it. Both drop expired
 * entries first, so no timer is needed, but entries stay in the list until one of these calls.
 */
#include "net/session/MirelNetowrkEventReceiver.h"

#include <vector>

#include <google/protobuf/message.h>

#include "engine/core/Guard.h"
#include "services/ClientCoreFace.h"

namespace {

// Incremented before use, so made contexts start at 1 and never collide with the values below 1
// that ask for a new one.
std::int64_t g_makeContext = 0;
std::vector<MirelNetowrkEventReceiver> g_lstItemQueryReceiver;  // oldest first

}  // namespace

std::int64_t MirelNetowrkEventReceiver::MakeContext() { return ++g_makeContext; }

std::int64_t MirelNetowrkEventReceiver::CreateFor(const google::protobuf::Descriptor* answerType,
                                                  ReceiveEvent callback, std::int64_t context) {
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  DropExpired(now);
  if (context < 1) context = MakeContext();
  MirelNetowrkEventReceiver entry;
  entry._context = context;
  entry._answerType = answerType;
  entry._receiveEvent = std::move(callback);
  entry._startupTime = now;
  // Appending keeps the list oldest first, which the backward search in ApplyEvent relies on to
  // find the newest entry.
  g_lstItemQueryReceiver.push_back(std::move(entry));
  return context;
}

bool MirelNetowrkEventReceiver::ApplyEvent(std::int64_t context, const google::protobuf::Message& record) {
  DropExpired(ClientCoreFace::Get().RealtimeSinceStartup());
  const google::protobuf::Descriptor* type = record.GetDescriptor();
  // The index is tested before it is decremented, so the unsigned counter runs from size - 1 down
  // to 0 and an empty list skips the loop.
  for (std::size_t i = g_lstItemQueryReceiver.size(); i-- > 0;) {
    const MirelNetowrkEventReceiver& e = g_lstItemQueryReceiver[i];
    if (e._context != context || e._answerType != type) continue;
    // Taken out before the call, so that the callback may register again.
    ReceiveEvent callback = std::move(g_lstItemQueryReceiver[i]._receiveEvent);
    g_lstItemQueryReceiver.erase(g_lstItemQueryReceiver.begin() + static_cast<std::ptrdiff_t>(i));
    if (callback) engine::Guard::Run("context callback", nullptr, [&] { callback(record); });
    return true;
  }
  return false;
}

std::size_t MirelNetowrkEventReceiver::PendingCount() { return g_lstItemQueryReceiver.size(); }

void MirelNetowrkEventReceiver::ClearVariables() {
  g_lstItemQueryReceiver.clear();
  g_makeContext = 0;
}

void MirelNetowrkEventReceiver::DropExpired(float now) {
  // Strictly greater, so an entry aged exactly 30 seconds is still live.
  std::erase_if(g_lstItemQueryReceiver,
                [now](const MirelNetowrkEventReceiver& e) { return now - e._startupTime > kExpireSeconds; });
}
