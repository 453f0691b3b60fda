#pragma once

#include <memory>

namespace Core::DataObserver {
class DataObserverRegistry;
}

// Tests: the notice tree's and the pictorial book's classes on the data
// observer while the scope lives, the earlier registrations afterwards.
class PictorialBookObserverScope {
 public:
  PictorialBookObserverScope();
  ~PictorialBookObserverScope();
  PictorialBookObserverScope(const PictorialBookObserverScope&) = delete;
  PictorialBookObserverScope& operator=(const PictorialBookObserverScope&) = delete;

 private:
  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous_;
};
