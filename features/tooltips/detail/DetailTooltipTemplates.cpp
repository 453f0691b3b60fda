/*
 * Registers four template builders of the detail tooltip by name, so that their views are built in
 * code.
 */
#include "features/tooltips/detail/DetailTooltipTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "ui/framework/ViewTemplates.h"

void DetailTooltipTemplates::Register() {
  Core::UI::ViewTemplates::Register(kPanel, [](engine::SceneObject& root) { UIItemDetailTooltipInvenPanel::BuildTemplate(root); });
  Core::UI::ViewTemplates::Register(kDyeColor, [](engine::SceneObject& root) { UIItemTooltipDyeColor::BuildTemplate(root); });
  Core::UI::ViewTemplates::Register(kSourcePanel, [](engine::SceneObject& root) { UIItemDropInfomationPanel::BuildTemplate(root); });
  // The row is built as a child of the template root, where the other three builders are handed
  // the root itself, and it is switched on explicitly afterwards.
  Core::UI::ViewTemplates::Register(kAbilityRow, [](engine::SceneObject& root) {
    engine::SceneObject* row = UIItemTooltipAbilityItem::Build(root.transform());
    row->SetActive(true);
  });
}
