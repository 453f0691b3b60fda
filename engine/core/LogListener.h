#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// The one listener told of every log line written, after the sink took it
// (the engine's log-message event). It is not told of the lines it writes
// itself, and must not set the listener. Safe to call from any thread.
class LogListener {
 public:
  using Listener = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;

  // An empty function removes the listener.
  static void Set(Listener listener);
  static bool IsSet();

  // Called by Log::Write for each line it wrote.
  static void Tell(LogLevel level, std::string_view tag, std::string_view text);
};

}  // namespace engine
