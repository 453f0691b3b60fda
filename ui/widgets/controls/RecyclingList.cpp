#include "ui/widgets/controls/RecyclingList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace {
constexpr int kFirstRows = 10;
}

UICommonLoopListView* RecyclingList::Make(engine::SceneObject& area, std::string rowName, MakeRow makeRow) {
  engine::RectTransform* frame = engine::RectTransform::Of(&area);
  engine::SceneObject* content = UiParts::Rect(area.transform(), "Content",
                                               frame ? frame->sizeDelta() : engine::Vector2{});
  auto* scroll = area.AddComponent<engine::ScrollRect>();
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetViewport(frame);
  auto* list = area.AddComponent<UICommonLoopListView>();
  list->_scrollRect = scroll;
  list->_uiListItemName = std::move(rowName);
  list->_uiListItemObject = std::move(makeRow);
  return list;
}

void RecyclingList::Show(UICommonLoopListView* list, int count, BindRow bind) {
  if (!list) return;
  list->OnUpdateListItem = std::move(bind);
  engine::RecyclingListView* view = list->ListView();
  if (!view) {
    list->MakeList(count);  // the list starts after its first frame
    return;
  }
  view->SetListItemCount(count, false);
  view->RefreshAllShownItems();
}

void RecyclingList::Start(engine::RecyclingListView& view, const std::string& rowName, MakeRow makeRow, int rows,
                          BindRow bind) {
  view.ClearTemplates();
  view.AddTemplate(rowName, std::move(makeRow));
  view.Initialize(rows, [rowName, bind = std::move(bind)](engine::RecyclingListView& list,
                                                         int index) -> engine::RecyclingListItem* {
    engine::RecyclingListItem* row = list.NewListItem(rowName);
    if (row && bind) bind(row, index);
    return row;
  });
}

void RecyclingList::Show(engine::RecyclingListView* view, const std::string& rowName, MakeRow makeRow, int count,
                         BindRow bind) {
  if (!view) return;
  if (!view->isInitialized()) Start(*view, rowName, std::move(makeRow), kFirstRows, std::move(bind));
  view->SetListItemCount(count);
  view->RefreshAllShownItems();
}
