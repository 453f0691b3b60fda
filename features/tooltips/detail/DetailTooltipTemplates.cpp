#include "features/tooltips/detail/DetailTooltipTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"

namespace {

template <class Build>
void RegisterBuilder(const char* name, Build build) {
  engine::TemplateRegistry::Register(name, [build](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    build(root);
  });
}

}  // namespace

void DetailTooltipTemplates::Register() {
  RegisterBuilder(kPanel, [](engine::SceneObject& root) { UIItemDetailTooltipInvenPanel::BuildTemplate(root); });
  RegisterBuilder(kDyeColor, [](engine::SceneObject& root) { UIItemTooltipDyeColor::BuildTemplate(root); });
  RegisterBuilder(kSourcePanel, [](engine::SceneObject& root) { UIItemDropInfomationPanel::BuildTemplate(root); });
  RegisterBuilder(kAbilityRow, [](engine::SceneObject& root) {
    engine::SceneObject* row = UIItemTooltipAbilityItem::Build(root.transform());
    row->SetActive(true);
  });
}
