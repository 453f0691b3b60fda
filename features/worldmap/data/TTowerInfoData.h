#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/worldmap/data/TTowerNPCInfoData.h"
#include "features/worldmap/data/TTowerThumbnailData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

// One floor of one tower as the server told it: its names and stage ids,
// its links, its reward and its NPCs. Shared by the cache and its readers.
struct TTowerInfoData {
  int floor = 0;
  std::string floor_name;
  std::string floor_suid;
  int reward_status = 0;
  int people_count = 0;
  int raid_count = 0;
  std::vector<std::shared_ptr<TTowerThumbnailData>> otherdimensioninfo;
  int worldboss_actorkey = 0;
  std::string indoor_name;
  std::string indoor_suid;
  std::string indoorlink_cuid;
  engine::Vector3 indoorlink_pos;
  std::string town_cuid;
  engine::Vector3 town_pos;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> reward_items;
  std::vector<TTowerNPCInfoData> field_NpcInfo;
  std::vector<TTowerNPCInfoData> tower_NpcInfo;
};
