/*
 * Row and sub-tab handling shared by the quest boards, as static functions that keep no state and
 * change the caller's containers in place.
 */
#include "features/quests/board/QuestBoardRows.h"

#include <algorithm>

#include "data/rows/GameMissionInfo.h"

void QuestBoardRows::ReplaceSubTabs(std::vector<KVNF::QuestSubTab>& listed,
                                    const google::protobuf::RepeatedPtrField<KVNF::QuestSubTab>& updated) {
  for (const KVNF::QuestSubTab& tab : updated) {
    for (KVNF::QuestSubTab& entry : listed) {
      if (entry.key() == tab.key()) entry = tab;
    }
  }
}

void QuestBoardRows::SortAndExpand(std::vector<RowData>& rows, const std::vector<std::string>& selected,
                                   std::vector<RowData>& out) {
  // A stable sort keeps rows of equal weight in their incoming order: weights 4, 6, 4 become 6, 4,
  // 4 with the two fours unswapped.
  std::stable_sort(rows.begin(), rows.end(), [](const RowData& a, const RowData& b) { return a.sort > b.sort; });
  for (RowData& row : rows) {
    // Rows are appended and `out` is not cleared first, so a caller that rebuilds its list must
    // empty it beforehand.
    out.push_back(row);
    if (std::find(selected.begin(), selected.end(), row.quest_id) == selected.end()) continue;
    GameMissionInfo::List missions = GameMissionInfo::FindAll(row.quest_id);
    if (missions.empty()) continue;
    RowData detail;
    detail._type = RowData::Kind::Detail;
    detail.sort = row.sort;
    detail.status = row.status;
    detail._questData = row._questData;
    detail._mission = missions.front();
    out.push_back(std::move(detail));
  }
  rows.clear();
}

void QuestBoardRows::ToggleSelection(std::vector<std::string>& selected, const std::string& questId) {
  // Read before the clear, which would lose the answer.
  const bool wasSelected = std::find(selected.begin(), selected.end(), questId) != selected.end();
  selected.clear();
  if (!wasSelected) selected.push_back(questId);
}
