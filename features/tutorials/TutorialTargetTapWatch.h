#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/tutorials/play/TutorialOverlayHooks.h"

namespace engine {
class Button;
}

// How a step's target is focused while no overlay is plugged in: nothing
// is blocked, and a tap on the target's own button counts as the tap the
// step asks for. The overlay, once plugged in, replaces this focus.
class TutorialTargetTapWatch {
 public:
  explicit TutorialTargetTapWatch(std::function<void()> onTap) : onTap_(std::move(onTap)) {}
  ~TutorialTargetTapWatch() { Clear(); }
  TutorialTargetTapWatch(const TutorialTargetTapWatch&) = delete;
  TutorialTargetTapWatch& operator=(const TutorialTargetTapWatch&) = delete;

  // Watches the target's first button for a tap-awaiting step (event type
  // -1): it then reports a taken-over tap. Anything else takes nothing over.
  TutorialOverlayHooks::FocusResult Focus(const TutorialOverlayHooks::FocusRequest& request);
  // Stops watching.
  void Clear();

 private:
  std::function<void()> onTap_;
  engine::Ref<engine::Button> button_;
  engine::EventToken token_;
};
