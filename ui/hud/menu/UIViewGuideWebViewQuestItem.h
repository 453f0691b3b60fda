#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/quest.pb.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace UI::HUD::AlertTutorial {

// One completable quest of the alert tutorial list: its title and first
// reward; a tap completes the quest.
class UIViewGuideWebViewQuestItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIViewGuideWebViewQuestItem";
  static constexpr int kActionComplete = 3;  // TYPE_QUEST_ACTION_COMPLETE

  static engine::SceneObject* Build(engine::Transform* parent);

  // Null when there is no reward record (the index is not used).
  UIViewGuideWebViewQuestItem* Set(int index, const KVNF::Quest_Reward* questReward, std::function<void()> onRefresh);

  const KVNF::Quest_Reward& questReward() const { return _questReward; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Image> _rewardIcon;
  engine::Ref<engine::Text> _rewardCount;

 protected:
  void Awake() override;

 private:
  void OnClick();

  KVNF::Quest_Reward _questReward;
  std::function<void()> _onRefresh;
};

}  // namespace UI::HUD::AlertTutorial
