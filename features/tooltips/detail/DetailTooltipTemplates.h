#pragma once

// The builders of the detail tooltip's templates (the panel, its dye
// section and a stat row), registered under the names the bundles give.
class DetailTooltipTemplates {
 public:
  static constexpr const char* kPanel = "UIItemDetailTooltipInvenPanel";
  static constexpr const char* kDyeColor = "UIItemTooltipDyeColor";
  static constexpr const char* kAbilityRow = "UIAbilityTableRowItem";
  static void Register();
};
