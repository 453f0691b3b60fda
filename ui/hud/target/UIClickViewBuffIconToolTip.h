#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class UIBuffIcon;

// The small tooltip of a tapped buff icon: the buff's icon and count, its
// name and the time left ("   ∞" without a limit). A press outside it
// closes it.
class UIClickViewBuffIconToolTip : public Core::UI::BaseUIView<UIClickViewBuffIconToolTip> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIClickViewBuffIconToolTip";
  static constexpr const char* kBuilder = "UIClickViewBuffIconToolTip";
  static constexpr float kOffsetX = -16.5f;
  static constexpr const char* kNoLimit = "   \u221e";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIClickViewBuffIconToolTip", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIClickViewBuffIconToolTip();
  ~UIClickViewBuffIconToolTip() override;

  void Set(int buffKey, int count, float show_timeout, MirelPlayerOpposition opposition);

  engine::Ref<UIBuffIcon> _uiViewBuffIcon;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Text> _remainTimeText;
  const std::string RemainTimeId;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ShowRemainTime(float cur, float target);
  void ShowNoLimit();
};
