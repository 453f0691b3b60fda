#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

// The item tooltips (ToolTipShortCut and the shared single and twin
// tooltips), as the reward panels use them.
class TooltipsFace {
 public:
  static constexpr std::string_view kFaceName = "item tooltips";
  static constexpr int kSubsystem = 20;

  virtual ~TooltipsFace() = default;

  static TooltipsFace& Get() { return FaceSlot<TooltipsFace>::Get(); }
  static TooltipsFace& Null();

  // ToolTipShortCut.SetTooltipPosition: the world position at which the
  // shared item tooltips open by default.
  virtual void SetTooltipPosition(const engine::Vector3& position) = 0;
  // ToolTipShortCut.ClearTooltipPosition: back to the screen centre.
  virtual void ClearTooltipPosition() = 0;
  // ToolTipShortCut.HideAllTooltip: the shared single and twin tooltips.
  virtual void HideAllTooltip() = 0;
  // ItemSingleTooltip.Hide and ItemDetailTwinTooltip.Hide.
  virtual void HideSingleTooltip() = 0;
  virtual void HideTwinTooltip() = 0;
  // ItemSingleTooltip: ClearContext(true), SetItemType(itemKey),
  // SetAutoClose(true), SummarizedView(): the item's summary, closing on a
  // touch outside.
  virtual void ShowItemSummary(int itemKey) = 0;

  // ---- the equip key ----
  // ItemSingleTooltip.IsShow, and the equip-button action of its context
  // (EquipButtonAction; none when the tooltip has no equip button).
  virtual bool IsSingleTooltipShow() = 0;
  virtual std::function<void()> SingleTooltipEquipButtonAction() = 0;
  // ItemDetailTwinTooltip.IsShow, and InputEquipButton: the right panel's
  // unequip button when its item can be unequipped, else its equip button
  // when it can be equipped.
  virtual bool IsTwinTooltipShow() = 0;
  virtual void InputTwinTooltipEquipButton() = 0;
};
