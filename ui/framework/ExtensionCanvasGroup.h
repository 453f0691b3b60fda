#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace Core::UI {

// Canvas-group fades: the raycast blocking is set at once, the alpha moves
// to its target on the tween engine and the callback runs at the end.
class ExtensionCanvasGroup {
 public:
  static engine::CanvasGroup* SetAlpha(engine::CanvasGroup* group, float alpha);
  static engine::TweenHandle FadeIn(engine::CanvasGroup* group, float duration, std::function<void()> on_complete,
                                    bool blocks_raycasts);
  static engine::TweenHandle FadeOut(engine::CanvasGroup* group, float duration, std::function<void()> on_complete,
                                     bool blocks_raycasts);
  // No tween (and no callback) without a group.
  static engine::TweenHandle FadeCanvasGroup(engine::CanvasGroup* group, float target_alpha, float duration,
                                             bool blocks_raycasts, std::function<void()> on_complete);
};

}  // namespace Core::UI
