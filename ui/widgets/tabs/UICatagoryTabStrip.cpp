/*
 * Fills a strip with template tabs and ties their toggles to one group, and offers two helpers
 * that make the name lists. A group already on the strip is reused, so a second Build adds to the
 * same row.
 */
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

std::vector<engine::SceneObject*> UICatagoryTabStrip::Build(engine::SceneObject& strip,
                                                            const std::vector<std::string>& names,
                                                            const Layout& layout) {
  auto* group = strip.GetComponent<engine::ToggleGroup>();
  if (!group) group = strip.AddComponent<engine::ToggleGroup>();
  std::vector<engine::SceneObject*> tabs;
  tabs.reserve(names.size());
  for (const std::string& name : names) {
    engine::SceneObject* tab = UiParts::Rect(strip.transform(), name);
    UICatagoryTabItem::BuildTemplate(*tab);
    engine::RectTransform* rect = engine::RectTransform::Of(tab);
    // The template sets 120 by 60, so the asked-for size has to come after it.
    if (layout.size) rect->SetSizeDelta(*layout.size);
    if (layout.first) {
      // The tab is not in the list yet, so the list's size is its index: with first at x -200 and
      // a step of 200, tab 2 sits at x 200.
      const auto index = static_cast<float>(tabs.size());
      rect->SetAnchoredPosition({layout.first->x + layout.step.x * index, layout.first->y + layout.step.y * index});
    }
    if (auto* toggle = tab->GetComponent<engine::Toggle>()) toggle->SetGroup(group);
    tabs.push_back(tab);
  }
  return tabs;
}

std::vector<std::string> UICatagoryTabStrip::Alike(const std::string& name, int count) {
  // A negative count would turn into a huge size when cast, so it is taken as zero.
  return std::vector<std::string>(static_cast<std::size_t>(count > 0 ? count : 0), name);
}

std::vector<std::string> UICatagoryTabStrip::Numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}
