/*
 * Declares the variant of the clear page that keeps the base's three column titles and swaps in
 * its own reward type, messages and rows.
 */
#pragma once

#include "features/rankings/ui/OrdealRankingClearRewardPanel.h"

// The clear-time page of the dimension rewards of the ordeal's floors.
class OrdealRankingDimensionRewardPanel : public OrdealRankingClearRewardPanel {
 public:
  static OrdealRankingDimensionRewardPanel* Build(engine::Transform* parent, UIOrdealRankingRewardPanel* host) {
    return BuildAs<OrdealRankingDimensionRewardPanel>(parent, "_dimensionRewardPanel", host);
  }

 protected:
  int RewardType() const override;
  // The first key goes to the first label the host hands out.
  std::array<const char*, 2> MessageKeys() const override {
    return {"ordeal_UI_rewardInfo03", "ordeal_UI_rewardInfo02"};
  }
  OrdealRankingDimensionRewardItem* BuildRow(engine::Transform* parent) const override;
};
