/*
 * Links the two item tooltips so that showing one hides the other, and registers the holder as the
 * shared instance. The hooks capture this, so they rely on the holder staying where it was built.
 */
#include "features/tooltips/controls/ToolTipShortCut.h"

#include "util/SingleInstance.h"

ToolTipShortCut::ToolTipShortCut() {
  ItemSingleTooltip.SetHideOther([this] {
    if (ItemDetailTwinTooltip.IsShow()) ItemDetailTwinTooltip.HideOnly();
  });
  ItemDetailTwinTooltip.SetHideOther([this] {
    if (ItemSingleTooltip.IsShow()) ItemSingleTooltip.HideOnly();
  });
  // The first holder stays the instance; a further one still links its own two tooltips but does
  // not take its place.
  if (!SingleInstance<ToolTipShortCut>::Has()) SingleInstance<ToolTipShortCut>::Set(this);
}

ToolTipShortCut::~ToolTipShortCut() { SingleInstance<ToolTipShortCut>::Release(this); }

ToolTipShortCut* ToolTipShortCut::Instance() { return SingleInstance<ToolTipShortCut>::Get(); }

void ToolTipShortCut::HideAllTooltip() {
  ItemSingleTooltip.Hide();
  ItemDetailTwinTooltip.Hide();
}
