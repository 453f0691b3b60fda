#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shared_commands.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Toggle;
}  // namespace engine
class UIAutoDisassembleOption;

// The automatic disassembly rule of the local player, kept on the server
// as its disassemble-setting options: per rarity a switch and the highest
// tier taken apart, and three exclusions (tradeable, appraisable,
// collectible items). Applying stores the rule, re-reads the orb rule and
// runs the opener's action (the inventory then ticks every item the rule
// covers); the popup closes once the orb answer is in. Rows are matched to
// the stored entries by id (rarity r, id r), so a list that lacks entries
// reads and writes the right rarities. A change the server refuses leaves
// the popup open and runs no action. Main thread only.
class UIAutoDisassemblePopup : public KVUI::UITemplateBehaviour<UIAutoDisassemblePopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIAutoDisassemblePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int kOrbDisassemble = 4;       // MirelControlActorOption.OptionType
  static constexpr int kDisassembleSetting = 7;
  static constexpr int kRarityRows = 5;
  static constexpr int kEnableIdBase = 101;
  static constexpr int kExcludeIdBase = 201;
  static constexpr int kExcludeCount = 3;

  // The popup's tree: texts, buttons, rows and switches.
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _noticeText;
  engine::Ref<engine::Button> _applyButton;
  engine::Ref<engine::RichTextLabel> _applyText;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::RichTextLabel> _cancelText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RichTextLabel> _excludeTitleText;
  std::vector<engine::Ref<engine::RichTextLabel>> _excludeCheckBoxTitleTexts;
  std::vector<engine::Ref<UIAutoDisassembleOption>> _autoDisassembleOptions;
  std::vector<engine::Ref<engine::Toggle>> _enableCheckBoxs;
  std::vector<engine::Ref<engine::Toggle>> _excludeCheckBoxs;
  std::vector<engine::Ref<engine::Toggle>> _disassembleTabs;

  // Reads the stored rules (the disassembly rule, then the orb rule) and
  // shows itself in front; nothing without a local player.
  void Show();
  void Hide() override;
  bool IsShow() const override;
  void SetApplyAction(std::function<void()> action) { _applyAction = std::move(action); }
  void LoadOptionList();
  void RefreshUI();
  void OnClickApply();
  void UpdateOptionList(int optionType);

  const std::vector<KVNF::Param>& EquipmentOptionArray() const { return _equipment_option_array; }
  const std::vector<KVNF::Param>& EquipmentUpdateList() const { return _equipment_update_list; }
  const std::vector<int>& EquipmentDeleteList() const { return _equipment_del_list; }

 private:
  // The creation step: texts and button listeners, once.
  void OnCreate();
  void SetTexts();
  std::vector<KVNF::Param>* OptionArray(int optionType);

  std::function<void()> _applyAction;
  int _selectOptionType = kDisassembleSetting;
  std::vector<KVNF::Param> _equipment_option_array;
  std::vector<KVNF::Param> _orb_option_array;
  std::vector<KVNF::Param> _equipment_update_list;
  std::vector<int> _equipment_del_list;
  std::vector<KVNF::Param> _orb_update_list;
  std::vector<int> _orb_del_list;
  bool _isWired = false;
};
