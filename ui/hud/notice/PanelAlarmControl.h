#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/hud/notice/IIntegratedAlarmControl.h"

// An action-center kind that opens a content panel on the contents top bar
// (by the panel type's name, with its arguments) and may be listed while a
// panel is not up: while it is not shown, or while it has no instance at
// all, or always.
class PanelAlarmControl : public IIntegratedAlarmControl {
 public:
  enum class OpenRule { PanelNotShown, NoPanelInstance, Always };

  PanelAlarmControl(std::string uiType, std::string pushType, OpenRule rule, std::vector<std::any> args = {});

  const std::string& UIType() const override { return _uiType; }
  void Excute() override;
  bool IsCanOpen() override;

  // Pushes the panel type on the contents top bar; nothing while the bar
  // or the panel type is missing.
  static void PushContents(const std::string& type, const std::vector<std::any>& args);
  // The panel type's one instance exists and is shown.
  static bool IsPanelShown(const std::string& type);

 private:
  std::string _uiType;
  std::string _pushType;
  OpenRule _rule;
  std::vector<std::any> _args;
};
