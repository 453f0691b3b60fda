#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

// The enchanting screen: an attached item's tooltip offers its cancel
// button, another one the choice button (pressable unless locked); the
// second open argument is the item the screen attached in this one's
// place. Its position falls back to the holder's default position.
class ToolTipControl_Enchant : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& attachedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t itemInstanceID) override;
  void Equip(std::int64_t /*itemInstanceID*/) override {}
  void UnEquip(std::int64_t itemInstanceID) override;
  void Disassemble() override;
  void Move(std::int64_t /*itemInstanceID*/) override {}
  void Cancel(std::int64_t itemInstanceID) override;

 private:
  engine::Vector3 Position() const;
  std::function<void(std::int64_t, int)> LockChange();
};
