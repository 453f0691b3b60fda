#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class TweenerScale;

// The login scene's small message panel: ShowMessage shows it with a text.
// Each time it is enabled it fades in over 0.2 seconds and plays its scale
// tween; when disabled its fade stops.
class UIConnectMessage : public UIWindow {
 public:
  static constexpr float kFadeSeconds = 0.2f;

  // A hidden panel under `parent`, with its canvas group, label and scale tween.
  static UIConnectMessage* Create(engine::Transform* parent);

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> label;
  engine::Ref<TweenerScale> scaleTween;

  void ShowMessage(const std::string& text);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
