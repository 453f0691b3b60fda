#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNF {
class RewardByRank;
}
namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine

// One row of the ordeal reward popup: the place or range of places it
// rewards and its reward items with their counts.
class UIRankingOrdealRewardItem : public engine::Behaviour {
 public:
  static UIRankingOrdealRewardItem* Build(engine::Transform* parent, const char* name, float x, float y);

  // "-" and no items without a reward.
  void SetData(const KVNF::RewardByRank* reward);
  std::string RankText() const;
  std::string ItemsText() const;

  engine::Ref<engine::RichTextLabel> _rankLabel, _itemsLabel;
};
