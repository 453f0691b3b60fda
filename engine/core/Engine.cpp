/*
 * Drives the frame loop and holds the application flags in one process-wide state object. Tick
 * calls the time, main-thread, lifecycle, routine and scene modules in a fixed order and runs the
 * registered hooks between them; Setup and Reset bring those modules back to a start state, and
 * Shutdown unloads the scenes. A removed hook is only marked at first and is erased once no hook
 * is running. The ticking flag refuses a nested Tick, or a Reset from within a frame.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RealClock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Hook {
  int id = 0;
  FrameStage stage = FrameStage::EarlyUpdate;
  std::function<void()> fn;
  bool removed = false;
};

struct EngineState {
  // unique_ptr: a hook may add hooks while it runs.
  std::vector<std::unique_ptr<Hook>> hooks;
  // Above zero while RunHooks is on the stack; CompactHooks must not erase then, because the
  // running function could be destroyed and the indices would shift.
  int hooksIterating = 0;
  bool hooksRemoved = false;
  // Shared by frame hooks and reset handlers and not rewound by Reset, so an old id cannot name a
  // newer entry. It starts at 1 because 0 is returned for an empty function.
  int nextHookId = 1;
  std::vector<std::pair<int, std::function<void()>>> resetHandlers;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  bool quitting = false;
  bool ticking = false;
  double frameStart = 0.0;
};

EngineState& S() {
  // Never destroyed: no teardown order to get wrong at exit.
  static EngineState& state = *new EngineState();
  return state;
}

void RunHooks(FrameStage stage) {
  EngineState& s = S();
  if (s.hooks.empty()) return;
  ++s.hooksIterating;
  // The count is taken before the loop, so a hook added here for the same stage first runs the
  // next time that stage comes round, while one added in EarlyUpdate for PostUpdate still runs in
  // this frame.
  const std::size_t n = s.hooks.size();
  for (std::size_t i = 0; i < n; ++i) {
    Hook* h = s.hooks[i].get();
    if (h->removed || h->stage != stage) continue;
    Guard::Run("frame hook", nullptr, h->fn);
  }
  --s.hooksIterating;
}

void CompactHooks() {
  EngineState& s = S();
  if (s.hooksIterating > 0 || !s.hooksRemoved) return;
  std::erase_if(s.hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
  s.hooksRemoved = false;
}

}  // namespace

void Engine::Setup(std::shared_ptr<Clock> clock) {
  Reset(clock ? std::move(clock) : std::make_shared<RealClock>());
  MainThread::MarkCurrent();
}

void Engine::Shutdown() {
  EngineState& s = S();
  if (s.quitting) return;
  // Set before the quit callbacks, so that they see IsQuitting() as true and a nested Shutdown
  // returns at once.
  s.quitting = true;
  Lifecycle::BroadcastQuit();
  SceneManager::UnloadAll();
  Lifecycle::RunDestroys();
  RoutineScheduler::Reset();
  Lifecycle::ReleaseDestroyed();
}

void Engine::Reset(std::shared_ptr<Clock> clock) {
  EngineState& s = S();
  if (s.ticking) {
    Log::Error("engine", "Engine::Reset called inside a frame; ignored");
    return;
  }
  RoutineScheduler::Reset();
  Lifecycle::Reset();
  SceneManager::Reset();
  Lifecycle::ReleaseDestroyed();
  Time::Reset(clock ? std::move(clock) : std::make_shared<ManualClock>());
  Layers::Reset();
  MainThread::DiscardPending();
  s.hooks.clear();
  s.hooksIterating = 0;
  s.hooksRemoved = false;
  s.paused = false;
  s.focused = true;
  s.quitRequested = false;
  s.quitting = false;
  // Read after Time::Reset, so the start time comes from the new clock.
  s.frameStart = Time::clock().Now();
  // Copied: a handler may add handlers.
  auto handlers = s.resetHandlers;
  for (auto& h : handlers) Guard::Run("reset handler", nullptr, h.second);
}

void Engine::Tick() {
  EngineState& s = S();
  if (s.quitting) return;
  if (s.ticking) {
    Log::Error("engine", "Engine::Tick called inside a frame; ignored");
    return;
  }
  s.ticking = true;
  Lifecycle::SetInFrame(true);

  Time::BeginFrame();
  s.frameStart = Time::clock().Now();
  MainThread::RunPending();
  RunHooks(FrameStage::EarlyUpdate);
  while (Time::BeginFixedStep()) {
    Lifecycle::RunFixedUpdate();
    RunHooks(FrameStage::FixedStep);
    RoutineScheduler::RunFixedStepPhase();
    Time::EndFixedStep();
  }
  Lifecycle::RunStarts();
  RunHooks(FrameStage::PreUpdate);
  Lifecycle::RunUpdate();
  RoutineScheduler::RunFramePhase();
  RunHooks(FrameStage::PostUpdate);
  Lifecycle::RunLateUpdate();
  RunHooks(FrameStage::PostLateUpdate);
  RoutineScheduler::RunEndOfFramePhase();
  Lifecycle::RunDestroys();
  SceneManager::RunPendingOperations();
  // Scene operations can ask for destroys of their own; without this second pass those would wait
  // for the next frame.
  Lifecycle::RunDestroys();

  Lifecycle::SetInFrame(false);
  s.ticking = false;
  Lifecycle::ReleaseDestroyed();
  CompactHooks();
}

void Engine::SetClock(std::shared_ptr<Clock> clock) { Time::SetClock(std::move(clock)); }

void Engine::SetPaused(bool paused) {
  EngineState& s = S();
  if (s.paused == paused) return;
  s.paused = paused;
  Lifecycle::BroadcastPause(paused);
  Lifecycle::ReleaseIfIdle();
}

bool Engine::IsPaused() { return S().paused; }

void Engine::SetFocus(bool focused) {
  EngineState& s = S();
  if (s.focused == focused) return;
  s.focused = focused;
  Lifecycle::BroadcastFocus(focused);
  Lifecycle::ReleaseIfIdle();
}

bool Engine::HasFocus() { return S().focused; }

void Engine::RequestQuit() { S().quitRequested = true; }

bool Engine::IsQuitRequested() { return S().quitRequested; }

bool Engine::IsQuitting() { return S().quitting; }

int Engine::AddFrameHook(FrameStage stage, std::function<void()> hook) {
  EngineState& s = S();
  if (!hook) return 0;
  auto h = std::make_unique<Hook>();
  h->id = s.nextHookId++;
  h->stage = stage;
  h->fn = std::move(hook);
  s.hooks.push_back(std::move(h));
  return s.hooks.back()->id;
}

void Engine::RemoveFrameHook(int id) {
  EngineState& s = S();
  for (auto& h : s.hooks) {
    if (h->id == id && !h->removed) {
      // Marked only: the hook may be removing itself, and its function must outlive the call.
      // RunHooks skips it from now on.
      h->removed = true;
      s.hooksRemoved = true;
    }
  }
  CompactHooks();
}

int Engine::AddResetHandler(std::function<void()> handler) {
  if (!handler) return 0;
  EngineState& s = S();
  const int id = s.nextHookId++;
  s.resetHandlers.emplace_back(id, std::move(handler));
  return id;
}

void Engine::RemoveResetHandler(int id) {
  std::erase_if(S().resetHandlers, [id](const auto& h) { return h.first == id; });
}

void Engine::SleepUntilNextFrame() {
  const int fps = Time::targetFrameRate();
  if (fps <= 0) return;
  if (!dynamic_cast<RealClock*>(&Time::clock())) return;
  // At 60 fps a frame begun at 10.000 s is due at about 10.017 s; if the clock now says 10.005,
  // the thread sleeps about 12 ms. A late frame gives a negative wait and no sleep.
  const double due = S().frameStart + 1.0 / fps;
  const double wait = due - Time::clock().Now();
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace engine
