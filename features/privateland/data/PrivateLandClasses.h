#pragma once

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The private land's part of the session: its sources and targets on the
// data observer and its reply modules on the field agent.
class PrivateLandClasses {
 public:
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
  // Once per process: a later call finds the modules there.
  static void RegisterModules();
};
