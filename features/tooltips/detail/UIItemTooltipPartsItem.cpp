/*
 * Switches two objects oppositely, so a mark shows one look.
 */
#include "features/tooltips/detail/UIItemTooltipPartsItem.h"

#include "ui/framework/UiParts.h"

void UIItemTooltipPartsItem::Active(bool value) {
  UiParts::Show(_active, value);
  UiParts::Show(_inactive, !value);
}
