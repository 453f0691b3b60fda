#include "engine/core/LogListener.h"

#include <mutex>

namespace engine {
namespace {

std::mutex g_listenerMutex;
LogListener::Listener g_listener;

}  // namespace

void LogListener::Set(Listener listener) {
  std::lock_guard lock(g_listenerMutex);
  g_listener = std::move(listener);
}

bool LogListener::IsSet() {
  std::lock_guard lock(g_listenerMutex);
  return static_cast<bool>(g_listener);
}

void LogListener::Tell(LogLevel level, std::string_view tag, std::string_view text) {
  // The lines a listener writes itself are not told to it again.
  thread_local bool telling = false;
  if (telling) return;
  std::lock_guard lock(g_listenerMutex);
  if (!g_listener) return;
  struct Telling {
    Telling() { telling = true; }
    ~Telling() { telling = false; }
  } scope;
  g_listener(level, tag, text);
}

}  // namespace engine
