/*
 * Carries one change of the maze entry at a time to TargetEntryInfo. The overload chosen by
 * argument type stamps the kind of update, which tells the reader the one field to look at.
 */
#include "features/dungeons/maze/SourceEntryInfo.h"

namespace Data::InstantMaze::EntryInfo {

SourceEntryInfo& SourceEntryInfo::Set(const ConditionList* conditionDataList) {
  _updateType = UpdateType::SetCondition;
  _conditionDataList.reset();
  // The list is copied; an empty list stays distinct from none.
  if (conditionDataList) _conditionDataList = *conditionDataList;
  return *this;
}

SourceEntryInfo& SourceEntryInfo::Set(int slotIndex) {
  _updateType = UpdateType::SelectSlot;
  _curSlotIndex = slotIndex;
  return *this;
}

SourceEntryInfo& SourceEntryInfo::Set(DataSummonInfo::Servant summonData) {
  _updateType = UpdateType::SelectSummon;
  _selectSummonData = std::move(summonData);
  return *this;
}

void SourceEntryInfo::OnReset() {
  _curSlotIndex = 0;
  _selectSummonData = {};
  _conditionDataList.reset();
}

}  // namespace Data::InstantMaze::EntryInfo
