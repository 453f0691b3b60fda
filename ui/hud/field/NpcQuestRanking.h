#pragma once

#include <optional>
#include <vector>

#include "services/QuestsFace.h"

// How the NPC lists rank an NPC's quests: a completable quest counts 20, an
// accepted one 10, others 0; a quest that counts gains 3 on the main tab, 2
// on a side tab and 1 on a repeat tab. The NPC's leading quest is the one
// that counts most (the first of equals).
class NpcQuestRanking {
 public:
  NpcQuestRanking() = delete;
  static int SortValue(const NpcQuestState& quest);
  // None without quests.
  static std::optional<NpcQuestState> Leading(const std::vector<NpcQuestState>& quests);
};
