#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The comparison of a skill's current level with its next one: name with
// level and description for each, the next block only while there is a
// next description. Its close button hides it (after its hide listener).
class UISkillLevelUpInfoPanel : public KVUI::UITemplateBehaviour<UISkillLevelUpInfoPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/SkillSetting/UISkillLevelUpInfoPanel";
  static constexpr const char* kBuilderName = "UISkillLevelUpInfoPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::SceneObject> _curInfoObj;
  engine::Ref<engine::RichTextLabel> _curNameText;
  engine::Ref<engine::RichTextLabel> _curDescText;
  engine::Ref<engine::SceneObject> _nextInfoObj;
  engine::Ref<engine::RichTextLabel> _nextNameText;
  engine::Ref<engine::RichTextLabel> _nextDescText;

  void Show(const std::string& name, int curLevel, const std::string& curDesc, int nextLevel,
            const std::string& nextDesc);
  void Hide() override;
  bool IsShow() const override;
  void SetHideEvent(std::function<void()> onHide) { EventHide = std::move(onHide); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Prepare();

  bool _isInit = false;
  std::function<void()> EventHide;
};
