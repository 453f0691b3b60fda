#pragma once

// The builders of the detail tooltip's templates (the panel, its dye
// section, a stat row and the item source panel), registered under the names the bundles give.
class DetailTooltipTemplates {
 public:
  static constexpr const char* kPanel = "UIItemDetailTooltipInvenPanel";
  static constexpr const char* kDyeColor = "UIItemTooltipDyeColor";
  static constexpr const char* kAbilityRow = "UIAbilityTableRowItem";
  static constexpr const char* kSourcePanel = "UIItemDropInfomationPanel";
  static void Register();
};
