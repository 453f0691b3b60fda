#pragma once

namespace Core::UI {

// Marker of every view class.
class IUIView {
 public:
  virtual ~IUIView() = default;
};

}  // namespace Core::UI
