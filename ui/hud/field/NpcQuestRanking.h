#pragma once

#include <optional>
#include <vector>

#include "services/QuestsFace.h"

// How the NPC lists rank an NPC's quests: a completable quest counts 20, an
// accepted one 10, others 0; a quest that counts gains 3 on the main tab, 2
// on a side tab and 1 on a repeat tab. The NPC's leading quest is the one
// that counts least (the first of equals in the NPC's quest order): an NPC
// that also has a quest still to hand out leads with that one and gains no
// quest weight in the list.
class NpcQuestRanking {
 public:
  NpcQuestRanking() = delete;
  static int SortValue(const NpcQuestState& quest);
  // None without quests.
  static std::optional<NpcQuestState> Leading(const std::vector<NpcQuestState>& quests);
};
