#pragma once

#include <string>

#include "ui/hud/notice/IIntegratedAlarmControl.h"
#include "ui/hud/notice/NoticeKeysAttribute.h"

// The tower notices' entry: opens the world map at the tower that has
// something to collect (the first of the world map's tower list that the
// tower notice names), else at the player's own tower.
class WorldmapAlarmControl : public IIntegratedAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"ttower_notice"}};
  static constexpr int kWorldmapContent = 17;
  static constexpr int kDefaultTowerKey = 101;
  static constexpr int kAreaField = 2;

  const std::string& UIType() const override { return _uiType; }
  void Excute() override;
  bool IsCanOpen() override;

  // The tower the world map opens at.
  static int TowerKeyToOpen();

 private:
  std::string _uiType;
};
