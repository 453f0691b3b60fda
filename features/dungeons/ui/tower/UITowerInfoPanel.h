#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class UITowerInfoQuest;
class UITowerInfoRewardLevel;
class UITowerInfoRewardSummary;
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The tower information, a content of the contents top bar opened by the
// tower reward panel's information button: the tower missions (the
// player's "keep" dungeon quests), the reward level with its
// gauge and the reward summary, which follow the player's tower reward
// gauge while it is open, and the tower's descriptions. Each opening builds
// a new panel; hiding releases it. Main thread only.
class UITowerInfoPanel : public KVUI::UITemplateBehaviour<UITowerInfoPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UITowerInfoPanel";
  static constexpr const char* kBuilder = "UITowerInfoPanel";
  static constexpr int kDescriptions = 3;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<UITowerInfoRewardSummary> uiviewRewardSummaryInfo;
  engine::Ref<UITowerInfoQuest> uiviewQuestInfo;
  engine::Ref<UITowerInfoRewardLevel> uiviewRewardLevelInfo;
  std::vector<engine::Ref<engine::RichTextLabel>> richTextLabelTowerInfoDesc;
  engine::Ref<engine::Transform> transformTooltiptarget;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

 protected:
  void Start() override;
};
