#pragma once

#include <utility>

#include "services/ServantRecord.h"

namespace Data::InstantMaze {

// One of the four servant slots of a maze entry: its number (0 to 3) and
// the servant placed in it, if any.
class DataSummonInfo {
 public:
  using Servant = ServantRecord;

  DataSummonInfo(int index, Servant summonData) : Index(index), SummonData(std::move(summonData)) {}

  void Set(int index, Servant summonData) {
    Index = index;
    SummonData = std::move(summonData);
  }
  void SetSummonData(Servant summonData) { SummonData = std::move(summonData); }
  // 0 for an empty slot.
  int ActorKey() const { return SummonData.actorKey; }

  int Index = 0;
  Servant SummonData;
};

}  // namespace Data::InstantMaze
