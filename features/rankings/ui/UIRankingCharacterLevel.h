#pragma once

#include "features/rankings/ui/UIRankingCategoryView.h"

// The character-level ranking: each player's level and how far the place
// moved since the level-rank record was taken. When the view goes after
// a rank key was shown, the record is taken again for the next opening.
class UIRankingCharacterLevel : public UIRankingCategoryView {
 public:
  static UIRankingCharacterLevel* Build(engine::Transform* parent);
  void SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) override;

 protected:
  void OnDestroy() override;
};
