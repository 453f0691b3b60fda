#pragma once

#include <string>
#include <vector>

#include "features/quests/journal/RowData.h"
#include "net/connector/records/quest.pb.h"

// What the public and the private quest board do alike with their rows
// and sub-tabs.
class QuestBoardRows {
 public:
  // Each updated sub-tab replaces the listed one with the same key, in its
  // place; updates of sub-tabs not listed are left out.
  static void ReplaceSubTabs(std::vector<KVNF::QuestSubTab>& listed,
                             const google::protobuf::RepeatedPtrField<KVNF::QuestSubTab>& updated);
  // Sorts `rows` by descending sort value into `out`, each selected quest
  // with missions followed by its detail row (the quest's first mission).
  static void SortAndExpand(std::vector<RowData>& rows, const std::vector<std::string>& selected,
                            std::vector<RowData>& out);
  // A press on a quest row: the selected quest collapses, another becomes
  // the only selected one.
  static void ToggleSelection(std::vector<std::string>& selected, const std::string& questId);
};
