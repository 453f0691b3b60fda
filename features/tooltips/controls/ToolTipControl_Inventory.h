#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The inventory screen's tooltip control: equipment opens the twin tooltip
// with equip, disassemble and short-cut buttons, orbs the twin with their
// short-cuts, materials and consumables the single tooltip with disassemble
// and use buttons, housing items the twin; no buttons while the screen
// multi-selects.
class ToolTipControl_Inventory : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t itemInstanceID) override;
  void Equip(std::int64_t itemInstanceID) override;
  void UnEquip(std::int64_t itemInstanceID) override;
  void Disassemble() override;
  void Move(std::int64_t /*itemInstanceID*/) override {}
  void Cancel(std::int64_t /*itemInstanceID*/) override {}

  bool IsLockDisassemble = false;

 private:
  void OpenEquipment(const Item& item, const Item& equippedItem, engine::Transform* parent, bool buttons);
  void OpenOrb(const Item& item);
  void OpenStack(const Item& item, engine::Transform* parent, bool buttons);
  void OpenHousing(const Item& item, bool buttons);
};
