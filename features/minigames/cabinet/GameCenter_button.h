#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "features/minigames/arcade/QvHostKey.h"

// A button of the virtual pad: it stands for one host key and reports it
// pressed on press and released on release; unbound, it reports nothing.
class GameCenter_button : public engine::Behaviour {
 public:
  using Func_ButtonEvent = std::function<void(QvHostKey key, bool pressed)>;

  void OnPress();
  void OnRelease();
  void ReleaseButton() { OnRelease(); }

  QvHostKey buttonKeyCode = QvHostKey::KeyA;
  Func_ButtonEvent onButtonEvent;
};
