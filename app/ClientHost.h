#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/AppConfig.h"
#include "app/AppOptions.h"

class ClientContext;

namespace engine {
class Clock;
}

// Hosts the client in the engine: applies the options, opens the first scene
// and runs the frame loop until the frame limit, a quit request or a stop
// signal.
class ClientHost {
 public:
  // The scene the client opens first.
  static constexpr const char* kRootScene = "Root";

  explicit ClientHost(AppOptions options);
  ~ClientHost();

  // Log level, data folder, settings, engine set-up (the real clock unless
  // one is given) and the first scene. False with a message on failure.
  bool Start(std::string& error, std::shared_ptr<engine::Clock> clock = nullptr);

  // Runs frames until stopped; then shuts the engine down. Returns the
  // number of frames run.
  long long Run();

  // Shuts the engine down and puts the client's services back; Run does it
  // when it ends. A host driven frame by frame (tests) calls it itself.
  void Shutdown();

  // May be called from a signal handler or another thread.
  void Stop() { stopRequested_.store(true, std::memory_order_relaxed); }

  const AppConfig& Config() const { return config_; }

 private:
  bool ShouldStop(long long framesRun) const;

  AppOptions options_;
  AppConfig config_;
  std::atomic<bool> stopRequested_{false};
  bool started_ = false;
  std::unique_ptr<ClientContext> context_;
};
