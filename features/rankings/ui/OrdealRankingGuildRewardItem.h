#pragma once

#include <string>

#include "features/rankings/ui/OrdealRankingDimensionRewardItem.h"

// One floor of the ordeal's guild clear rewards: as a dimension reward row,
// with the guild contribution points of the floor.
class OrdealRankingGuildRewardItem : public OrdealRankingDimensionRewardItem {
 public:
  static OrdealRankingGuildRewardItem* Build(engine::Transform* parent, const char* name) {
    return BuildAs<OrdealRankingGuildRewardItem>(parent, name);
  }

  void Set(const KVNF::RewardByRank& reward, const KVNF::RankingInfo* rankInfo,
           UIRankingRewardItemIcon::ClickListener OnClickItem,
           UIRankingRewardItemIcon::ClickListener OnClickBuff) override;
  std::string ContributionText() const;

  engine::Ref<engine::RichTextLabel> _contributionLabel;

 protected:
  void Assemble() override;
};
