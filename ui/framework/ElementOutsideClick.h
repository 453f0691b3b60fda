#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace Core::UI::View::Element {

// Runs its action when a press begins outside the element's rectangle.
class ElementOutsideClick : public engine::Behaviour {
 public:
  engine::EventToken AddOnClick(std::function<void()> action) { return _onClick.Add(std::move(action)); }
  void RemoveOnClick(engine::EventToken token) { _onClick.Remove(token); }
  void ClearOnClick() { _onClick.Clear(); }
  void Invoke() { _onClick.Invoke(); }
  // Whether a press of the primary pointer (the mouse button, or the first
  // touch) began this frame, and where.
  static bool PressBegan(engine::Vector2& at);

 protected:
  void Update() override;

 private:
  engine::Event<> _onClick;
};

}  // namespace Core::UI::View::Element
