#pragma once

namespace engine {
class Button;
}

namespace Core::UI {
template <class T>
class BaseUIView;
}

// A view's close button: the popup-close sound, then the view closes (not
// after the view is gone).
class ViewCloseButton {
 public:
  static void Bind(engine::Button* button, Core::UI::BaseUIView<void>& view);
};
