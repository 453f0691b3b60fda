#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/waypoint/WaypointDropDownData.h"
#include "ui/widgets/frames/TooltipFrames.h"

void UIWayPointDropDownItem::RegisterTemplate() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    Build(root);
  });
}

UIWayPointDropDownItem* UIWayPointDropDownItem::Build(engine::SceneObject& root) {
  using Fr = TooltipFrames;
  engine::RectTransform::Of(&root)->SetSizeDelta({300, 56});
  auto* item = root.AddComponent<UIWayPointDropDownItem>();
  item->clickButton = Fr::Press("clickButton", root.transform(), {300, 56});
  item->activeObject = Fr::Rect("activeObject", root.transform(), {300, 56});
  item->inactiveObject = Fr::Rect("inactiveObject", root.transform(), {300, 56});
  item->selectedObject = Fr::Rect("selectedObject", root.transform(), {300, 56});
  item->titleText = Fr::Label("titleText", root.transform(), {280, 56});
  return item;
}

void UIWayPointDropDownItem::Start() {
  if (!clickButton) return;
  engine::Ref<UIWayPointDropDownItem> self(this);
  clickButton->onClick.Add([self] {
    if (self) self->OnClick();
  });
}

void UIWayPointDropDownItem::SetItemData(const WaypointDropDownData& data, bool isSelected) {
  TooltipFrames::SetText(titleText, data.title);
  index = data.index;
  isOpen = data.isOpen;
  SetActive(isOpen);
  SetSelected(isSelected);
}

void UIWayPointDropDownItem::SetActive(bool isActive) {
  TooltipFrames::Show(activeObject, isActive);
  TooltipFrames::Show(inactiveObject, !isActive);
}

void UIWayPointDropDownItem::SetSelected(bool isSelected) { TooltipFrames::Show(selectedObject, isSelected); }

void UIWayPointDropDownItem::ClearClickEvent() {
  engine::Log::Info("UI", "[TEST_WAYPOINT] CLEAR CLICK EVENT");
  OnClickEvent = nullptr;
}

void UIWayPointDropDownItem::OnClick() {
  engine::Log::Info("UI", "[TEST_WAYPOINT] ONCLICK");
  if (OnClickEvent) OnClickEvent(index);
}
