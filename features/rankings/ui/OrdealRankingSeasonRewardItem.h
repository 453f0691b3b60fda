#pragma once

#include <array>

#include "engine/math/Color.h"
#include "features/rankings/ui/UIRankingRewardItem.h"

// One place of the ordeal's season rewards (places from 1): as a season
// reward row, its place in the grey of ColorRank[0] beyond the third
// place and in ColorRank[1] for the first three.
class OrdealRankingSeasonRewardItem : public UIRankingRewardItem {
 public:
  static OrdealRankingSeasonRewardItem* Build(engine::Transform* parent, const char* name) {
    return BuildAs<OrdealRankingSeasonRewardItem>(parent, name);
  }

  std::array<engine::Color, 2> ColorRank{engine::Color{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1.0f},
                                         engine::Color{1.0f, 1.0f, 1.0f, 1.0f}};

 protected:
  engine::Color RankColour(int rank) const override { return ColorRank[rank > 3 ? 0 : 1]; }
};
