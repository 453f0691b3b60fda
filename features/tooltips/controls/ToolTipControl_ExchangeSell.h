#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The exchange's sell tab: an unlocked item opens the sale registration,
// and in every case its tooltip, without buttons. Nothing opens without
// the exchange screen.
class ToolTipControl_ExchangeSell : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t /*itemInstanceID*/) override {}
  void Equip(std::int64_t /*itemInstanceID*/) override {}
  void UnEquip(std::int64_t /*itemInstanceID*/) override {}
  void Disassemble() override {}
  void Move(std::int64_t /*itemInstanceID*/) override {}
  void Cancel(std::int64_t /*itemInstanceID*/) override {}

 protected:
  // The registration's close: toggles off, then both tooltips hide.
  std::function<void()> RegistrationClose();
  // The item's tooltip without buttons: the twin for equipment, else the
  // single tooltip.
  void OpenPlain(const Item& item);
};
