#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/tutorials/offline/OfflineRewardFollow.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::OfflineReward {
class DataOfflineReward;
class TargetOfflineReward;
}  // namespace Data::OfflineReward

namespace UI::OfflineReward {

// The current offline-reward level in the information view: what a minute
// away earns (experience, gold, mana, items), the two description lines
// and the button that opens the list of every level. Follows the level
// table while enabled.
class UIViewOfflineRewardInformation : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _richTextLabelRewardTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelExp;
  engine::Ref<engine::RichTextLabel> _richTextLabelGold;
  engine::Ref<engine::RichTextLabel> _richTextLabelMana;
  engine::Ref<engine::Transform> _gridRewardItems;
  engine::Ref<engine::RichTextLabel> _richTextLabelDesc;
  engine::Ref<engine::RichTextLabel> _richTextLabelGuardianDesc;
  engine::Ref<engine::Button> _buttonInformation;

  static UIViewOfflineRewardInformation* Build(engine::SceneObject& parent);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh(Data::OfflineReward::TargetOfflineReward& target);

  std::shared_ptr<Data::OfflineReward::DataOfflineReward> _currentOfflineRewardInformation;
  int _maxServantCount = 0;
  OfflineRewardFollow follow_;
};

}  // namespace UI::OfflineReward
