#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
class UISkillSettingPanel;

// A CP slot of the skill screen: its icon, level and selection mark; a tap
// reports its index.
class UICPSlotListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr int kValueTypeKeyInt = 1;  // the tutorial's dynamic-item KEY_INT
  // The tag tutorial steps find a cp slot by (its cp index as KEY_INT).
  static constexpr const char* kTutorialTag = "d_skill_cp_slot_item";

  engine::Ref<engine::Image> _CPIconImage;
  engine::Ref<engine::RichTextLabel> _CPLevelText;
  engine::Ref<engine::Image> _selectImage;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<UISkillSettingPanel> _uiSkillSettingPanel;
  std::function<void(int)> EventOnClick;

  static UICPSlotListItem* Build(engine::Transform* parent);

  void SetData(int cpIndex, const std::string& iconName, int level, int selectedCPNum, std::function<void(int)> callback);
  void SetCPIcon(const std::string& iconName);
  void SetSelectSlot(bool selected);
  void OnClickSelect();
  void OnChangeSelectSlotState(int selectedIndex);
  // The tutorial's value: the index for KEY_INT, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  int CPIndex() const { return _cpIndex; }
  const std::string& IconName() const { return _iconName; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ReleaseIcon();

  int _cpIndex = -1;
  std::string _iconName;
  engine::Ref<engine::Sprite> _iconSprite;
};
