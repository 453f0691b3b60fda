/*
 * Makes the filter tabs of the edit panel and ties them into a single-select group. Build creates
 * a toggle with an icon, Set gives it a filter row, and Group collects the toggles under a root
 * and reports the index turned on. Select chooses a tab from code, and ItemTypes gives the item
 * types a row lets through.
 */
#include "features/privateland/edit/UIViewObjectViewMode.h"

#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ElementToggleGroup.h"
#include "ui/framework/ExtensionsElementToggleGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/UIIcon.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

UIViewObjectViewMode* UIViewObjectViewMode::Build(engine::Transform* parent, int index) {
  using UI::PrivateLand::PrivateLandPieces;
  // Tabs stand 80 apart from x = -560, so index 0 is at -560 and index 3 at -320. At a width of 70
  // this leaves a gap of 10.
  Core::UI::View::Element::ElementToggle* toggle =
      PrivateLandPieces::Switch(parent, "_uiViewFilterItem", {70, 50}, {-560.0f + index * 80.0f, 0});
  auto* tab = toggle->sceneObject()->AddComponent<UIViewObjectViewMode>();
  tab->_toggle = toggle;
  tab->_imageIcon = UiParts::Panel(toggle->sceneObject()->transform(), "_imageIcon", {40, 40}, {0, 0}, UITheme::kLandFill);
  return tab;
}

Core::UI::View::Element::ElementToggleGroup* UIViewObjectViewMode::Group(engine::SceneObject& root,
                                                                         std::function<void(int)> onTurnOn) {
  using Core::UI::View::Element::ElementToggleGroup;
  ElementToggleGroup* group = root.GetComponent<ElementToggleGroup>();
  if (!group) {
    group = root.AddComponent<ElementToggleGroup>();
    // No tab is chosen on wake; the first choice is left to Select or to a click.
    group->selectFirstOnWake = false;
    group->SetIsSingleSelect(true);
    // The tabs are made while their list may still be slid away (inactive).
    group->includeInactive = true;
  }
  group->Refresh();
  Core::UI::ExtensionsElementToggleGroup::AddOnChangeToTrue(
      group, std::move(onTurnOn), {EngineEventExtensions::PlainSoundPath(UISoundType::SelectTab)});
  return group;
}

void UIViewObjectViewMode::Select(Core::UI::View::Element::ElementToggleGroup* group, int index) {
  if (!group) return;
  group->SetToggle(index, true, false);
  // The change is announced by this separate call after the toggle has been set, so listeners run
  // with the new tab already on.
  group->ExecuteOnToggleChange(index, true);
}

UIViewObjectViewMode* UIViewObjectViewMode::Set(const Row& row) {
  // A null row is stored too, but the icon then stays as it was.
  _viewMode = row;
  if (row) ShowFilterIcon(_imageIcon.Get(), *row);
  return this;
}

void UIViewObjectViewMode::ShowFilterIcon(engine::Image* image, const SceneObjectFilterData& row) {
  if (!image) return;
  // The row holds a bare file name: "bed" becomes "ui/mirel/housing/bed.png".
  image->SetSprite(UIIcon::GetPrivateLandObjectFilter("ui/mirel/housing/" + row.slot_icon.str() + ".png"));
  // The size follows the new sprite and replaces the 40 by 40 given when the tab was built.
  image->SetNativeSize();
}

// A row without a type list gives an empty vector.
std::vector<std::string> UIViewObjectViewMode::ItemTypes(const SceneObjectFilterData& row) {
  std::vector<std::string> types;
  if (row.itemtype) {
    for (const auto& type : *row.itemtype) types.push_back(type.str());
  }
  return types;
}

}  // namespace UI::PrivateLand::Editing
