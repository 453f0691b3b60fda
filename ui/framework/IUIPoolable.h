#pragma once

namespace KVUI {

// A template panel that a UI object pool keeps: Init once when the pool
// makes it, Reset every time it comes back.
template <class T>
class IUIPoolable {
 public:
  virtual ~IUIPoolable() = default;
  virtual void Init() = 0;
  virtual void Reset() = 0;
};

}  // namespace KVUI
