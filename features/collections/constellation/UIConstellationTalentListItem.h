#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/collections/constellation/UIConstellationModeType.h"
#include "services/ITutorialDynamicItem.h"
#include "ui/framework/MirelImage.h"

class GameSkillSPControlData;
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Toggle;
class Transform;
}  // namespace engine

// One talent of the constellation window's talent list: its name,
// description and level, the cost of the next level with the level-up
// button (greyed while the player cannot pay it or at the highest level),
// the select toggle and the mark of a talent that sits in a slot. The
// entries are copies of one template kept in the window's pool; Hide
// forgets the callbacks before an entry goes back.
class UIConstellationTalentListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a talent row by (its list position as INDEX).
  static constexpr const char* kTutorialTag = "d_constellation_talent_item";
  static constexpr const char* kEmptySkillKey = "skUI_emptySkill";
  static constexpr const char* kLevelUpText = "skUILvUp_SPpopupBtn";
  static constexpr int kCurrencyItemId = 168;
  static constexpr float kLevelUpEffectSeconds = 1.0f;
  static constexpr const char* kLevelUpSound = "event:/se2d/ui/ui_star_sign_level_up";

  static UIConstellationTalentListItem* Build(engine::Transform* parent);

  MirelImage ThumbnailImage;
  engine::Ref<engine::RichTextLabel> acNameText, acPrevDescText, acNextDescText, acRightLevelText;
  engine::Ref<engine::SceneObject> acResource;
  MirelImage acSkillUpSrcIcon;
  engine::Ref<engine::RichTextLabel> acResourceText;
  engine::Ref<engine::SceneObject> acRegistButton;
  engine::Ref<engine::Button> acEnableBtn;
  engine::Ref<engine::RichTextLabel> acEnableBtnText;
  engine::Ref<engine::SceneObject> acBtnNotice;
  engine::Ref<engine::Button> acDisableBtn;
  engine::Ref<engine::RichTextLabel> acDisableBtnText;
  engine::Ref<engine::SceneObject> acDisableResource;
  MirelImage acDisableSkillUpSrcIcon;
  engine::Ref<engine::RichTextLabel> acDisableResourceText, acDisableMaxLevelText;
  engine::Ref<engine::SceneObject> acSelectFrame, effSkillLevelUp, acRegistSkillIconObj;
  // The select toggle; the window puts every entry's toggle in its talent
  // group, so picking one turns the one picked before off (with its event).
  engine::Ref<engine::Toggle> acToggleButton;
  std::function<void()> _onClickListener;
  std::function<void(int index, bool on)> _valueChangedListener;
  int _index = -1;

  void Set(int talentKey, const GameSkillSPControlData* currentRow, UIConstellationModeType mode);
  void SetLevel(int talentKey, const GameSkillSPControlData* nextRow, bool chosenOnDisplay);
  void ShowLevelUpEffect();
  void SetActivation(bool on);
  void OnSelectFrame(bool on);
  void SetRegistSkillIcon(bool on);
  engine::Vector2 GetSize() const;
  void SetAnchoredPosition(engine::Vector2 position);
  void Hide();
  void OnClickLevelUp();
  // Sets the toggle without telling the window.
  void SetToggle(bool on);
  bool IsToggleOn() const;
  int SkillKey() const { return _skillKey; }
  bool IsLevelUp() const { return _isLevelUp; }
  // The tutorial's dynamic item question: for INDEX the entry's place
  // counted from 0, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) override {
    return valueType == kIndex ? _index - 1 : -1;
  }

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;
  void Awake() override;

 private:
  int _skillKey = 0;
  bool _isLevelUp = false;
  UIConstellationModeType _selectMode = UIConstellationModeType::PreviewList;
};
