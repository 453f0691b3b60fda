#pragma once

#include "net/session/model/ITarget.h"

namespace Core::DataObserver {

// The subscription point of one target: owns the target object and the
// callbacks of the views (and the listener) that want to hear of it.
class ITargetSubscribForContent {
 public:
  virtual ~ITargetSubscribForContent() = default;
  // Null when the target object is absent.
  virtual ITarget<>* Target() const = 0;
  virtual void ForceUpdate() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Core::DataObserver
