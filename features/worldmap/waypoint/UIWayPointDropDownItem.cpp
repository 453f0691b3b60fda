/*
 * Builds one drop-down entry in code, fills it from its data and passes a touch to the callback
 * its owner set. A click runs from the button through OnClick to OnClickEvent, carrying the index
 * that SetItemData stored last.
 */
#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/waypoint/WaypointDropDownData.h"
#include "ui/framework/UiParts.h"

void UIWayPointDropDownItem::RegisterTemplate() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    // Build sizes the root through its RectTransform at once, so the transform has to be replaced
    // first.
    root.ReplaceTransform<engine::RectTransform>();
    Build(root);
  });
}

UIWayPointDropDownItem* UIWayPointDropDownItem::Build(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({300, 56});
  auto* item = root.AddComponent<UIWayPointDropDownItem>();
  item->clickButton = UiParts::ShadedButton(root.transform(), "clickButton", {300, 56});
  item->activeObject = UiParts::Rect(root.transform(), "activeObject", {300, 56});
  item->inactiveObject = UiParts::Rect(root.transform(), "inactiveObject", {300, 56});
  item->selectedObject = UiParts::Rect(root.transform(), "selectedObject", {300, 56});
  item->titleText = UiParts::MarkupLabel(root.transform(), "titleText", {280, 56});
  return item;
}

void UIWayPointDropDownItem::Start() {
  if (!clickButton) return;
  // The listener holds a Ref instead of a bare pointer, so a click after the item is gone does
  // nothing.
  engine::Ref<UIWayPointDropDownItem> self(this);
  clickButton->onClick.Add([self] {
    if (self) self->OnClick();
  });
}

void UIWayPointDropDownItem::SetItemData(const WaypointDropDownData& data, bool isSelected) {
  UiParts::SetText(titleText, data.title);
  index = data.index;
  isOpen = data.isOpen;
  SetActive(isOpen);
  SetSelected(isSelected);
}

void UIWayPointDropDownItem::SetActive(bool isActive) {
  UiParts::Show(activeObject, isActive);
  UiParts::Show(inactiveObject, !isActive);
}

void UIWayPointDropDownItem::SetSelected(bool isSelected) { UiParts::Show(selectedObject, isSelected); }

void UIWayPointDropDownItem::ClearClickEvent() {
  engine::Log::Info("UI", "[TEST_WAYPOINT] CLEAR CLICK EVENT");
  OnClickEvent = nullptr;
}

// isOpen is not checked here: a locked entry reports its index as well, and the receiver decides
// what that means.
void UIWayPointDropDownItem::OnClick() {
  engine::Log::Info("UI", "[TEST_WAYPOINT] ONCLICK");
  if (OnClickEvent) OnClickEvent(index);
}
