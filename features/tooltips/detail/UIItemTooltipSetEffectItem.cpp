/*
 * Prepares a set heading on waking: it gathers the part marks and writes the title.
 */
#include "features/tooltips/detail/UIItemTooltipSetEffectItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/UIItemTooltipPartsItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

void UIItemTooltipSetEffectItem::Awake() {
  // Emptied first, so a second run would not list the marks twice.
  _partsIcons.clear();
  if (engine::SceneObject* parent = acPartsIconParent.Get())
    for (UIItemTooltipPartsItem* part : parent->GetComponentsInChildren<UIItemTooltipPartsItem>(true))
      _partsIcons.emplace_back(part);
  UiParts::SetText(acSetTitle, StringsFace::Text("itemUI_config_00"));
}
