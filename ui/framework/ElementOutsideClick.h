#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Core::UI::View::Element {

// Runs its action when a press begins outside the element's rectangle.
class ElementOutsideClick : public engine::Behaviour {
 public:
  engine::EventToken AddOnClick(std::function<void()> action) { return _onClick.Add(std::move(action)); }
  void RemoveOnClick(engine::EventToken token) { _onClick.Remove(token); }
  void ClearOnClick() { _onClick.Clear(); }
  void Invoke() { _onClick.Invoke(); }

 protected:
  void Update() override;

 private:
  engine::Event<> _onClick;
};

}  // namespace Core::UI::View::Element
