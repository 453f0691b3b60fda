#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The storage screen's inventory side: equipment and orbs open the twin
// tooltip with move and equip buttons, materials and consumables the
// single tooltip with a move button; a move takes the whole stack into the
// storage.
class ToolTipControl_ToStorage : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t /*itemInstanceID*/) override {}
  void Equip(std::int64_t itemInstanceID) override;
  void UnEquip(std::int64_t itemInstanceID) override;
  void Disassemble() override {}
  void Move(std::int64_t itemInstanceID) override;
  void Cancel(std::int64_t /*itemInstanceID*/) override {}
};
