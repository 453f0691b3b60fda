#pragma once

#include <map>
#include <optional>
#include <vector>

#include "features/dungeons/instant/DungeonLevelData.h"
#include "features/dungeons/instant/SeasonData.h"
#include "net/connector/records/instance_dungeon.pb.h"

// One opened group type of a dungeon menu page (1 solo, 2 party, 3 daily,
// 4 instant maze) as a list reply names it: its entrance and needed items,
// its season, a last-season reward waiting to be shown, and per dungeon
// group the group's dungeons sorted by difficulty level.
class DungeonTypeGroupInfo {
 public:
  int DungeonType = 0;
  int GroupPage = 0;
  int EntranceItemKey = 0;
  int NeeditemItemKey = 0;
  int TicketItemKey() const { return EntranceItemKey != 0 ? EntranceItemKey : NeeditemItemKey; }

  const SeasonData& GetSeasonData() const { return _seasonData; }
  const std::map<int, std::vector<DungeonLevelData>>& LevelDataGroupDic() const { return _levelDataGroupDic; }
  bool IsExistSeasonResultReward() const { return _isExistSeasonResultReward; }
  const std::optional<KVNF::InstanceDungeonSeasonReward>& SeasonResult() const { return _seasonResult; }

  // Fills the group from one opened group of a list reply of `groupPage`,
  // stamped with the realtime clock `timeStamp`. A group entry whose dungeon
  // has no dungeon row belongs to no known group and is left out.
  void Copy(const KVNF::InstanceDungeonSelectMenuInfo& source, int groupPage, float timeStamp);
  bool IsDungeonGroupInLevelDataGroupDic(int dungeonGroup) const { return _levelDataGroupDic.count(dungeonGroup) > 0; }
  // The level list of a dungeon group; null without it.
  const std::vector<DungeonLevelData>* LevelData(int dungeonGroup) const;
  // The waiting last-season reward, once: later calls give none until the
  // next list reply sets it again.
  std::optional<KVNF::InstanceDungeonSeasonReward> PopSeasonRewardInfo();

 private:
  SeasonData _seasonData;
  std::map<int, std::vector<DungeonLevelData>> _levelDataGroupDic;
  bool _isExistSeasonResultReward = false;
  std::optional<KVNF::InstanceDungeonSeasonReward> _seasonResult;
};
