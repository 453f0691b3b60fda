/*
 * Gives the shared clear page its guild reward type, its rows with a contribution label and a
 * fourth column title.
 */
#include "features/rankings/ui/OrdealRankingGuildRewardPanel.h"

#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/OrdealRankingGuildRewardItem.h"
#include "ui/framework/UiParts.h"

int OrdealRankingGuildRewardPanel::RewardType() const { return RankingManager::Ordeal_Clear_Guild; }

OrdealRankingDimensionRewardItem* OrdealRankingGuildRewardPanel::BuildRow(engine::Transform* parent) const {
  return OrdealRankingGuildRewardItem::Build(parent, "_rewardItem");
}

void OrdealRankingGuildRewardPanel::SetTitles() {
  OrdealRankingClearRewardPanel::SetTitles();
  // Assemble reaches this override before the label exists, so the first call makes it; a later
  // call just writes the text again.
  if (!_contributionTitle) {
    _contributionTitle =
        UiParts::RichLabel(sceneObject()->transform(), "_contributionTitle", {90, 36}, {-110, 220}, 18);
  }
  UiParts::Write(_contributionTitle.Get(), "unionRanking_ui_39");
}
