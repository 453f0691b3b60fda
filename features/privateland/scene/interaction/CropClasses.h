#pragma once

namespace Core::DataObserver {
class DataObserverRegistry;
}

namespace Data::PC {

// The land's working-object actors on the data observer: the PC source
// with its sub-sources, the actor and crop targets, and the placed
// objects' working-object actors and game machines.
class CropClasses {
 public:
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
};

}  // namespace Data::PC
