#pragma once

#include "features/rankings/ui/OrdealRankingClearRewardPanel.h"

// The clear-time page of the guild rewards of the ordeal's floors, with
// each floor's guild contribution points.
class OrdealRankingGuildRewardPanel : public OrdealRankingClearRewardPanel {
 public:
  static OrdealRankingGuildRewardPanel* Build(engine::Transform* parent, UIOrdealRankingRewardPanel* host) {
    return BuildAs<OrdealRankingGuildRewardPanel>(parent, "_guildRewardPanel", host);
  }

  engine::Ref<engine::RichTextLabel> _contributionTitle;

 protected:
  int RewardType() const override;
  std::array<const char*, 2> MessageKeys() const override {
    return {"ordeal_UI_rewardInfo04", "ordeal_UI_rewardInfo05"};
  }
  OrdealRankingDimensionRewardItem* BuildRow(engine::Transform* parent) const override;
  void SetTitles() override;
};
