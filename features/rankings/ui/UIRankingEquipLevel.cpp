/*
 * Fills the rows of one category view that serves two rankings, choosing the guild or player form
 * by the selected rank key. The shared base fill resets the row first, and the guild or person
 * step then adds its own parts and click callback, so that order has to stay.
 */
#include "features/rankings/ui/UIRankingEquipLevel.h"

#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingEquipLevelItem.h"
#include "features/rankings/ui/UIRankingList.h"
#include "ui/framework/UiParts.h"

UIRankingEquipLevel* UIRankingEquipLevel::Build(engine::Transform* parent) {
  return BuildView<UIRankingEquipLevel, UIRankingEquipLevelItem>(
      parent, "_equipLevel", {"unionRanking_ui_06", "unionRanking_ui_03", "unionRanking_ui_07", "equip_itemlv"});
}

void UIRankingEquipLevel::SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) {
  // Runs for a null entry too, which puts a recycled row back to its dashes.
  target.SetCategoryBase(info);
  if (!info) return;
  if (SelectedRankKey() == RankingManager::Equip_Item_Level_Guild) {
    UiParts::Write(_nameCaption.Get(), "unionRanking_ui_04");
    if (info->has_guild_info()) {
      target.SetGuild(*info);
      UIRankingList::SetGuildDetail(*info, target);
    }
  } else if (SelectedRankKey() == RankingManager::Equip_Item_Level_Individual) {
    UiParts::Write(_nameCaption.Get(), "unionRanking_ui_07");
    if (info->has_user_info()) {
      target.SetPerson(*info);
      // The callback outlives this call, so it captures a copy of the entry and not the caller's
      // pointer.
      const KVNF::RankingInfo entry = *info;
      target.SetOnClickDetailButtonListener([entry] { ShowUserSummary(entry); });
    }
  }
  // The cast relies on Build naming UIRankingEquipLevelItem as the view's item type.
  if (info->has_infinity_info()) static_cast<UIRankingEquipLevelItem&>(target).SetEquipLevel();
}
