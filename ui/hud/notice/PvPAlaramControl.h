#pragma once

#include <string>

#include "ui/hud/notice/IIntegratedAlarmControl.h"
#include "ui/hud/notice/NoticeKeysAttribute.h"

// The PvP notice's entry: opens the PvP content the way its quick-menu key
// does, listed while the PvP panel is not shown.
class PvPAlaramControl : public IIntegratedAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"pvp_notice"}};
  static constexpr const char* kPanelType = "UIPvPPanel";
  static constexpr const char* kOpenType = "pvp";

  const std::string& UIType() const override { return _uiType; }
  void Excute() override;
  bool IsCanOpen() override;

 private:
  std::string _uiType = kPanelType;
};
