/*
 * Looks up playback settings by cut scene name rather than by key, one separate row per call.
 */
#include "data/rows/GameCutSceneEventData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameCutSceneEventData::Ptr GameCutSceneEventData::Find(const NullableString& cutSceneName) {
  return RowLookup::NewRow<GameCutSceneEventData>(
      [&](Ptr& row) { return GameDB::Find_CutSceneName(cutSceneName, row); });
}
