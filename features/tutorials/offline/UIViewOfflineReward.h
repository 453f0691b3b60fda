#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::OfflineReward {
class DataOfflineReward;
}

namespace UI::OfflineReward {

// One row of the level list: the level, what a minute away earns there,
// its items, and the "current" tag and colours on the character's own
// level. A row set before it has started draws once it starts.
class UIViewOfflineReward : public engine::Behaviour {
 public:
  static constexpr float kHeight = 110.0f;

  engine::Ref<engine::RichTextLabel> _richTextLabelLevel;
  engine::Ref<engine::RichTextLabel> _richTextLabelExp;
  engine::Ref<engine::RichTextLabel> _richTextLabelGold;
  engine::Ref<engine::RichTextLabel> _richTextLabelMana;
  engine::Ref<engine::Transform> _gridRewardItems;
  engine::Ref<engine::SceneObject> _current;
  std::vector<engine::Ref<engine::Image>> _colorElements;

  static UIViewOfflineReward* Build(engine::SceneObject& parent);

  // Shows the level, marked current when it is `currentLevel`.
  UIViewOfflineReward* Set(std::shared_ptr<Data::OfflineReward::DataOfflineReward> offline_reward, int currentLevel);
  bool IsCurrent() const;

 protected:
  void Start() override;

 private:
  void Refresh();

  std::shared_ptr<Data::OfflineReward::DataOfflineReward> _offlineReward;
  int currentLevel_ = 0;
  bool _onRefresh = false;
  bool _isStart = false;
};

}  // namespace UI::OfflineReward
