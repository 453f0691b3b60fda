#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/tooltips/detail/UIItemTooltipEventType.h"
#include "services/EquipmentMode.h"
#include "services/InventoryControlType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class ItemDetailTwinTooltip;
class ItemSingleTooltip;

// The tooltip control of one item screen: it picks the single or the twin
// tooltip for a touched item by its storage tab, fills the shared
// tooltip with the buttons the screen offers, and routes the buttons'
// events to its handlers, which act only through the callbacks the
// screen's tooltip service installed. Every event is refused while the
// local player is dead, groggy or spawning. Main thread only.
class ToolTipControl {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  ToolTipControl(ItemSingleTooltip& single, ItemDetailTwinTooltip& twin);
  virtual ~ToolTipControl() = default;

  virtual void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                           bool isDisableButtons) = 0;
  virtual void OpenTooltip(const Item& item, const Item& equippedItem, InventoryControlType controlType,
                           engine::Transform* parent, bool isDisableButtons, const Objects* extraInsideObjects);
  // The shown tooltip hides, with its close callback when asked.
  virtual void CloseTooltip(bool useSendCallback);
  virtual void Use(std::int64_t itemInstanceID) = 0;
  virtual void Equip(std::int64_t itemInstanceID) = 0;
  virtual void UnEquip(std::int64_t itemInstanceID) = 0;
  virtual void Disassemble() = 0;
  virtual void Move(std::int64_t itemInstanceID) = 0;
  virtual void Cancel(std::int64_t itemInstanceID) = 0;

  void OnEventItemTooltip(UIItemTooltipEventType type, std::int64_t itemInstanceID);
  // This control's event entry, as tooltips and screens hold it.
  std::function<void(UIItemTooltipEventType, std::int64_t)> EventEntry();
  static bool IsEquipment(const std::string& tabSecond);

  engine::Vector3 _showToolTipPosition;
  std::shared_ptr<Objects> _extraInsideAreaList;
  InventoryControlType _inventoryControlType = InventoryControlType::Default;
  int ItemInvenType = 2;
  EquipmentMode EquipMode = EquipmentMode::NORMAL;
  InventoryControlType ShowType = InventoryControlType::Default;
  std::function<void()> _setAllTogglesOffEvent;
  std::function<void()> _onDoDisassembleEvent;
  std::function<void(UIItemTooltipEventType, std::int64_t)> _onOrbEquipCallback;
  std::function<bool(const Item&)> _onAttachItemCallback;
  std::function<void(const Item&)> _onDeAttachItemCallback;
  std::function<void(std::int64_t, int)> _onItemLockCallback;
  std::function<void(const Item&)> UnEquipCallback;
  std::function<void(const Item&, EquipmentMode)> EquipCallback;
  std::function<void(std::int64_t, std::int64_t)> ChangeToStorageCallback;
  std::function<void(std::int64_t, std::int64_t)> ChangeToInvenCallback;
  std::function<void(const Item&, std::function<void(bool)>)> UseItemCallback;
  std::function<void(int, const Item&, std::int64_t)> UsePackageItemCallback;

 protected:
  // Short steps of the open sequences.
  ItemDetailTwinTooltip& Twin() { return _itemDetailTwinTooltip; }
  ItemSingleTooltip& Single() { return _itemSingleTooltip; }
  // The twin with its context cleared, at this control's position.
  ItemDetailTwinTooltip& ClearedTwin();
  ItemSingleTooltip& ClearedSingle();
  void HideBoth();
  void TogglesOff();
  // The item of that id in any inventory; none without the item model.
  static Item FindItem(std::int64_t id);
  static Item FindItemIn(int invenType, std::int64_t id);
  static bool IsLocked(const KVNFCopyClass::InvenItem& item);

  ItemDetailTwinTooltip& _itemDetailTwinTooltip;
  ItemSingleTooltip& _itemSingleTooltip;
  std::weak_ptr<bool> alive() const { return _alive; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
