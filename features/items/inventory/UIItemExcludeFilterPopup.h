#pragma once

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

// The automatic breakdown of dropped items, kept on the server as the local
// player's options: per rarity row the highest tier broken down, for
// equipment (tab 0, the drop-item setting) and for orbs (tab 1). Rows are
// matched to the stored entries by id (row i, id i + 1). Each showing
// starts with no pending change, so an apply sends only what was edited
// since the popup opened; a change the server refuses keeps the popup open.
// Main thread only.
class UIItemExcludeFilterPopup : public KVUI::UITemplateBehaviour<UIItemExcludeFilterPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIItemExcludeFilterPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int kOrbDisassemble = 4;  // MirelControlActorOption.OptionType
  static constexpr int kDropItemSetting = 6;
  static constexpr int kRarityRows = 5;

  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _noticeText;
  engine::Ref<engine::Button> _applyButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::Button> _closeButton;
  std::vector<engine::Ref<UIAutoDisassembleOption>> _autoDisassembleOptions;
  std::vector<engine::Ref<engine::Toggle>> _disassembleTabs;
  std::vector<engine::Ref<engine::RichTextLabel>> _disassembleTabTexts;
  engine::Ref<engine::RichTextLabel> _applyText;
  engine::Ref<engine::RichTextLabel> _cancelText;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  void LoadOptionList();
  void RefreshUI();
  void UpdateOptionList(int optionType);
  void OnClickApply();
  // A tab turned on: the rows of the type shown are kept, the tab's type is
  // shown.
  void OnTabChanged(int tab, bool isOn);

  int SelectOptionType() const { return _selectOptionType; }

 private:
  void OnCreate();
  std::vector<KVNF::Param>& OptionArray(int optionType);
  std::vector<KVNF::Param>& UpdateList(int optionType);
  std::vector<int>& DeleteList(int optionType);

  int _selectOptionType = kDropItemSetting;
  std::vector<KVNF::Param> _equipment_option_array;
  std::vector<KVNF::Param> _orb_option_array;
  std::vector<KVNF::Param> _equipment_update_list;
  std::vector<KVNF::Param> _orb_update_list;
  std::vector<int> _equipment_del_list;
  std::vector<int> _orb_del_list;
};
