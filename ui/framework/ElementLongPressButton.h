#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Core::UI::View::Element {

// Holding a pointer on the element: a start signal, a progress value while
// the first hold builds up, "pressed" signals that come faster the longer
// the hold lasts (each interval one frame shorter, never below 0.05 s), and
// an end signal. Timed on the client clock (realtime sampled per frame).
class ElementLongPressButton : public engine::UIBehaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
 public:
  struct PressState {
    static constexpr std::uint32_t OnStart = 1;
    static constexpr std::uint32_t OnEnd = 2;
    static constexpr std::uint32_t OnPress = 3;
  };

  bool IsInteractable = true;
  float RequiredHoldInitialTime = 1.0f;
  bool IsTriggerOnlyOnce = false;

  engine::EventToken AddOnPressed(std::function<void(std::uint32_t)> handler) { return _state.Add(std::move(handler)); }
  void RemoveOnPressed(engine::EventToken token) { _state.Remove(token); }
  void ClearOnPressed() { _state.Clear(); }
  engine::EventToken AddOnPressProgress(std::function<void(float)> handler) { return _progress.Add(std::move(handler)); }
  void RemoveOnPressProgress(engine::EventToken token) { _progress.Remove(token); }
  void ClearOnPressProgress() { _progress.Clear(); }
  void Invoke(std::uint32_t state) { _state.Invoke(state); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  bool IsPressed() const { return _pressed; }

 private:
  engine::Routine Press();

  engine::Event<std::uint32_t> _state;
  engine::Event<float> _progress;
  engine::RoutineHandle _routine;
  bool _pressed = false;
};

}  // namespace Core::UI::View::Element
