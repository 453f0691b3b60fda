#pragma once

#include <string>

#include "data/rows/GameQuestData.h"
#include "features/quests/model/MissionType.h"

// The one formatter every quest text goes through (titles, descriptions,
// mission lines, dialog texts, progress messages): the quest row's four
// typed parameters fill {0} to {3}, then the bracket placeholders are
// replaced: the mission counts "[m1_count]"..., the start and finish NPCs
// "[npc_start]" and "[npc_complete]", the quest's fields "[q_field_m]",
// "[q_field_s]" and "[q_field_e]", and last the player's name "[name]",
// so that no placeholder or format item a name holds is ever filled.
// Placeholders whose source is missing stay as they are. Main thread only.
class QuestTextFormatter {
 public:
  // Empty for no row or an empty format.
  static std::string GetFormattedQuestParameters(const GameQuestData* qdata, const std::string& format);
  // Empty for an empty format or id; the format unchanged when the quest has no row.
  static std::string GetFormattedQuestParameters(const std::string& questId, const std::string& format,
                                                 const GameQuestData* qdata);
  // The text of one typed parameter: "actor", "actorG" or "item"; empty otherwise.
  static std::string GetQuestParamString(const std::string& type, int value);
  // The localised name of a mission type; empty for the types without one.
  static std::string GetMissionTypeString(MissionType type);

 private:
  static std::string ActorName(int actorKey);
  static std::string FieldNames(const std::string& keys);
};
