#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "services/TooltipsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the tooltip calls and keeps the default position (provide it with ScopedFace).
class RecordingTooltips : public TooltipsFace, public RecordingDouble {
 public:
  void SetTooltipPosition(const engine::Vector3& p) override;
  void ClearTooltipPosition() override;
  void HideAllTooltip() override;
  void HideSingleTooltip() override;
  void HideTwinTooltip() override;
  void ShowItemSummary(int itemKey) override;

  std::optional<engine::Vector3> position;

  bool IsSingleTooltipShow() override;
  std::function<void()> SingleTooltipEquipButtonAction() override;
  bool IsTwinTooltipShow() override;
  void InputTwinTooltipEquipButton() override;
  // Notes the kind, the item's id (0 without) and the compare item's id,
  // and keeps the request.
  void ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) override;
  void ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) override;
  // Notes the row's key and the rarity.
  void ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) override;

  // Every grid tooltip asked for (answered as `gridTooltipOpens`).
  bool OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) override;
  std::vector<GridTooltipRequest> gridTooltips;
  bool gridTooltipOpens = true;
  std::optional<ItemIconTooltipRequest> lastIconTooltip;
  bool singleTooltipShown = false;
  bool twinTooltipShown = false;
  std::function<void()> singleTooltipEquipAction;
};
