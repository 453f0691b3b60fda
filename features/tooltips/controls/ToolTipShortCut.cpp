#include "features/tooltips/controls/ToolTipShortCut.h"

namespace {

ToolTipShortCut* g_instance = nullptr;

}  // namespace

ToolTipShortCut::ToolTipShortCut() {
  ItemSingleTooltip.SetHideOther([this] {
    if (ItemDetailTwinTooltip.IsShow()) ItemDetailTwinTooltip.HideOnly();
  });
  ItemDetailTwinTooltip.SetHideOther([this] {
    if (ItemSingleTooltip.IsShow()) ItemSingleTooltip.HideOnly();
  });
  if (!g_instance) g_instance = this;
}

ToolTipShortCut::~ToolTipShortCut() {
  if (g_instance == this) g_instance = nullptr;
}

ToolTipShortCut* ToolTipShortCut::Instance() { return g_instance; }

void ToolTipShortCut::HideAllTooltip() {
  ItemSingleTooltip.Hide();
  ItemDetailTwinTooltip.Hide();
}
