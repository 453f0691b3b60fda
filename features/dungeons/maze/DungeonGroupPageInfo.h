#pragma once

#include <memory>
#include <vector>

#include "data/rows/GameInstantPageGroupData.h"
#include "features/dungeons/instant/DungeonTypeGroupInfo.h"

// One card of the dungeon selection screen: its page-group row and the
// server's group infos of the same page, which every card of one showing
// shares (none before the server's list).
struct DungeonGroupPageInfo {
  GameInstantPageGroupData::ConstPtr row;
  std::shared_ptr<const std::vector<DungeonTypeGroupInfo>> GroupInfoList;

  int GetTicketItemKey() const { return row ? row->ticketItemKey : 0; }
  // The first group info with a season; none without one.
  const SeasonData* GetSeasonInfo() const {
    if (!GroupInfoList) return nullptr;
    for (const DungeonTypeGroupInfo& info : *GroupInfoList) {
      if (info.GetSeasonData().IsValid()) return &info.GetSeasonData();
    }
    return nullptr;
  }
};
