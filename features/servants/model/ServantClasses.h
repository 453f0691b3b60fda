#pragma once

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The servants' part of the session: their sources, targets and listener
// on the data observer, and their reply modules on the field agent.
class ServantClasses {
 public:
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
  // Once per process: a later call finds the modules there.
  static void RegisterModules();
};
