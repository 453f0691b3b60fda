#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The fusion screen: every item opens the twin tooltip, with a cancel
// button while it sits in a fusion slot, else a move button unless every
// slot is filled; the buttons put the item into the fusion or take it out.
class ToolTipControl_Fusion : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t /*itemInstanceID*/) override {}
  void Equip(std::int64_t /*itemInstanceID*/) override {}
  void UnEquip(std::int64_t /*itemInstanceID*/) override {}
  void Disassemble() override {}
  void Move(std::int64_t itemInstanceID) override;
  void Cancel(std::int64_t itemInstanceID) override;
};
