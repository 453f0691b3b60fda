/*
 * Fills maze rows with floor, clear time and player, and picks which summary the detail button
 * opens. The base fill comes first because it resets the row and clears the stored callback.
 */
#include "features/rankings/ui/UIRankingInstantMaze.h"

#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingInstantMazeItem.h"

UIRankingInstantMaze* UIRankingInstantMaze::Build(engine::Transform* parent) {
  // The item type given here is what makes the cast in SetRankingItem valid.
  return BuildView<UIRankingInstantMaze, UIRankingInstantMazeItem>(
      parent, "_instantMaze",
      {"unionRanking_ui_06", "party_board_config_06", "unionRanking_clear_time", "unionRanking_ui_03",
       "unionRanking_ui_07"},
      4);
}

void UIRankingInstantMaze::SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) {
  target.SetCategoryBase(info);
  if (!info) return;
  // Null is passed on so that the item itself writes the dashes for a missing record.
  static_cast<UIRankingInstantMazeItem&>(target).SetClearFloor(info->has_infinity_info() ? &info->infinity_info()
                                                                                         : nullptr);
  if (!info->has_user_info()) return;
  const RankingManager* manager = RankingManager::Get();
  const std::optional<RankingListData> head =
      manager ? manager->GetCurRankingListData() : std::optional<RankingListData>();
  // Without list data both seasons become 0 and compare equal, so the status alone decides below.
  const int status = head ? head->status : 1;
  const int lastSeason = head ? head->last_season : 0;
  // A season of 0 means the last one: season 0 with last_season 7 gives 7, while season 5 stays 5.
  const int shownSeason = head && head->season != 0 ? head->season : lastSeason;
  target.SetPerson(*info);
  // The running season's entries are looked up live; a past season's show
  // the character as it was saved, when the record keeps it.
  const KVNF::RankingInfo entry = *info;
  if (status == RankingManager::TYPE_RANKSYSTEM_STATUS_ONGOINNG && shownSeason == lastSeason) {
    target.SetOnClickDetailButtonListener([entry] { ShowLiveUserSummary(entry); });
  } else if (info->has_user_save()) {
    target.SetOnClickDetailButtonListener([entry] { ShowSavedUserSummary(entry); });
  }
}
