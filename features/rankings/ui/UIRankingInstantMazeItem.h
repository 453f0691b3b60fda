#pragma once

#include "features/rankings/ui/UIRankingItem.h"

namespace KVNF {
class RankInfinityInfo;
}

// An entry of the instant-maze ranking: the floor cleared and the clear
// time as its values.
class UIRankingInstantMazeItem : public UIRankingItem {
 public:
  static UIRankingInstantMazeItem* Build(engine::Transform* parent, const char* name, float x, float y);

  // "-" for a floor below 1 or a time below 1 second; the time as
  // hours:minutes:seconds.
  void SetClearFloor(const KVNF::RankInfinityInfo* info);
};
