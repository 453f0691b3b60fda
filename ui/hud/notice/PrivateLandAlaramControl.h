#pragma once

#include <string>

#include "ui/hud/notice/IIntegratedAlarmControl.h"
#include "ui/hud/notice/NoticeKeysAttribute.h"

// The housing notices' entry: asks the server to move the player to the
// player's own private land (friend action 8); listed while the player is
// anywhere but there.
class PrivateLandAlaramControl : public IIntegratedAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"housing_notice"}};
  static constexpr int kMoveToPrivateLand = 8;

  const std::string& UIType() const override { return _uiType; }
  void Excute() override;
  bool IsCanOpen() override;

 private:
  std::string _uiType;
};
