/*
 * Runs the update passes that move the contents of source objects into targets and then tell the
 * targets' subscribers. A pass visits its sources one by one, calls the updaters listed under each
 * source's class name, goes down into sub-sources and notes the touched targets by index;
 * notification starts after the last source. All registrations sit in one shared State, which
 * Reset empties and refills from the installed registry. The first lookup or pass triggers that
 * fill.
 */
#include "net/session/model/DataObserver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "net/session/model/DataObserverRegistry.h"
#include "net/session/model/IListener.h"
#include "net/session/model/Updater.h"

namespace Core::DataObserver {

namespace {

constexpr const char* kTag = "DataObserver";

// An updater with the position of its target in State::targets, which is what a pass records as
// touched.
struct BoundUpdater {
  Updater updater;
  int targetIndex = -1;
};

struct RegisteredTarget {
  std::string name;
  std::unique_ptr<ITargetSubscribForContent> subscription;
};

struct State {
  // Full name of a registered source class -> its updaters, in order.
  std::unordered_map<std::string, std::vector<BoundUpdater>> updatersBySource;
  // Registered targets in registry order, and their index by full name.
  std::vector<RegisteredTarget> targets;
  std::unordered_map<std::string, int> targetIndex;
  // Source objects by full class name; they survive every Reset.
  std::unordered_map<std::string, std::unique_ptr<ISource>> sources;
  // Listeners by the full name of the TARGET class they react to.
  std::unordered_map<std::string, std::unique_ptr<IListener<>>> listeners;
  // Touched-target lists, one per nesting depth of passes, each with room
  // for every target, so that a pass allocates nothing once warmed up.
  std::deque<std::vector<int>> touchedByDepth;  // deque: a nested pass adds one without moving the others
  // Number of passes now running inside one another; while it is above zero, Reset only leaves a
  // request.
  int passDepth = 0;
  bool resetPending = false;
  bool initialised = false;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
State& S() {
  static State state;
  return state;
}

void EnsureInitialised() {
  if (S().initialised) return;
  S().initialised = true;
  DataObserver::Reset();
}

// Subscriptions are disposed before the listeners, because their callbacks hold plain pointers to
// the listener objects. Sources are left alone.
void DisposeAll(State& s) {
  for (auto& [name, list] : s.updatersBySource) {
    for (BoundUpdater& b : list) b.updater.Dispose();
  }
  for (RegisteredTarget& t : s.targets) {
    if (t.subscription) t.subscription->Dispose();
  }
  for (auto& entry : s.listeners) {
    IListener<>* listener = entry.second.get();
    if (listener) engine::Guard::Run("data observer listener dispose", nullptr, [listener] { listener->Dispose(); });
  }
  s.updatersBySource.clear();
  s.listeners.clear();
  s.targets.clear();
  s.targetIndex.clear();
}

// Fills the updater lists in target order, then in each target's declaration order, so that is the
// order a visited source is consumed in. Source names must already be in updatersBySource.
void RegisterTargets(State& s, const DataObserverRegistry& registry) {
  for (const DataObserverRegistry::TargetEntry& entry : registry.targets()) {
    const int index = static_cast<int>(s.targets.size());
    RegisteredTarget target{entry.name, entry.makeSubscription()};
    if (target.subscription) {
      for (auto& [sourceName, updater] : entry.makeUpdaters(*target.subscription)) {
        auto list = s.updatersBySource.find(sourceName);
        if (list == s.updatersBySource.end()) continue;  // not a registered source
        updater.TargetTypeFullName = entry.name;
        list->second.push_back(BoundUpdater{std::move(updater), index});
      }
    }
    // Pushed even without a subscription, so the index taken above stays the target's position.
    // Moving the unique_ptr keeps the subscription's address, so the updaters bound to its target
    // stay valid.
    s.targets.push_back(std::move(target));
    s.targetIndex.emplace(entry.name, index);
  }
}

// Runs after RegisterTargets, since it finds each listener's subscription through targetIndex.
void RegisterListeners(State& s, const DataObserverRegistry& registry) {
  for (const DataObserverRegistry::ListenerEntry& entry : registry.listeners()) {
    auto target = s.targetIndex.find(entry.targetName);
    if (target == s.targetIndex.end() || !s.targets[static_cast<std::size_t>(target->second)].subscription) {
      engine::Log::Error(kTag, "listener {} ignored: its target {} is not registered", entry.name, entry.targetName);
      continue;
    }
    if (s.listeners.count(entry.targetName)) {
      engine::Log::Error(kTag, "listener {} ignored: target {} already has a listener", entry.name,
                         entry.targetName);
      continue;
    }
    std::unique_ptr<IListener<>> listener = entry.makeListener();
    if (!listener) continue;
    // Attached while the subscription is still new, before a view can subscribe, which is why the
    // listener hears an update ahead of the views.
    entry.attach(*listener, *s.targets[static_cast<std::size_t>(target->second)].subscription);
    s.listeners.emplace(entry.targetName, std::move(listener));
  }
}

// Keeps each target once, in first-touched order: touching 1, 0, 1 leaves {1, 0}. That is what
// limits a pass to one notification per target.
void Touch(std::vector<int>& touched, int targetIndex) {
  if (std::find(touched.begin(), touched.end(), targetIndex) == touched.end()) touched.push_back(targetIndex);
}

// Works depth first: the source's own updaters, then its sub-sources, then its reset. Sub-sources
// of an unmarked source, or of one whose class is not registered, are neither visited nor reset.
void Visit(State& s, ISource& source, std::vector<int>& touched) {
  if (source.IsUpdate()) {
    auto list = s.updatersBySource.find(source.SourceTypeFullName());
    if (list != s.updatersBySource.end()) {
      for (BoundUpdater& bound : list->second) {
        if (bound.updater.TargetUpdate) {
          engine::Guard::Run("data observer update", nullptr, [&] { bound.updater.TargetUpdate(source); });
        }
        // Outside the guarded call, so a target whose updater threw still counts as touched.
        Touch(touched, bound.targetIndex);
      }
      engine::Guard::Run("data observer sub-sources", nullptr, [&] {
        const int count = source.SubSourceCount();
        for (int i = 0; i < count; ++i) {
          if (ISource* sub = source.GetSubSource(i)) Visit(s, *sub, touched);
        }
      });
    }
  }
  // Comes last, because updaters and sub-source lookups read the contents it clears. It also runs
  // for a source that was not marked.
  engine::Guard::Run("data observer source reset", nullptr, [&] { source.Reset(); });
}

// Callbacks may start passes of their own while this loop runs; those fill another depth's list,
// and a Reset waits, so neither touched nor the targets change underneath it.
void Notify(State& s, const std::vector<int>& touched) {
  for (int index : touched) {
    ITargetSubscribForContent* subscription = s.targets[static_cast<std::size_t>(index)].subscription.get();
    if (subscription) engine::Guard::Run("data observer notify", nullptr, [&] { subscription->ForceUpdate(); });
  }
}

// One pass's place in the nesting: its touched list, and the deferred reset
// when the outermost pass ends.
class PassScope {
 public:
  // Takes the list at the current depth and then goes one deeper: the outermost pass uses list 0,
  // a pass started from its callbacks uses list 1.
  explicit PassScope(State& s) : s_(s) {
    if (static_cast<int>(s_.touchedByDepth.size()) <= s_.passDepth) {
      s_.touchedByDepth.emplace_back().reserve(s_.targets.size());
    }
    touched_ = &s_.touchedByDepth[static_cast<std::size_t>(s_.passDepth)];
    touched_->clear();
    ++s_.passDepth;
  }
  ~PassScope() {
    touched_->clear();
    // The depth is already back to 0 when Reset is called, so the rebuild runs now instead of
    // being put off again.
    if (--s_.passDepth == 0 && s_.resetPending) {
      s_.resetPending = false;
      DataObserver::Reset();
    }
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

  std::vector<int>& touched() { return *touched_; }

 private:
  State& s_;
  std::vector<int>* touched_;
};

}  // namespace

// Looks only at stored objects, not at the registry, so a source of an unregistered class is found
// too.
ISource* DataObserver::FindSource(const std::string& name) {
  EnsureInitialised();
  auto it = S().sources.find(name);
  return it == S().sources.end() ? nullptr : it->second.get();
}

void DataObserver::StoreSource(const std::string& name, std::unique_ptr<ISource> source) {
  S().sources[name] = std::move(source);
}

ITargetSubscribForContent* DataObserver::GetTargetSubscribeForContent(std::string_view target_type_full_name) {
  EnsureInitialised();
  State& s = S();
  auto it = s.targetIndex.find(std::string(target_type_full_name));
  if (it == s.targetIndex.end()) return nullptr;
  return s.targets[static_cast<std::size_t>(it->second)].subscription.get();
}

void DataObserver::UpdateSource(ISource& source) {
  ISource* one[] = {&source};
  UpdateSources(std::span<ISource* const>(one));
}

void DataObserver::UpdateSources(std::initializer_list<ISource*> sources) {
  UpdateSources(std::span<ISource* const>(sources.begin(), sources.size()));
}

void DataObserver::UpdateSources(std::span<ISource* const> sources) {
  // Sources whose owner is absent come as none; with none present there is
  // nothing to publish.
  if (std::none_of(sources.begin(), sources.end(), [](const ISource* s) { return s != nullptr; })) return;
  // Must come before PassScope: inside a pass the first Reset would be deferred, and the sources
  // would be visited with no registrations.
  EnsureInitialised();
  State& s = S();
  PassScope pass(s);
  for (ISource* source : sources) {
    if (source) Visit(s, *source, pass.touched());
  }
  Notify(s, pass.touched());
}

void DataObserver::Reset() {
  State& s = S();
  // Set here as well, so an explicit Reset before the first use is not followed by a second one.
  s.initialised = true;
  if (s.passDepth > 0) {
    // Several requests during one pass end in a single rebuild.
    s.resetPending = true;
    return;
  }
  // The old registrations go before the registry is looked up. If none is installed, the observer
  // stays empty, and later lookups do not try again until the next Reset.
  DisposeAll(s);
  std::shared_ptr<const DataObserverRegistry> registry = DataObserverRegistry::Load();
  if (!registry) {
    engine::Log::Error(kTag, "DataObserverRegistry not found in Resources.");
    return;
  }
  // Indexing creates an empty list for each source; RegisterTargets skips updaters whose source
  // has no list here.
  for (const std::string& name : registry->sourceTypes()) s.updatersBySource[name];
  RegisterTargets(s, *registry);
  RegisterListeners(s, *registry);
  for (std::vector<int>& touched : s.touchedByDepth) touched.reserve(s.targets.size());
}

}  // namespace Core::DataObserver
