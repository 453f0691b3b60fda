#pragma once

#include "features/rankings/ui/UIRankingItem.h"

// An entry of the equipment-level rankings (players or guilds): the
// equipment level as its value.
class UIRankingEquipLevelItem : public UIRankingItem {
 public:
  static UIRankingEquipLevelItem* Build(engine::Transform* parent, const char* name, float x, float y);

  void SetEquipLevel();
};
