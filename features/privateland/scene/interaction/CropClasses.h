#pragma once

namespace Core::DataObserver {
class DataObserverRegistry;
}

namespace Data::PC {

// The land's working-object actors on the data observer: the PC source
// with its sub-sources, and the actor and crop targets.
class CropClasses {
 public:
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
};

}  // namespace Data::PC
