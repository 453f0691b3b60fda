#pragma once

#include <memory>

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The classes of the client that take part in the data observer, in the
// order their updates run: what the "DataObserverRegistry" resource lists.
// Made with the client's context, it installs its registry and rebuilds the
// observer from it; when it ends it puts back the registry that was there
// and leaves the observer without its registrations.
class DataObserverClasses {
 public:
  DataObserverClasses();
  ~DataObserverClasses();
  DataObserverClasses(const DataObserverClasses&) = delete;
  DataObserverClasses& operator=(const DataObserverClasses&) = delete;

  // The client's registry: the reward sources and their target.
  static std::shared_ptr<Core::DataObserver::DataObserverRegistry> Make();

 private:
  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous_;
};
