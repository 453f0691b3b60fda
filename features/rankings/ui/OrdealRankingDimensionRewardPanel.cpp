/*
 * Gives the shared clear page its dimension reward type, used for both request and lookup, and its
 * plain row objects.
 */
#include "features/rankings/ui/OrdealRankingDimensionRewardPanel.h"

#include "features/rankings/model/RankingManager.h"

int OrdealRankingDimensionRewardPanel::RewardType() const { return RankingManager::Ordeal_Clear_Dimension; }

OrdealRankingDimensionRewardItem* OrdealRankingDimensionRewardPanel::BuildRow(engine::Transform* parent) const {
  return OrdealRankingDimensionRewardItem::Build(parent, "_rewardItem");
}
