#pragma once

#include <string>

#include "ui/hud/notice/IIntegratedAlarmControl.h"

// The servant notices' entries (a skill that can level up, a servant that
// can evolve): open the servant management, listed while it is not open.
class ServantAlarmControl : public IIntegratedAlarmControl {
 public:
  const std::string& UIType() const override { return _uiType; }
  void Excute() override;
  bool IsCanOpen() override;

 private:
  std::string _uiType;
};
