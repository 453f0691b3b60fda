#pragma once

#include "features/tooltips/controls/ToolTipControl.h"

class GameItemData;

// The storage screen's storage side: like the inventory side, its items
// found in the depository; a weapon offers equipping only when it suits
// the screen's equipment view; a move takes the whole stack back to the
// inventory.
class ToolTipControl_FromStorage : public ToolTipControl {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl::ToolTipControl;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
  void Use(std::int64_t /*itemInstanceID*/) override {}
  void Equip(std::int64_t itemInstanceID) override;
  void UnEquip(std::int64_t /*itemInstanceID*/) override {}
  void Disassemble() override {}
  void Move(std::int64_t itemInstanceID) override;
  void Cancel(std::int64_t /*itemInstanceID*/) override {}

  static bool IsEquipAbleWeapon(const GameItemData& itemData);
};
