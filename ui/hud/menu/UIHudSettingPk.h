#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Graphic;
class SceneObject;
class Text;
}  // namespace engine

class UICatagoryTab;

namespace UI::HUD::Setting {

// The battle-mode setting the skill HUD opens: peace or attack, as far as
// the PK type of the player's area allows, with the area's rules and the
// player's tendency. A change is asked of the server; the player's PK flag
// follows its answer.
class UIHudSettingPk : public Core::UI::BaseUIView<UIHudSettingPk> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Setting/UIHudSettingPk";
  static constexpr const char* kBuilder = "UIHudSettingPk";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHudSettingPk", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class SelectModeType : int { SELECT_ALL = 0, ONLY_SELECT_PEACE = 1, ONLY_SELECT_ATTACK = 2 };
  static constexpr float kDimmedAlpha = 0.5f;

  // The area text key and what may be chosen in an area of that PK type.
  struct AreaRule {
    const char* areaTextKey;
    SelectModeType mode;
  };
  static AreaRule RuleOf(int pkType);

  void SetStatus();
  // SetStatus in an area of that PK type.
  void ApplyStatus(int pkType);
  void SetPeaceMode(bool value);
  void OnClickPeaceBtn();
  void OnChangeAttackToggle();
  bool CheckAttackPC();
  void OnChangeCatagoryTab(int type);
  void Hide();

  SelectModeType Mode() const { return _selectModeType; }
  bool IsPeaceSelected() const;

  // ---- template parts ----
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _confirmButton;
  engine::Ref<engine::Text> _confirmText;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<UICatagoryTab> _tabs;
  engine::Ref<engine::SceneObject> _settingPanel;
  engine::Ref<engine::SceneObject> _descriptionPanel;
  engine::Ref<engine::Button> _peaceButton;
  engine::Ref<engine::Button> _attackButton;
  engine::Ref<engine::SceneObject> _peaceSelected;
  engine::Ref<engine::SceneObject> _attackSelected;
  engine::Ref<engine::SceneObject> _peaceDisabled;
  engine::Ref<engine::SceneObject> _attackDisabled;
  engine::Ref<engine::Text> _peaceStatusText;
  engine::Ref<engine::Text> _peaceDescText;
  engine::Ref<engine::Text> _attackStatusText;
  engine::Ref<engine::Text> _attackDescText;
  engine::Ref<engine::Text> _areaDescText;
  engine::Ref<engine::Text> _tendencyDescText;
  engine::Ref<engine::Text> _tendencyValueText;
  engine::Ref<engine::Text> _descriptionText;
  std::vector<engine::Ref<engine::Graphic>> _peaceGraphics;
  std::vector<engine::Ref<engine::Graphic>> _attackGraphics;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ApplySelectable();
  void ApplyTexts(int tendencyLevel, std::int64_t tendencyExp, const char* areaTextKey);
  bool CanChoose(bool peace);
  void Choose(bool peace);

  SelectModeType _selectModeType = SelectModeType::SELECT_ALL;
};

}  // namespace UI::HUD::Setting
