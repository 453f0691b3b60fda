/*
 * Extends the tooltip set-up with a player and the shared tooltips' templates. Packing is left to
 * the test, because a template added after PackViews would not be in the pack.
 */
#include "features/tooltips/testing/views/TooltipViewsTestBed.h"

#include <string>

#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "ui/framework/Manager.h"

void TooltipViewsTestBed::SetUp() {
  TooltipTestBed::SetUp();
  SpawnPlayer(8);
  actors.controlActorLevel = 30;
}

void TooltipViewsTestBed::PackViews() {
  AddTemplate(std::string(UIItemSingleTooltip::kTemplatePath) + ".template", "UIItemSingleTooltip",
              [](engine::SceneObject& root) { UIItemSingleTooltip::BuildTemplate(root); });
  AddTemplate(std::string(UIItemDetailTwinTooltip::kTemplatePath) + ".template", "UIItemDetailTwinTooltip",
              [](engine::SceneObject& root) { UIItemDetailTwinTooltip::BuildTemplate(root); });
  AddTemplate(std::string(UIItemDetailTooltipInvenPanel::kTemplatePath) + ".template", "UIItemDetailTooltipInvenPanel",
              [](engine::SceneObject& root) { UIItemDetailTooltipInvenPanel::BuildTemplate(root); });
  // This path goes in as it stands, without the suffix added to the three above.
  AddTemplate(UIItemTooltipDyeColor::kTemplatePath, "UIItemTooltipDyeColor", UIItemTooltipDyeColor::BuildTemplate);
  Pack();
  // The manager is made once the pack exists, and a frame runs before the test opens views.
  Core::UI::Manager::instance();
  frames.Step();
}
