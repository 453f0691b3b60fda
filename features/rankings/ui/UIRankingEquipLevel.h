#pragma once

#include "features/rankings/ui/UIRankingCategoryView.h"

// The equipment-level rankings of players and of guilds.
class UIRankingEquipLevel : public UIRankingCategoryView {
 public:
  static UIRankingEquipLevel* Build(engine::Transform* parent);
  void SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) override;
};
