/*
 * Extends the dimension row with one more label and writes the reward's guild points into it. Both
 * overrides run the base version first and then add their own part.
 */
#include "features/rankings/ui/OrdealRankingGuildRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UiParts.h"

void OrdealRankingGuildRewardItem::Assemble() {
  // The base makes the icon strip and the labels that its Set relies on, so this call can't be
  // dropped.
  OrdealRankingDimensionRewardItem::Assemble();
  _contributionLabel = UiParts::RichLabel(sceneObject()->transform(), "_contributionLabel", {90, 60}, {-110, 0}, 18);
}

void OrdealRankingGuildRewardItem::Set(const KVNF::RewardByRank& reward, const KVNF::RankingInfo* rankInfo,
                                       UIRankingRewardItemIcon::ClickListener OnClickItem,
                                       UIRankingRewardItemIcon::ClickListener OnClickBuff) {
  OrdealRankingDimensionRewardItem::Set(reward, rankInfo, std::move(OnClickItem), std::move(OnClickBuff));
  // The points come from the reward, so they show even without a clear.
  UiParts::SetText(_contributionLabel.Get(), std::to_string(reward.guild_point()));
}

std::string OrdealRankingGuildRewardItem::ContributionText() const {
  return _contributionLabel.Get() ? _contributionLabel->text() : std::string();
}
