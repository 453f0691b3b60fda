#pragma once

#include <vector>

#include "features/dungeons/maze/TargetDungeonInfo.h"
#include "features/dungeons/maze/TargetEntryInfo.h"

namespace Data::InstantMaze {

// Where views and other subsystems read the maze's two states: the entry
// being built and the run under way (each null until the data observer has
// built its targets).
class Main {
 public:
  static EntryInfo::TargetEntryInfo* EntryInfo() { return EntryInfo::TargetEntryInfo::Get(); }
  static std::vector<DataSummonInfo>* SelectSummonInfo() {
    EntryInfo::TargetEntryInfo* entry = EntryInfo();
    return entry ? &entry->SummonDataList : nullptr;
  }
  static std::vector<int>* SelectSummonActorKeyList() {
    EntryInfo::TargetEntryInfo* entry = EntryInfo();
    return entry ? &entry->SelectActorKeyList : nullptr;
  }
  static DungeonInfo::TargetDungeonInfo* DungeonInfo() { return DungeonInfo::TargetDungeonInfo::Get(); }
};

}  // namespace Data::InstantMaze
