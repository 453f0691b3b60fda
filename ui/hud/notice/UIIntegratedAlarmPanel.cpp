#include "ui/hud/notice/UIIntegratedAlarmPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/MirelIntegratedAlarmItem.h"
#include "ui/hud/notice/UIIntegratedAlarmItem.h"

namespace {

constexpr engine::Vector2 kPanelSize{640, 480};
constexpr engine::Vector2 kRowSize{600, 80};

engine::SceneObject* Child(engine::Transform* parent, const char* name, engine::Vector2 size) {
  engine::SceneObject* child = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(child)->SetSizeDelta(size);
  return child;
}

}  // namespace

void UIIntegratedAlarmPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta(kPanelSize);
  auto* panel = root.AddComponent<UIIntegratedAlarmPanel>();
  engine::SceneObject* area = Child(root.transform(), "_alarmScrollRect", kPanelSize);
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = Child(area->transform(), "Content", kPanelSize);
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetViewport(engine::RectTransform::Of(area));
  panel->_alarmScrollRect = scroll;
  engine::SceneObject* row = Child(root.transform(), UIIntegratedAlarmItem::kTemplateName, kRowSize);
  row->SetActive(false);
  panel->_alarmScrollRectItem = row;
  root.SetActive(wasActive);
}

void UIIntegratedAlarmPanel::OnOpen() { _isTouchIn = false; }

void UIIntegratedAlarmPanel::InitList() {
  if (_isInit) return;
  engine::ScrollRect* scroll = _alarmScrollRect.Get();
  if (!scroll) return;
  engine::SceneObject* area = scroll->sceneObject();
  auto* list = area->GetComponent<engine::RecyclingListView>();
  if (!list) list = area->AddComponent<engine::RecyclingListView>();
  list->ClearTemplates();
  list->SetArrangement(engine::RecyclingListView::Arrangement::TopToBottom);
  list->AddTemplate(UIIntegratedAlarmItem::kTemplateName, [](engine::Transform* parent) {
    engine::SceneObject* made =
        engine::SceneObject::CreateWith<engine::RectTransform>(UIIntegratedAlarmItem::kTemplateName, parent);
    made->SetActive(false);
    made->AddComponent<engine::RecyclingListItem>();
    UIIntegratedAlarmItem::BuildTemplate(*made);
    made->SetActive(true);
    return made;
  });
  engine::Ref<UIIntegratedAlarmPanel> self(this);
  list->Initialize(static_cast<int>(_listItem.size()),
                   [self](engine::RecyclingListView& view, int index) -> engine::RecyclingListItem* {
                     return self ? self->MakeRow(view, index) : nullptr;
                   });
  _alarmListView = list;
  _isInit = true;
}

void UIIntegratedAlarmPanel::Refresh(const std::vector<MirelIntegratedAlarmItem*>& listAlarmItem) {
  _listItem = listAlarmItem;
  if (!_isInit) {
    InitList();
    return;
  }
  if (engine::RecyclingListView* list = _alarmListView.Get()) {
    list->SetListItemCount(static_cast<int>(_listItem.size()), true);
    list->RefreshAllShownItems();
  }
}

engine::RecyclingListItem* UIIntegratedAlarmPanel::MakeRow(engine::RecyclingListView& list, int index) {
  if (index < 0 || index >= static_cast<int>(_listItem.size())) return nullptr;
  engine::RecyclingListItem* cell = list.NewListItem(UIIntegratedAlarmItem::kTemplateName);
  auto* row = cell ? cell->sceneObject()->GetComponent<UIIntegratedAlarmItem>() : nullptr;
  if (!row) return cell;
  MirelIntegratedAlarmItem* entry = _listItem[static_cast<std::size_t>(index)];
  row->SetData(entry->Data);
  const auto key = entry->Data.NoticeKey;
  engine::Ref<UIIntegratedAlarmPanel> self(this);
  // A tapped entry has been dealt with: it closes for good, and so does
  // the panel (closing it for a while as well would bring it back after
  // the re-open delay).
  row->OnClickBtnEvent = [self, key] {
    if (MirelIntegratedAlarmItem* item = MirelIntegratedAlarm::getDefault()->Find(key)) item->OnClickBtnEvent();
    if (self) self->Close();
  };
  row->OnCloseBtnEvent = [key] {
    if (MirelIntegratedAlarmItem* item = MirelIntegratedAlarm::getDefault()->Find(key)) item->OnCloseBtnEvent();
  };
  return cell;
}

bool UIIntegratedAlarmPanel::IsPointerInside() const {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  return engine::RectTransformUtility::RectangleContainsScreenPoint(
      engine::RectTransform::Of(this), engine::Vector2(pointer.x, pointer.y));
}

void UIIntegratedAlarmPanel::Update() {
  if (engine::Input::GetMouseButtonDown(0)) _isTouchIn = IsPointerInside();
  if (!engine::Input::GetMouseButtonUp(0)) return;
  const bool close = !_isTouchIn && !IsPointerInside();
  _isTouchIn = false;
  if (close) Close();
}
