#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNF {
class RewardByRank;
}  // namespace KVNF
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class MazeItemStrip;

// One band of the maze ranking's rewards: its rank text (a rank, or a
// range of percentages by its own text key) and its reward items; "-"
// for none.
class UIInstantMazeRankingRewardItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent, const char* name);

  engine::Ref<engine::RichTextLabel> _rankLabel;
  engine::Ref<MazeItemStrip> _uiRewardScrollView;

  void SetData(const KVNF::RewardByRank* reward);
};
