/*
 * Opens a test's JSON rows as game tables and clears the static row caches around their lifetime.
 */
#include "features/quests/testing/QuestRowTables.h"

#include "data/rows/GameActorData.h"
#include "data/rows/GameActorGroupID.h"
#include "data/rows/GameItemData.h"

QuestRowTables::QuestRowTables(const Sources& sources) {
  // Rows cached by an earlier test would otherwise be found in place of the ones opened below.
  ClearCaches();
  tables_.Add("GameQuestData", sources.quests)
      .Add("GameMissionInfo", sources.missions)
      .Add("GameActorData", sources.actors)
      .Add("GameItemData", sources.items)
      .Add("GameActorGroupID", sources.actorGroups)
      .Add("GameQuestMissionIconData", sources.icons)
      .Add("GameQuestField", sources.fields)
      .Add("GameContentsMapData", sources.contents)
      .Add("NPCSceneData", sources.scenes)
      .Add("GameEmotionData", sources.emotions)
      .Add("GameNPCFreeTalkData", sources.freeTalks)
      .Add("GameActionMenuData", sources.actionMenus)
      .Add("GameSystemValueData", sources.systemValues)
      .Add("GameStringData_Eng", sources.strings)
      .Open();
}

// The body runs before tables_ is destroyed, so the caches are emptied while the tables still
// exist.
QuestRowTables::~QuestRowTables() { ClearCaches(); }

// Covers the actor and item caches only.
void QuestRowTables::ClearCaches() {
  GameActorData::ActorCache.clear();
  GameActorData::ReadAllTable.clear();
  GameItemData::CachedData.clear();
  GameItemData::ITEM_QUEUE.Clear();
}
