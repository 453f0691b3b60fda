#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The orb screen: orbs open the twin tooltip with their equip button,
// equipment the twin with its buttons off, materials and consumables the
// single tooltip; equipping goes to the screen's own request.
class ToolTipControl_Orb : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t /*itemInstanceID*/) override {}
  void Equip(std::int64_t itemInstanceID) override;
  void UnEquip(std::int64_t itemInstanceID) override;
  void Disassemble() override {}
  void Move(std::int64_t /*itemInstanceID*/) override {}
  void Cancel(std::int64_t /*itemInstanceID*/) override {}

 private:
  void Report(UIItemTooltipEventType type, std::int64_t itemInstanceID);
};
