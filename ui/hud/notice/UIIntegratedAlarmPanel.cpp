/*
 * Shows the listed notices in a recycled scroll list and closes itself on a click outside. Refresh
 * stores the entries and either starts the list, the first time, or refills it; the list then
 * calls MakeRow for each cell it needs. The entries are borrowed pointers, so they must stay alive
 * while the list can still ask for rows. Button handlers keep the notice key instead and look the
 * entry up again on each click.
 */
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/MirelIntegratedAlarmItem.h"
#include "ui/hud/notice/UIIntegratedAlarmItem.h"

namespace {

constexpr engine::Vector2 kPanelSize{640, 480};
constexpr engine::Vector2 kRowSize{600, 80};

}  // namespace

void UIIntegratedAlarmPanel::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive until the panel's references are set, then gets its earlier state
  // back.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta(kPanelSize);
  auto* panel = root.AddComponent<UIIntegratedAlarmPanel>();
  engine::SceneObject* area = UiParts::Rect(root.transform(), "_alarmScrollRect", kPanelSize);
  panel->_alarmScrollRect = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Down);
  engine::SceneObject* row = UiParts::Rect(root.transform(), UIIntegratedAlarmItem::kTemplateName, kRowSize);
  row->SetActive(false);
  panel->_alarmScrollRectItem = row;
  root.SetActive(wasActive);
}

// Forgets a press left over from an earlier opening, as the flag is a member and outlives it.
void UIIntegratedAlarmPanel::OnOpen() { _isTouchIn = false; }

void UIIntegratedAlarmPanel::InitList() {
  if (_isInit) return;
  engine::ScrollRect* scroll = _alarmScrollRect.Get();
  // Leaves _isInit false, so the next Refresh tries again.
  if (!scroll) return;
  engine::RecyclingListView* list = RecyclingRows::ListOn(*scroll, engine::RecyclingAxis::Arrangement::TopToBottom);
  engine::Ref<UIIntegratedAlarmPanel> self(this);
  RecyclingRows::Start(
      *list, UIIntegratedAlarmItem::kTemplateName,
      [](engine::Transform* parent) {
        engine::SceneObject* made =
            UiParts::Rect(parent, UIIntegratedAlarmItem::kTemplateName);
        // The row's Awake reads its button references, which BuildTemplate sets only after adding
        // the component, so the cell is activated once it is complete.
        made->SetActive(false);
        made->AddComponent<engine::RecyclingListItem>();
        UIIntegratedAlarmItem::BuildTemplate(*made);
        made->SetActive(true);
        return made;
      },
      static_cast<int>(_listItem.size()), [self](engine::RecyclingListItem* cell, int index) {
        if (self) self->MakeRow(cell, index);
      });
  _alarmListView = list;
  _isInit = true;
}

void UIIntegratedAlarmPanel::Refresh(const std::vector<MirelIntegratedAlarmItem*>& listAlarmItem) {
  // Must come before InitList, which takes the row count from _listItem and whose cells read their
  // entries from it.
  _listItem = listAlarmItem;
  if (!_isInit) {
    InitList();
    return;
  }
  RecyclingRows::Refill(_alarmListView.Get(), static_cast<int>(_listItem.size()), true);
}

void UIIntegratedAlarmPanel::MakeRow(engine::RecyclingListItem* cell, int index) {
  // Guards against a cell asking for an index that the current list no longer has.
  if (index < 0 || index >= static_cast<int>(_listItem.size())) return;
  auto* row = cell->sceneObject()->GetComponent<UIIntegratedAlarmItem>();
  if (!row) return;
  MirelIntegratedAlarmItem* entry = _listItem[static_cast<std::size_t>(index)];
  row->SetData(entry->Data);
  // Copied out for the handlers: by the time of a click the entry may be gone, and then Find
  // returns null and the entry's action is skipped.
  const auto key = entry->Data.NoticeKey;
  engine::Ref<UIIntegratedAlarmPanel> self(this);
  // A tapped row runs its entry's control, which closes the entry for good,
  // then the panel closes; the row's own close then closes the entry for a
  // while, so it comes back after the re-open delay unless its event time
  // lies ahead.
  row->OnClickBtnEvent = [self, key] {
    if (MirelIntegratedAlarmItem* item = MirelIntegratedAlarm::getDefault()->Find(key)) item->OnClickBtnEvent();
    if (self) self->Close();
  };
  row->OnCloseBtnEvent = [key] {
    if (MirelIntegratedAlarmItem* item = MirelIntegratedAlarm::getDefault()->Find(key)) item->OnCloseBtnEvent();
  };
}

bool UIIntegratedAlarmPanel::IsPointerInside() const {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  return engine::RectTransformUtility::RectangleContainsScreenPoint(
      engine::RectTransform::Of(this), engine::Vector2(pointer.x, pointer.y));
}

void UIIntegratedAlarmPanel::Update() {
  // Remembers where the press began until the release. A drag that starts inside and ends outside
  // leaves the panel open, and so does one from outside to inside.
  if (engine::Input::GetMouseButtonDown(0)) _isTouchIn = IsPointerInside();
  if (!engine::Input::GetMouseButtonUp(0)) return;
  const bool close = !_isTouchIn && !IsPointerInside();
  _isTouchIn = false;
  if (close) Close();
}
