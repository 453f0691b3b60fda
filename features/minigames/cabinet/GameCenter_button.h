#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "features/minigames/arcade/QvHostKey.h"

// A button of the virtual pad: it stands for one host key and reports it
// pressed on press and released on release; unbound, it reports nothing.
// On the pad's canvas the pointer going down on it and coming up press and
// release it.
class GameCenter_button : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  using Func_ButtonEvent = std::function<void(QvHostKey key, bool pressed)>;

  void OnPress();
  void OnRelease();
  void ReleaseButton() { OnRelease(); }
  void OnPointerDown(engine::PointerEventData&) override { OnPress(); }
  void OnPointerUp(engine::PointerEventData&) override { OnRelease(); }

  QvHostKey buttonKeyCode = QvHostKey::KeyA;
  Func_ButtonEvent onButtonEvent;
};
