#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The servant screen shows no item tooltip of its own.
class ToolTipControl_Servant : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& /*item*/, const Item& /*equippedItem*/, engine::Transform* /*parent*/,
                   bool /*isDisableButtons*/) override {}
  void Use(std::int64_t /*itemInstanceID*/) override {}
  void Equip(std::int64_t /*itemInstanceID*/) override {}
  void UnEquip(std::int64_t /*itemInstanceID*/) override {}
  void Disassemble() override {}
  void Move(std::int64_t /*itemInstanceID*/) override {}
  void Cancel(std::int64_t /*itemInstanceID*/) override {}
};
