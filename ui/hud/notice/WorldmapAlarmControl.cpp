/*
 * Opens the world map from the tower notice, provided its show conditions hold, at the tower
 * chosen by TowerKeyToOpen.
 */
#include "ui/hud/notice/WorldmapAlarmControl.h"

#include <algorithm>

#include "data/rows/GameWorldmapInfoData.h"
#include "services/ActorsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/menu/NoticeMain.h"

void WorldmapAlarmControl::Excute() {
  WorldMapFace& worldmap = WorldMapFace::Get();
  if (!worldmap.CheckShowConditions(true)) return;
  worldmap.ShowWorldmapAt(kAreaField, {TowerKeyToOpen(), 1});
}

bool WorldmapAlarmControl::IsCanOpen() { return TutorialsFace::Get().IsOpenContents(kWorldmapContent); }

// The fallback is the player's tower, or 101 when no floor is known. A tower named by the notice
// wins over both, and the table's order decides among several: with the list 101, 102, 103 and a
// notice naming 103 and 102, the result is 102.
int WorldmapAlarmControl::TowerKeyToOpen() {
  int towerKey = kDefaultTowerKey;
  if (const auto floor = ActorsFace::Get().ControlActorTowerFloor()) towerKey = floor->towerKey;
  const auto* record = Data::Notice::Main::GetNoticeInfo<Data::Notice::NoticeInfo>(
      std::string(Data::Notice::NoticeKeys::Name(Data::Notice::NoticeKey::ttower_notice)));
  if (!record || !record->DetailInfoList) return towerKey;
  for (std::int32_t listed : GameWorldmapInfoData::GetTowerKeyList())
    if (record->ContainsDetailInfoList(listed)) return listed;
  return towerKey;
}
