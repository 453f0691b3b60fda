#pragma once

namespace Core::Shortcut {

// Marks the parameter classes of shortcut nodes.
class IValue {
 public:
  virtual ~IValue() = default;
};

}  // namespace Core::Shortcut
