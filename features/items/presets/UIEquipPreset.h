#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/EquipmentMode.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class ToggleGroup;
class Transform;
}  // namespace engine

class UIInvenItem;

// One slot view of the equipment panel: nine item icons, one per slot
// position (helmet, weapon, armour, shield, glove, shoe, cape, necklace,
// ring), showing what is worn in the view's equipment mode, with the
// attribute effects of the armour set and a toggle per slot that hands the
// touched item to the owner. Positions count every slot icon of the view,
// shown or hidden, so the toggles and the slot list agree. Main thread
// only.
namespace Core::UI::View::Element {
class ElementSaveColor;
}

class UIEquipPreset : public engine::Behaviour {
 public:
  enum class PresetType : int {
    DEFAULT = 0, DYEING = 1, INVENTORY = 2, STORAGE = 3, MANNEQUIN = 4,
    ENCHANT_USER = 5, ENCHANT_SERVANT = 6, USERINFO = 7, FUSION_SERVANT = 8
  };
  enum class SlotType : int { Helmet = 0, Weapon = 1, Armor = 2, Shield = 3, Glove = 4, Shoe = 5, Cape = 6, Neckclace = 7, Ring = 8 };
  using OnEquipSlotAction = std::function<void(bool on, UIInvenItem* widget, PresetType useType)>;
  using OnDoubleClickAction = std::function<void(UIInvenItem* widget, int position)>;
  static constexpr int kSlotCount = 9;
  // The tutorial tags of the normal and the look view's slots.
  static constexpr const char* kNormalPartTag = "d_normal_equip_part";
  static constexpr const char* kLookPartTag = "d_look_equip_part";

  // ---- template references ----
  engine::Ref<engine::ToggleGroup> _equipSlotGroup;
  engine::Ref<engine::Image> _selectedImage;
  engine::Ref<engine::SceneObject> _presetTitleObj;
  engine::Ref<engine::Image> _presetIconImage;
  engine::Ref<engine::RichTextLabel> _presetTitleText;
  // The title's colours: set 1 while the view is selected, 0 otherwise.
  std::vector<engine::Ref<Core::UI::View::Element::ElementSaveColor>> _presetSaveColors;
  bool isInventoryLookMode = false;

  // A view named `name` under `parent`, `x` from its centre: its frame with
  // the selection image, the title and the nine slot icons on a 3 x 3 grid
  // in slot order.
  static UIEquipPreset* BuildTemplate(const std::string& name, engine::Transform* parent, float x);

  void InitControl(EquipmentMode mode, PresetType useType, bool useTitle, bool useTooltip,
                   engine::Transform* tooltipParent, OnEquipSlotAction onEquipSlotAction,
                   OnDoubleClickAction onDoubleClickAction);
  void SetEquipItemList(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& equipItemList);
  void SetEquipSlot(const std::shared_ptr<KVNFCopyClass::InvenItem>& equipItem);
  static int GetEquipSlotIndex(const GameItemData& itemData);
  static int GetOrbSlotIndex(const GameItemData& itemData);
  static std::string GetSlotIconPath(int slotType);
  void UpdateAttributeEffect(int equipAttribute, bool isEquip);
  static bool IsAttributeableItem(int equipIndex);
  void SetDisasembleLockIcon(std::int64_t id, int lockState);
  void AllTogglesOff();
  // The slots' toggles join `group` (a screen's group shared with its other
  // icons, so one icon is selected at a time).
  void SetToggleGroup(engine::ToggleGroup* group);
  void AutoAllTogglesOff();
  void ActiveToggleSelectFrame(bool value);
  void SetSelectFrame(bool isSelected);
  // The view's extra inside area becomes `object` alone and the twin
  // tooltip takes it as the objects whose touches keep it open.
  void SetTooltipExtraInsideArea(engine::SceneObject* object);
  void OnValueChangedEquippedSlot(int position, bool on);
  void OnDoubleClickInvenItemSlot(UIInvenItem* widget, int position);

  EquipmentMode Mode() const { return _equipMode; }
  PresetType UseType() const { return _useType; }
  bool IsInit() const { return isInit; }
  bool IsSelected() const { return _isSelected; }
  // The slot icon of a position; none outside the view.
  UIInvenItem* Slot(int position) const;

 private:
  void ShowUnequipOrMove(UIInvenItem& widget) const;
  // The tag the view's slots register under; none for views no tutorial names.
  static const char* TutorialTag(EquipmentMode mode, PresetType useType);

  EquipmentMode _equipMode = EquipmentMode::NORMAL;
  PresetType _useType = PresetType::DEFAULT;
  std::vector<engine::Ref<UIInvenItem>> uiInvenItemList;
  // One list object for the view's life, shared with the twin tooltip.
  std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> _tooltipExtraInsideAreaList;
  OnEquipSlotAction _onEquipSlotAction;
  OnDoubleClickAction _onDoubleClickAction;
  bool isInit = false;
  bool _isSelected = false;
};
