/*
 * Fills the rows of the character-level ranking by comparing each entry's current rank with the
 * one RankingManager recorded under the same name. The record is renewed only when the view is
 * destroyed, so it stays the fixed point of comparison while the view exists.
 */
#include "features/rankings/ui/UIRankingCharacterLevel.h"

#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingCharacterLevelItem.h"
#include "ui/framework/UiParts.h"

UIRankingCharacterLevel* UIRankingCharacterLevel::Build(engine::Transform* parent) {
  return BuildView<UIRankingCharacterLevel, UIRankingCharacterLevelItem>(
      parent, "_characterLevel", {"unionRanking_ui_06", "unionRanking_ui_03", "unionRanking_ui_07", "comn_level"});
}

void UIRankingCharacterLevel::SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) {
  target.SetCategoryBase(info);
  // Other rank keys get only the base contents set above.
  if (SelectedRankKey() != RankingManager::Character_Level_Individual) return;
  UiParts::Write(_nameCaption.Get(), "unionRanking_ui_07");
  if (!info || !info->has_user_info()) return;
  const RankingManager* manager = RankingManager::Get();
  const std::optional<std::int64_t> previous = manager ? manager->GetPreLevelRanking(info->name()) : std::nullopt;
  // The cast relies on BuildView having made both the list rows and the player's own row as
  // UIRankingCharacterLevelItem. Without a manager the previous place is empty and no change is
  // shown.
  static_cast<UIRankingCharacterLevelItem&>(target).SetLevelVariation(previous, info->rank());
  target.SetPerson(*info);
  // The click comes later, when the view's list may have been replaced, so the listener keeps its
  // own copy instead of the pointer.
  const KVNF::RankingInfo entry = *info;
  target.SetOnClickDetailButtonListener([entry] { ShowUserSummary(entry); });
}

void UIRankingCharacterLevel::OnDestroy() {
  if (SelectedRankKey() == 0) return;
  if (RankingManager* manager = RankingManager::Get()) manager->UpdateLevelRankingCacheData();
}
