#pragma once

#include <string>

#include "tools/tablebuilder/FixtureTables.h"

// Tests: quest, mission, actor and item rows from JSON sources in temporary
// table files, opened for GameDB, with the row caches empty before and
// after. Sources left empty give empty tables.
class QuestRowTables {
 public:
  struct Sources {
    std::string quests = "[]";
    std::string missions = "[]";
    std::string actors = "[]";
    std::string items = "[]";
    std::string actorGroups = "[]";
    std::string icons = "[]";
    std::string fields = "[]";
    std::string contents = "[]";
    std::string scenes = "[]";
    std::string emotions = "[]";
    std::string freeTalks = "[]";
    std::string actionMenus = "[]";
    std::string systemValues = "[]";
    std::string strings = "[]";  // English texts: {"key": ..., "text": ...}
  };
  explicit QuestRowTables(const Sources& sources);
  ~QuestRowTables();

 private:
  static void ClearCaches();

  tablebuilder::FixtureTables tables_;
};
