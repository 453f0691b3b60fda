#pragma once

#include "features/tooltips/controls/ToolTipControl_ExchangeSell.h"

// The private shop: while the shop is not selling, an unlocked item opens
// its registration window; its tooltip opens as the exchange's does.
class ToolTipControl_PrivateShop : public ToolTipControl_ExchangeSell {
 public:
  using ToolTipControl::OpenTooltip;
  using ToolTipControl_ExchangeSell::ToolTipControl_ExchangeSell;

  void OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                   bool isDisableButtons) override;
};
