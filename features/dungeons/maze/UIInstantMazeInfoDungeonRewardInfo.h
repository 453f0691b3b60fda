#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace KVNF {
class InstanceDungeonChallengeReward;
class InvenItem;
class PCControlInstanceDungeon_ChallengeReward;
}  // namespace KVNF
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine

class MazeItemStrip;

// The maze floor's clear reward: the items of the first reward step not
// yet received (a first clear's step once), under the first-clear or the
// repeat-clear title. The result screen shows the reward of its clear the
// same way.
class UIInstantMazeInfoDungeonRewardInfo : public engine::Behaviour {
 public:
  static UIInstantMazeInfoDungeonRewardInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::RichTextLabel> _titleLabel;
  engine::Ref<MazeItemStrip> _rewardStrip;

  // The information screen's reward steps.
  void SetData(const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward>& list);
  // The result screen's rewards of the clear: only the first counts.
  void SetData(const google::protobuf::RepeatedPtrField<KVNF::PCControlInstanceDungeon_ChallengeReward>& list);
  bool IsFirstReward() const { return _isFirstReward; }

 protected:
  void Awake() override;

 private:
  void Init();
  void ShowItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>* items);

  bool _isInit = false;
  bool _isFirstReward = false;
};
