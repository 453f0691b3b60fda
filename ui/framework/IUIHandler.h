#pragma once

namespace Core::UI {

// Marker base of the handler interfaces that open views answer.
class IUIHandler {
 public:
  virtual ~IUIHandler() = default;
};

}  // namespace Core::UI
