#pragma once

#include "services/AbsentSubsystem.h"
#include "services/TooltipsFace.h"

// No tooltips: nothing opens, nothing to hide.
class NullTooltips final : public TooltipsFace {
 public:
  void SetTooltipPosition(const engine::Vector3& position) override;
  void ClearTooltipPosition() override;
  void HideAllTooltip() override;
  void HideSingleTooltip() override;
  void HideTwinTooltip() override;
  void ShowItemSummary(int itemKey) override;

  bool IsSingleTooltipShow() override;
  std::function<void()> SingleTooltipEquipButtonAction() override;
  bool IsTwinTooltipShow() override;
  void InputTwinTooltipEquipButton() override;
  void ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) override;
  void ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) override;
  bool OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) override;

  void ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
