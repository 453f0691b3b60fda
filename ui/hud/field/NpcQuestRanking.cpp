/*
 * Scores a quest by status first and tab second, then picks the lowest scorer; the tab bonus stays
 * below the gap of ten between statuses, so it only breaks ties within one status.
 */
#include "ui/hud/field/NpcQuestRanking.h"

int NpcQuestRanking::SortValue(const NpcQuestState& quest) {
  int value = quest.status == MirelFastBtnQuest::COMPLETABLE ? 20 : quest.status == MirelFastBtnQuest::ACCEPTED ? 10 : 0;
  if (value <= 0) return value;
  if (quest.quest_tab == "main") return value + 3;
  if (quest.quest_tab == "sub") return value + 2;
  if (quest.quest_tab == "repeat") return value + 1;
  return value;
}

std::optional<NpcQuestState> NpcQuestRanking::Leading(const std::vector<NpcQuestState>& quests) {
  const NpcQuestState* lead = nullptr;
  for (const NpcQuestState& quest : quests)
    if (!lead || SortValue(quest) < SortValue(*lead)) lead = &quest;
  if (!lead) return std::nullopt;
  return *lead;
}
