#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/items/presets/EquipPresetPanelContext.h"
#include "features/items/presets/UIEquipPreset.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class EventTrigger;
class ToggleGroup;
}  // namespace engine

struct ItemIconTooltipRequest;

// The equipment panel of the inventory, storage, dyeing, enchant, fusion
// and user-information screens: the normal and the look slot views, the
// one in front chosen by a touch (the screen may be asked first, through
// the switch given with the set-up), and a touched slot's item opened in
// the shared twin tooltip or reported to the screen on the panel's context.
// The use type set once decides how the slots behave. Main thread only.
class UIEquipPresetPanel : public KVUI::UITemplateBehaviour<UIEquipPresetPanel> {
 public:
  using PresetType = UIEquipPreset::PresetType;
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIEquipPresetPanel";
  static constexpr const char* kBuilder = "UIEquipPresetPanel";
  static constexpr int kCostumeContents = 31;
  static constexpr int kAllShortCuts = 30;
  static constexpr int kTopMessageLayer = 100;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // ---- template references ----
  std::array<engine::Ref<UIEquipPreset>, 2> uiEquipPresetArray;
  engine::Ref<engine::EventTrigger> _eventTrigger;
  engine::Ref<engine::Button> _tutorialEquipPreset1Btn;
  engine::Ref<engine::Button> _contentsLockButton;

  // Asked before the view not in front comes forward: its mode
  // (EquipmentMode) and the answer that lets it come.
  using LookSwitch = std::function<void(int mode, std::function<void(bool)> answer)>;

  // What the panel reports to the screen it serves.
  EquipPresetPanelContext Context;

  EquipmentMode EquipMode = EquipmentMode::NORMAL;

  // Without a switch the views do not change places by a touch.
  void SetInit(PresetType useType, bool useTitle, LookSwitch switchLook = nullptr);
  void InitPreset(bool useTitle);
  // Both views' slots join the owner's toggle group.
  void SetToggleGroup(engine::ToggleGroup* group);
  void Show();
  void UpdateContentsLock();
  void UpdateEquipItemList();
  void SetEquipItemList(EquipmentMode mode, const std::vector<Item>& list);
  void SetSelectPreset(int index, bool isInit, std::function<void(bool)> checkValidInput);
  void SetPointDownChangeEquipPreset(std::function<void(bool)> checkValidInput);
  bool OnClickPresetArea(const UIEquipPreset& view) const;
  void SetPresetSelectFrame(int index, bool isForceUpdate);
  void SetAllSelectOff() { SetPresetSelectFrame(-1, true); }
  void SetInteractionEquipPreset(int index, bool interaction);
  void SetAllActiveInteractionEquipPreset() { _isInteractionEquipPreset = {true, true}; }
  void SetTooltipPosition(const engine::Vector3& position) { _showToolTipPosition = position; }
  void UpdateDisassembleLock(std::int64_t id, int lockState);
  void UpdateAttributeEffect(int attribute, bool isEquip);
  void OnClickContentsLockButton(int contentsType);
  void OnValueChangedEquippedSlot(bool on, UIInvenItem* widget, PresetType presetType);
  void OnDoubleClickEquipInvenItemSlot(UIInvenItem* widget, int position);

  const std::vector<Item>& lstNormalEquippedItem() const { return _lstNormalEquippedItem; }
  const std::vector<Item>& lstLookEquippedItem() const { return _lstLookEquippedItem; }
  bool IsInteractionEquipPreset(int index) const;
  PresetType UseType() const { return _useType; }

 private:
  UIEquipPreset* View(int index) const;
  UIEquipPreset* ViewOf(EquipmentMode mode) const;
  void SetChangeEqquipSlot(UIInvenItem* widget);
  void SetTooltipButtons(ItemIconTooltipRequest& request, const KVNFCopyClass::InvenItem& item);

  PresetType _useType = PresetType::DEFAULT;
  LookSwitch _switchLook;
  std::vector<Item> _lstNormalEquippedItem;
  std::vector<Item> _lstLookEquippedItem;
  engine::Vector3 _showToolTipPosition;
  std::array<bool, 2> _isInteractionEquipPreset = {true, true};
};
