#pragma once

#include "engine/math/Vector3.h"
#include "features/tooltips/detail/ToolTipShortCutFlags.h"
#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"

// The holder of the client's one single and one twin item tooltip, and of
// the default tooltip position that full-screen item screens publish while
// they show (zero: the screen centre). Only one of the two tooltips shows
// at a time: each one's Show hides the other without its close callback.
// One instance, made by the tooltips subsystem for the run. Main thread
// only.
class ToolTipShortCut {
 public:
  using FLAG_USE_BUTTON_TYPE = ToolTipShortCutFlags::FLAG_USE_BUTTON_TYPE;

  ToolTipShortCut();
  ~ToolTipShortCut();
  ToolTipShortCut(const ToolTipShortCut&) = delete;
  ToolTipShortCut& operator=(const ToolTipShortCut&) = delete;

  // The instance of the run; none before it is made or after it went.
  static ToolTipShortCut* Instance();

  void SetTooltipPosition(const engine::Vector3& position) { TooltipPosition = position; }
  void ClearTooltipPosition() { TooltipPosition = {}; }
  // The single tooltip, then the twin tooltip, each with its close
  // callback.
  void HideAllTooltip();

  ::ItemSingleTooltip ItemSingleTooltip;
  ::ItemDetailTwinTooltip ItemDetailTwinTooltip;
  engine::Vector3 TooltipPosition;
};
