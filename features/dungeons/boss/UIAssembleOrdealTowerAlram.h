#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The HUD alarm that calls the guild to the ordeal tower: its action button
// moves the player to the tower's first floor when that waypoint is open,
// its close button closes every such alarm. Main thread only.
class UIAssembleOrdealTowerAlram : public Core::UI::BaseUIView<UIAssembleOrdealTowerAlram> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIAssembleOrdealTowerAlram";
  static constexpr const char* kBuilder = "UIAssembleOrdealTowerAlram";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIAssembleOrdealTowerAlram", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The ordeal tower and the place of its first floor's waypoint.
  static constexpr int kTowerKey = 3;
  static constexpr int kFloor = 1;
  static constexpr int kAreaTypeField = 2;

  // Opens the alarm under the HUD layout group's alarm area, first among
  // its children, when none is open.
  static void OpenAlarm();

  engine::Ref<engine::RichTextLabel> _richTextLabelTitle, _richTextLabelOpen;
  engine::Ref<engine::Button> _buttonAction, _buttonClose;

  void OnClickAction();

 protected:
  void Awake() override;

 private:
  bool _isInit = false;
};
