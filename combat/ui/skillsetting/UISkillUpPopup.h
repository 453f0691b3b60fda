#pragma once

#include <cstdint>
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

// The confirmation popup of the skill screen. In its reset mode it shows
// the weapon whose skills a reset clears, the points that come back and
// the cost in reset items, refuses with a message while the cost cannot be
// paid, and otherwise runs the reset; its SP and CP modes send a level-up
// of the skill the template names.
class UISkillUpPopup : public KVUI::UITemplateBehaviour<UISkillUpPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/SkillSetting/UISkillUpPopup";
  static constexpr const char* kBuilderName = "UISkillUpPopup";
  enum class PopUpType { SPControl = 0, CPControl = 1, ResetSkill = 2 };
  // System values: the reset item's key and the count a reset takes.
  static constexpr int kResetItemKeyValue = 17, kResetItemCountValue = 19;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  int mCurrentSkillKey = 0;
  engine::Ref<engine::Button> acCloseButton;
  engine::Ref<engine::Button> acUPButton;
  engine::Ref<engine::SceneObject> buttonBlueImage;
  engine::Ref<engine::SceneObject> buttonRedImage;
  engine::Ref<engine::SceneObject> horizontalLayoutGroup;
  engine::Ref<engine::SceneObject> horizontalLayoutDisableGroup;
  engine::Ref<engine::SceneObject> DisableBtnItemCount;
  engine::Ref<engine::SceneObject> positiveBtnItemCount;
  engine::Ref<engine::RichTextLabel> ac_require_point_disable_text;
  engine::Ref<engine::RichTextLabel> ac_require_point_text;
  engine::Ref<engine::RichTextLabel> disableBtnText;
  engine::Ref<engine::RichTextLabel> positiveBtnText;
  engine::Ref<engine::SceneObject> _blackBg;
  engine::Ref<engine::RichTextLabel> pointTitleText;
  engine::Ref<engine::RichTextLabel> acAllResetSkillText;
  engine::Ref<engine::RichTextLabel> _apPointText;
  engine::Ref<engine::RichTextLabel> _spPointText;
  int index = -1;
  int _nextLevel = -1;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  // The reset-all form for the weapon; `onReset` is what its confirm does.
  void SetDataAllResetSkill(const std::string& weaponName, std::function<void()> onReset);
  void SetReturnPoint(std::int64_t spPoint, std::int64_t apPoint);
  void OnClickedCloseButton();
  void OnClickedUpButton();

  bool RequirePoint() const { return requirePoint_; }
  PopUpType Type() const { return popUpType_; }

 protected:
  void OnEnable() override;

 private:
  void Prepare();
  // The owned amount of what the cost is paid in.
  std::int64_t OwnedOfRequireItem() const;
  static std::string ShortageKey(int requireItemKey);

  bool requirePoint_ = true;
  int requireItemKey_ = 0;
  bool isInit_ = false;
  std::function<void()> _onClickResetButton;
  PopUpType popUpType_ = PopUpType::CPControl;
};
