#pragma once

#include <functional>
#include <memory>

#include "net/session/model/IValue.h"

namespace Core::Shortcut {

// A pooled command node: set an end callback, execute with a parameter
// object (none keeps the current one), or stop its work without ending it.
class INode {
 public:
  using EndCallback = std::function<void(INode&)>;

  virtual ~INode() = default;
  virtual INode& SetOnEnd(EndCallback on_end) = 0;
  virtual INode& Execute(std::shared_ptr<IValue> value) = 0;
  virtual INode& Exit() = 0;
  // The last run's work stopped on an error; a run still going has not
  // failed (yet). Read right after Execute it tells whether the node did
  // its work there, so a caller can fall back to another way.
  virtual bool Failed() const = 0;
};

}  // namespace Core::Shortcut
