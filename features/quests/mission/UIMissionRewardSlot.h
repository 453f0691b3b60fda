#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/quests/mission/MissionRewardSlotInfo.h"

class QuestState;
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One step of the reward chain on the mission gauge: the step's count, its
// reward item, and the chest that can be opened once the step's quest can
// be handed in. The chest's ready effect shows only while the slot is
// enabled.
class UIMissionRewardSlot : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  // `quest` is the window's copy of the step's quest, none when it has none.
  void Set(const MissionRewardSlotInfo& info, const QuestState* quest);
  void SetOnClickListener(std::function<void()> listener) { _onClickListener = std::move(listener); }

  engine::Ref<engine::SceneObject> _imageComplete;
  engine::Ref<engine::Text> _count;
  engine::Ref<engine::Button> _buttonReward;
  engine::Ref<engine::SceneObject> _rewardSlotNoti;
  engine::Ref<engine::SceneObject> _dotImage;
  engine::Ref<engine::SceneObject> _itemIcon;
  engine::Ref<engine::SceneObject> _effRewardActive;
  MissionRewardSlotInfo _info;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::function<void()> _onClickListener;
  bool _isCompletable = false;
};
