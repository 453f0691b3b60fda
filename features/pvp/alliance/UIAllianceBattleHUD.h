#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class SceneObject;
}

class UIAllianceBattleTopInfo;

// The alliance battle's HUD on the war map: its top info with both sides'
// counts, points and flags. Opened by every stage push and occupation
// status on the war map, closed when the player leaves it. Main thread
// only.
class UIAllianceBattleHUD : public Core::UI::BaseUIView<UIAllianceBattleHUD> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/AllianceBattle/UIAllianceBattleHUD";
  static constexpr const char* kBuilder = "UIAllianceBattleHUD";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIAllianceBattleHUD", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIAllianceBattleTopInfo* topInfo() { return uiAllianceWarTopInfo.Get(); }

  engine::Ref<UIAllianceBattleTopInfo> uiAllianceWarTopInfo;
};
