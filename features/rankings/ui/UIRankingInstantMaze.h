#pragma once

#include "features/rankings/ui/UIRankingCategoryView.h"

// The instant-maze ranking: each player's floor cleared and clear time.
// A player's summary is looked up live only while the shown season is
// the running last season.
class UIRankingInstantMaze : public UIRankingCategoryView {
 public:
  static UIRankingInstantMaze* Build(engine::Transform* parent);
  void SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) override;
};
