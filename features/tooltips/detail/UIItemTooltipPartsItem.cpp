#include "features/tooltips/detail/UIItemTooltipPartsItem.h"

#include "ui/widgets/frames/TooltipFrames.h"

void UIItemTooltipPartsItem::Active(bool value) {
  TooltipFrames::Show(_active, value);
  TooltipFrames::Show(_inactive, !value);
}
