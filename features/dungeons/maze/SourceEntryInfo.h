#pragma once

#include <vector>

#include "data/rows/GameInstantSummonConditionData.h"
#include "features/dungeons/maze/DataSummonInfo.h"
#include "net/session/model/BaseSource.h"

namespace Data::InstantMaze::EntryInfo {

enum class UpdateType : int { SetCondition = 0, SelectSlot = 1, SelectSummon = 2 };

// A one-shot change of the maze entry: the conditions of the floor shown,
// the slot about to be filled, or the servant chosen for it. A writer takes
// Get(), calls one setter and then Update().
class SourceEntryInfo : public Core::DataObserver::BaseSource<SourceEntryInfo> {
 public:
  using ConditionList = std::vector<GameInstantSummonConditionData::Ptr>;

  SourceEntryInfo& Set(const ConditionList* conditionDataList);
  SourceEntryInfo& Set(int slotIndex);
  SourceEntryInfo& Set(DataSummonInfo::Servant summonData);

  UpdateType _updateType = UpdateType::SetCondition;
  int _curSlotIndex = 0;
  DataSummonInfo::Servant _selectSummonData;
  // None: the floor has no condition list.
  std::optional<ConditionList> _conditionDataList;

 protected:
  void OnReset() override;
};

}  // namespace Data::InstantMaze::EntryInfo
