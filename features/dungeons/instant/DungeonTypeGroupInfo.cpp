/*
 * Turns one opened group of a menu list reply into level lists and season data that can be looked
 * up. Copy replaces everything taken from the previous reply, so an object can be filled again and
 * again. LevelData and PopSeasonRewardInfo then read that state, and popping also changes it.
 */
#include "features/dungeons/instant/DungeonTypeGroupInfo.h"

#include <algorithm>

#include "data/rows/GameInstantTableData.h"
#include "engine/core/Log.h"

namespace {

// The dungeon group comes from the caller, which takes it from the table row; the other values
// come from the reply entry and the clock.
DungeonLevelData LevelOf(const KVNF::InstanceDungeonSelectMenuGroupInfo& info, int dungeonGroup, float timeStamp) {
  DungeonLevelData level;
  level.DungeonGroup = dungeonGroup;
  level.DungeonID = info.dungeon_id();
  level.DungeonLevel = info.dungeon_level();
  level.IsClosed = info.is_closed();
  level.IsClear = info.clear();
  level.IsRewardReceived = info.is_received();
  level.RewardState = info.reward_receive_state();
  level.LastOpenEventTime = info.last_open_eventtime();
  level.TimeStamp = timeStamp;
  return level;
}

}  // namespace

void DungeonTypeGroupInfo::Copy(const KVNF::InstanceDungeonSelectMenuInfo& source, int groupPage, float timeStamp) {
  DungeonType = source.opend_group_type();
  GroupPage = groupPage;
  EntranceItemKey = source.entrance_key();
  NeeditemItemKey = source.needitem_key();
  // Entries are appended below, so without this a second reply would add its levels to those of
  // the first.
  _levelDataGroupDic.clear();
  for (const KVNF::InstanceDungeonSelectMenuGroupInfo& info : source.group_infos()) {
    const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(info.dungeon_id());
    if (!row) {
      engine::Log::Warning("Dungeons", "[DUNGEON] no dungeon row for the listed dungeon {}", info.dungeon_id());
      continue;
    }
    _levelDataGroupDic[info.group_key()].push_back(LevelOf(info, row->dungeonGroup, timeStamp));
  }
  // Sorting waits until all entries are in, as the reply may list levels in any order: 3, 1, 2
  // becomes 1, 2, 3. Entries of equal level keep the order of the reply.
  for (auto& [group, levels] : _levelDataGroupDic) {
    std::stable_sort(levels.begin(), levels.end(), [](const DungeonLevelData& a, const DungeonLevelData& b) {
      return a.DungeonLevel < b.DungeonLevel;
    });
  }
  // Cleared before the test, so a reply without a season does not keep the previous one's data.
  _seasonData.Clear();
  if (source.has_season_info()) {
    const KVNF::InstanceDungeonSeasonInfo& season = source.season_info();
    _seasonData.Status = season.status();
    _seasonData.TimeStamp = timeStamp;
    _seasonData.RemainTime = season.duration();
    _seasonData.Season = season.season();
    _seasonData.LastRank = season.last_rank();
    _seasonData.LastGradeValue = season.last_grade_value();
    _seasonData.LastGradeSeparator = season.last_grade_separator();
  }
  _isExistSeasonResultReward = source.has_last_season_reward();
  _seasonResult.reset();
  if (_isExistSeasonResultReward) _seasonResult = source.last_season_reward();
}

// The pointer leads into the map, so it is valid only until the next Copy, which clears the map.
const std::vector<DungeonLevelData>* DungeonTypeGroupInfo::LevelData(int dungeonGroup) const {
  const auto it = _levelDataGroupDic.find(dungeonGroup);
  return it == _levelDataGroupDic.end() ? nullptr : &it->second;
}

// Only the flag is lowered; SeasonResult still returns the reward until the next Copy.
std::optional<KVNF::InstanceDungeonSeasonReward> DungeonTypeGroupInfo::PopSeasonRewardInfo() {
  if (!_isExistSeasonResultReward) return std::nullopt;
  _isExistSeasonResultReward = false;
  return _seasonResult;
}
