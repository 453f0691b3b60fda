/*
 * Builds the ordeal tower alarm, opens it on the HUD and answers its two buttons. BuildTemplate
 * makes the parts and stores them in the component's fields; Awake later relies on those fields to
 * write the texts and attach the click handlers. A click on the action button asks the world map
 * whether the waypoint is open and either requests the move or shows a message.
 */
#include "features/dungeons/boss/UIAssembleOrdealTowerAlram.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

void UIAssembleOrdealTowerAlram::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive until the fields are filled, then gets its earlier state back. An
  // Awake before that would set _isInit with no buttons to wire, and a later call would return at
  // once.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({420, 90});
  auto* alarm = root.AddComponent<UIAssembleOrdealTowerAlram>();
  UiParts::Panel(root.transform(), "_background", {420, 90}, {0, 0}, UITheme::kNavyPanel);
  alarm->_richTextLabelTitle = UiParts::RichLabel(root.transform(), "_richTextLabelTitle", {260, 40}, {-60, 20}, 24);
  alarm->_buttonAction = UiParts::Button(root.transform(), "_buttonAction", {120, 40}, {130, -20}, UITheme::kNavyPanel);
  alarm->_richTextLabelOpen =
      UiParts::RichLabel(alarm->_buttonAction->transform(), "_richTextLabelOpen", {120, 40}, {0, 0}, 24);
  alarm->_buttonClose = UiParts::Button(root.transform(), "_buttonClose", {30, 30}, {190, 30}, UITheme::kNavyPanel);
  root.SetActive(wasActive);
}

void UIAssembleOrdealTowerAlram::OpenAlarm() {
  if (IsOpened()) return;
  UIHUDLayoutGroup* layout = UIHUDLayoutGroup::IsOpened() ? UIHUDLayoutGroup::Get() : nullptr;
  engine::RectTransform* area = layout ? layout->GetParentAlramLayoutGroup() : nullptr;
  // Without an open layout group, or without its alarm area, the alarm still opens, just with no
  // chosen parent and no reordering.
  UIAssembleOrdealTowerAlram* alarm = area ? OpenAndGet(area, "") : OpenAndGet("");
  if (alarm && area) alarm->transform()->SetAsFirstSibling();
}

void UIAssembleOrdealTowerAlram::Awake() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_richTextLabelTitle.Get(), "tower_ordeal");
  UiParts::Write(_richTextLabelOpen.Get(), "comn_open");
  // The handler holds a Ref and checks it on each click, so it does nothing once the alarm is
  // gone. The close handler needs no instance, as CloseAll is static.
  engine::Ref<UIAssembleOrdealTowerAlram> self(this);
  if (_buttonAction) EngineEventExtensions::AddListener(_buttonAction->onClick, [self] {
    if (UIAssembleOrdealTowerAlram* alarm = self.Get()) alarm->OnClickAction();
  }, UISoundType::ButtonClick);
  if (_buttonClose) EngineEventExtensions::AddListener(_buttonClose->onClick, [] {
    CloseAll(false);
  }, UISoundType::ButtonCancel);
}

// Neither branch closes the alarm, so the player can try again after a refusal.
void UIAssembleOrdealTowerAlram::OnClickAction() {
  WorldMapFace& worldMap = WorldMapFace::Get();
  if (worldMap.IsEnableFloor(kTowerKey, kFloor, kAreaTypeField)) {
    worldMap.OnMoveReqWayPoint(kTowerKey, kFloor, kAreaTypeField, 0);
  } else {
    HudFace::Get().OpenTopMessageByKey("comn_waypoint_down");
  }
}
