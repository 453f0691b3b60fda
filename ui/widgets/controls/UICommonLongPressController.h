#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

// Tells a click from a long press on its object, and can repeat the long
// press while held (quantity buttons). Timed by the client clock.
class UICommonLongPressController : public engine::Behaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
 public:
  enum class Mode { Once = 0, Loop = 1 };

  float _LongPressTimeCount = 1.0f;
  float _LongPressTerm = 0.0f;
  Mode _Mode = Mode::Once;

  void SetOnClickListener(std::function<void()> listener) { _onClickListener = std::move(listener); }
  const std::function<void()>& GetOnClickListener() const { return _onClickListener; }
  void SetOnLongPressListener(std::function<void(float)> listener) { _onLongPressListener = std::move(listener); }
  void StartTimeCountRoutine();
  void StopTimeCountRoutine();
  bool IsHolding() const { return _timeCountRoutine.IsRunning(); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  engine::Routine TimeCount();

  float _pressStartupTime = 0.0f;
  std::function<void()> _onClickListener;
  std::function<void(float)> _onLongPressListener;
  engine::RoutineHandle _timeCountRoutine;
};
