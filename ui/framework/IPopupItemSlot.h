#pragma once

#include <cstdint>

namespace KVNF {
class InvenItem;
}

// An item icon that the message boxes and popup sections fill: the item
// screens' icon component implements it (the inventory owns how an item
// looks, its tooltip and its counts).
class IPopupItemSlot {
 public:
  virtual ~IPopupItemSlot() = default;
  // Shows the item with the icon display preset (None 0, InvnetoryEquipment
  // 2, PopupDiffItem 11 ...); with a tooltip on click, or view only.
  virtual void SetItemData(const KVNF::InvenItem& item, std::int32_t preset, bool useTooltip, bool viewOnly,
                           std::int64_t count) = 0;
  virtual void SetSlotActive(bool active) = 0;
};
