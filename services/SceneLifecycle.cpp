/*
 * Keeps one listener list per scene and passes the scene's moments to it. Listen appends an entry
 * and hands back a subscription that holds its id; Start, Update, Unload and End first test the
 * running flag, then go through Report, which walks the entries forwards or backwards. Removal
 * only blanks an entry at first, and the list is compacted once no report on that scene is under
 * way. The state is process-wide and has no locking.
 */
#include "services/SceneLifecycle.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kTag = "SceneLifecycle";

struct Entry {
  std::uint64_t id = 0;
  // Shared, so that a report keeps a listener alive while it runs, even
  // when it removes itself or adds others.
  std::shared_ptr<const SceneListener> listener;
};

struct SceneState {
  std::vector<Entry> entries;
  bool running = false;
  int reporting = 0;  // reports under way (a listener may report again)
  bool removed = false;
};

const char* NameOf(LifecycleScene scene) { return scene == LifecycleScene::Main ? "main scene" : "play scene"; }

struct Lifecycles {
  std::array<SceneState, 2> scenes;
  // Ids start at 1 because 0 marks a removed entry and an empty subscription.
  std::uint64_t nextId = 1;

  // Runs once, on the first State() call. The handler clears only the running flags, so registered
  // listeners outlive an engine reset.
  Lifecycles() {
    engine::Engine::AddResetHandler([this] {
      for (SceneState& s : scenes) s.running = false;
    });
  }
  SceneState& Of(LifecycleScene scene) { return scenes[static_cast<std::size_t>(scene)]; }
};

Lifecycles& State() {
  static Lifecycles lifecycles;
  return lifecycles;
}

void Compact(SceneState& s) {
  if (s.reporting > 0 || !s.removed) return;
  std::erase_if(s.entries, [](const Entry& e) { return e.id == 0; });
  s.removed = false;
}

// An exception that got out would also skip the decrement of `reporting` in Report, and Compact
// would then never erase again.
template <class Call>
void Guarded(LifecycleScene scene, const char* moment, const Call& call) {
  try {
    call();
  } catch (const std::exception& e) {
    engine::Log::Error(kTag, "a {} listener of the {} threw: {}", moment, NameOf(scene), e.what());
  } catch (...) {
    engine::Log::Error(kTag, "a {} listener of the {} threw", moment, NameOf(scene));
  }
}

// Runs `call(listener)` for every listener present when the report began,
// skipping those removed meanwhile.
template <class Call>
void Report(LifecycleScene scene, const char* moment, bool reverse, const Call& call) {
  SceneState& s = State().Of(scene);
  const std::size_t count = s.entries.size();
  ++s.reporting;
  for (std::size_t i = 0; i < count; ++i) {
    // Removed entries stay in place until the last report ends, so the
    // positions below `count` hold.
    const std::size_t at = reverse ? count - 1 - i : i;
    // Indexed afresh on each pass, because a listener that calls Listen may make the vector
    // reallocate. With a count of 3 and `reverse` set, the positions visited are 2, 1, 0.
    std::shared_ptr<const SceneListener> listener = s.entries[at].listener;
    if (listener) Guarded(scene, moment, [&] { call(*listener); });
  }
  --s.reporting;
  Compact(s);
}

}  // namespace

// Drops the listener held so far before taking over the other's id. Without the self check, Reset
// would unregister the very listener being kept.
SceneLifecycle::Subscription& SceneLifecycle::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    scene_ = other.scene_;
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void SceneLifecycle::Subscription::Reset() {
  if (id_ == 0) return;
  SceneState& s = State().Of(scene_);
  for (Entry& e : s.entries) {
    if (e.id == id_) {
      e.id = 0;
      e.listener.reset();
      s.removed = true;
    }
  }
  id_ = 0;
  Compact(s);
}

SceneLifecycle::Subscription SceneLifecycle::Listen(LifecycleScene scene, SceneListener listener) {
  Lifecycles& all = State();
  const std::uint64_t id = all.nextId++;
  all.Of(scene).entries.push_back({id, std::make_shared<const SceneListener>(std::move(listener))});
  return Subscription(scene, id);
}

void SceneLifecycle::Start(LifecycleScene scene) {
  SceneState& s = State().Of(scene);
  if (s.running) {
    engine::Log::Warning(kTag, "the {} started again without an end; ignored", NameOf(scene));
    return;
  }
  // Set before the report, so a listener that calls Start again is refused.
  s.running = true;
  Report(scene, "start", false, [](const SceneListener& l) {
    if (l.start) l.start();
  });
}

void SceneLifecycle::Update(LifecycleScene scene, float deltaTime) {
  if (!State().Of(scene).running) return;
  Report(scene, "update", false, [deltaTime](const SceneListener& l) {
    if (l.update) l.update(deltaTime);
  });
}

// Leaves the scene running, so updates still pass afterwards and End still reports.
void SceneLifecycle::Unload(LifecycleScene scene) {
  if (!State().Of(scene).running) return;
  Report(scene, "unload", true, [](const SceneListener& l) {
    if (l.unload) l.unload();
  });
}

void SceneLifecycle::End(LifecycleScene scene) {
  SceneState& s = State().Of(scene);
  if (!s.running) return;
  // Cleared first, so an End from inside a listener returns at once instead of reporting twice.
  s.running = false;
  Report(scene, "end", true, [](const SceneListener& l) {
    if (l.end) l.end();
  });
}

bool SceneLifecycle::IsRunning(LifecycleScene scene) { return State().Of(scene).running; }
