#pragma once

#include <string>

#include "ui/hud/notice/IIntegratedAlarmControl.h"

// What the servant notices' entries share: they open the servant
// management and are listed while it is not open.
class ServantAlarmControl : public IIntegratedAlarmControl {
 public:
  const std::string& UIType() const override { return _uiType; }
  void Excute() override;
  bool IsCanOpen() override;

 private:
  std::string _uiType;
};
