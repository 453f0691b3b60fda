#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The explanation of the daily dungeon mode: a title and three heading and
// body pairs; the close button hides it.
class UIInstantDungeonDailyModeGuidPopup : public UIWindow {
 public:
  static constexpr int kLabels = 7;
  static UIInstantDungeonDailyModeGuidPopup* Build(engine::Transform* parent);

  std::array<engine::Ref<engine::RichTextLabel>, kLabels> _texts;
  engine::Ref<engine::Button> _closeBtn;

 protected:
  void Start() override;
};
