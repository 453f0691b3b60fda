#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Toggle;
class ToggleGroup;
class UiMaterial;
}  // namespace engine

// The skill or CP icon toggle of the skill screen (tree items, the CP
// strip): its active state (not owned, dimmed, on), its icon, its level
// text, the red dot of a notice and the mark of a skill in an equip slot.
// Turning the toggle on runs the press callback.
class UISkillSetIcon : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr int kNotOwned = 0, kDimmed = 1, kOn = 2;
  // The tag tutorial steps find a skill icon by (its skill key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_skill_set_icon";
  static constexpr float kFadedAlpha = 0.5f;
  static constexpr const char* kGrayscaleMaterial = "gui/uigrayscale.mat";

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::SceneObject> on;
  engine::Ref<engine::SceneObject> dimImage;
  engine::Ref<engine::SceneObject> red_dot;
  engine::Ref<engine::SceneObject> equip_icon;
  engine::Ref<engine::SceneObject> toggleOnImage;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> attributeColorImage;
  engine::Ref<engine::RichTextLabel> descText;
  engine::Ref<engine::Toggle> toggle;
  // Optional: a press inverts the toggle.
  engine::Ref<engine::Button> toggleButton;

  // An icon under the parent with the children the component looks up.
  static UISkillSetIcon* Build(engine::Transform* parent, const std::string& name);

  void Init(int activeState, int skillKey, const std::string& iconPath, const std::string& desc,
            engine::ToggleGroup* group, std::function<void()> onPress);
  void SetActiveIcon(int activeState);
  void SetIcon(const std::string& loadPath);
  void SetDescText(const std::string& text);
  void SetSkillKey(int skillKey);
  void SetToggleGroup(engine::ToggleGroup* group);
  // On with its change event (the press callback runs).
  void SetToggleOn();
  void SetToggleOnImage(bool value);
  // On; with the change event only when asked.
  void SetManualToggle(bool isValueChangeEvent);
  void SetNotice(bool value);
  // Hides the whole icon when true.
  void SetDisableSlot(bool value);
  // The equip mark follows the local active slots.
  void RefreshEquipIcon();

  int SkillKey() const { return skillKey_; }
  // A tutorial step's question: the skill key for KEY_INT, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  int ActiveState() const { return activeState_; }
  const std::string& IconPath() const { return iconPath_; }
  std::function<void()> OnValueChangedEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnToggle(bool isOn);
  void ReleaseSprite();

  int skillKey_ = -1;
  int activeState_ = kNotOwned;
  std::string iconPath_;
  engine::Ref<engine::Sprite> sprite_;
  // The grey-scale look of the dimmed and on states, made on first use.
  std::unique_ptr<engine::UiMaterial> grayMaterial_;
  engine::EventToken toggleToken_;
  engine::EventToken buttonToken_;
};
