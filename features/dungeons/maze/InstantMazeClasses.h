#pragma once

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The maze's sources and targets on the data observer.
class InstantMazeClasses {
 public:
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
};
