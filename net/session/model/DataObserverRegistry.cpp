/*
 * Collects the entries for sources, targets and listeners in the order they are added, refusing
 * duplicates on the way in, and holds the one installed registry. Install replaces a shared
 * pointer and Load hands out a copy of it, so a loaded registry lives on while its holder needs
 * it, even after another is installed.
 */
#include "net/session/model/DataObserverRegistry.h"

#include <algorithm>

namespace Core::DataObserver {

namespace {

constexpr const char* kDataObserverRegistryTag = "DataObserver";

// Starts out null, which is what Load returns until the first Install.
std::shared_ptr<const DataObserverRegistry>& Installed() {
  static std::shared_ptr<const DataObserverRegistry> installed;
  return installed;
}

}  // namespace

std::vector<std::string> DataObserverRegistry::targetTypes() const {
  std::vector<std::string> names;
  names.reserve(targets_.size());
  for (const TargetEntry& t : targets_) names.push_back(t.name);
  return names;
}

std::vector<std::string> DataObserverRegistry::listenerTypes() const {
  std::vector<std::string> names;
  names.reserve(listeners_.size());
  for (const ListenerEntry& l : listeners_) names.push_back(l.name);
  return names;
}

// Takes effect on the observer at its next Reset; null removes the installed registry.
void DataObserverRegistry::Install(std::shared_ptr<const DataObserverRegistry> registry) {
  Installed() = std::move(registry);
}

std::shared_ptr<const DataObserverRegistry> DataObserverRegistry::Load() { return Installed(); }

void DataObserverRegistry::AddSourceName(const std::string& name) {
  // The first entry keeps its place, so a repeated call does not change the order.
  if (std::find(sources_.begin(), sources_.end(), name) != sources_.end()) {
    engine::Log::Warning(kDataObserverRegistryTag, "source {} is registered twice; the second entry is ignored", name);
    return;
  }
  sources_.push_back(name);
}

void DataObserverRegistry::AddTargetEntry(TargetEntry entry) {
  // Two entries of one name would make two target objects, while a lookup by name reaches just the
  // first.
  auto same = [&](const TargetEntry& t) { return t.name == entry.name; };
  if (std::any_of(targets_.begin(), targets_.end(), same)) {
    engine::Log::Warning(kDataObserverRegistryTag, "target {} is registered twice; the second entry is ignored", entry.name);
    return;
  }
  targets_.push_back(std::move(entry));
}

// A target has at most one listener: a second listener class of the same
// target would otherwise be dropped while the first one heard every update
// twice.
void DataObserverRegistry::AddListenerEntry(ListenerEntry entry) {
  // Compares targets, not listener names, so adding the same listener twice is refused too.
  // Whether the target is registered is checked later, at the observer's Reset.
  auto sameTarget = [&](const ListenerEntry& l) { return l.targetName == entry.targetName; };
  if (std::any_of(listeners_.begin(), listeners_.end(), sameTarget)) {
    engine::Log::Error(kDataObserverRegistryTag, "listener {} ignored: target {} already has a listener", entry.name, entry.targetName);
    return;
  }
  listeners_.push_back(std::move(entry));
}

}  // namespace Core::DataObserver
