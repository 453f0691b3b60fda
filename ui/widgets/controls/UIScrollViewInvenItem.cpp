#include "ui/widgets/controls/UIScrollViewInvenItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"

namespace {

constexpr int kPreCreatedCells = 10;

engine::SceneObject* Child(engine::Transform* parent, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

}  // namespace

UIScrollViewInvenItem::UIScrollViewInvenItem() = default;
UIScrollViewInvenItem::~UIScrollViewInvenItem() = default;

UIScrollViewInvenItem* UIScrollViewInvenItem::Build(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIScrollViewInvenItem>();
  view->_titleText = Child(root.transform(), "_titleText")->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* area = Child(root.transform(), "_rewardScrollRect");
  engine::RectTransform::Of(area)->SetSizeDelta({600, 120});
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = Child(area->transform(), "Content");
  engine::RectTransform::Of(content)->SetSizeDelta({600, 120});
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetViewport(engine::RectTransform::Of(area));
  view->_rewardScrollRect = scroll;
  engine::SceneObject* cell = Child(root.transform(), "UIListItemInvenItem");
  engine::RectTransform::Of(cell)->SetSizeDelta({120, 120});
  cell->SetActive(false);
  view->_uiRewardItem = cell;
  return view;
}

void UIScrollViewInvenItem::SetTitleByKey(const std::string& stringKey) {
  engine::RichTextLabel* title = _titleText.Get();
  if (!title) return;
  title->SetText(stringKey.empty() ? std::string() : StringsFace::Text(stringKey));
}

void UIScrollViewInvenItem::SetTitle(const std::string& title) {
  if (engine::RichTextLabel* label = _titleText.Get()) label->SetText(title);
}

void UIScrollViewInvenItem::SetInvenItems(std::optional<std::vector<KVNF::InvenItem>> invenItemList) {
  _rewardInvenItemList = std::move(invenItemList);
  RefreshRewards();
}

void UIScrollViewInvenItem::RefreshRewards() {
  engine::RecyclingListView* view = _rewardScrollView.Get();
  if (!view) return;
  view->SetListItemCount(_rewardInvenItemList ? static_cast<int>(_rewardInvenItemList->size()) : 0, true);
  view->UpdateListView();
  view->RefreshAllShownItems();
}

void UIScrollViewInvenItem::Start() { StartRoutine(StartRoutineBody()); }

engine::Routine UIScrollViewInvenItem::StartRoutineBody() {
  co_await engine::EndOfFrame();
  InitScrollView();
}

void UIScrollViewInvenItem::InitScrollView() {
  if (!_rewardScrollView) {
    engine::ScrollRect* scroll = _rewardScrollRect.Get();
    engine::SceneObject* cell = _uiRewardItem.Get();
    if (!scroll || !cell) return;
    engine::SceneObject* area = scroll->sceneObject();
    if (!area->activeSelf()) area->SetActive(true);
    auto* view = area->GetComponentInChildren<engine::RecyclingListView>(true);
    if (!view) view = area->AddComponent<engine::RecyclingListView>();
    _rewardItemName = cell->name();
    view->ClearTemplates();
    view->SetArrangement(engine::RecyclingListView::Arrangement::LeftToRight);
    const engine::Vector2 size = engine::RectTransform::Of(cell)->sizeDelta();
    const std::string name = _rewardItemName;
    view->AddTemplate(
        _rewardItemName,
        [name, size](engine::Transform* parent) {
          engine::SceneObject* made = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
          engine::RectTransform::Of(made)->SetSizeDelta(size);
          made->AddComponent<engine::RecyclingListItem>();
          return made;
        },
        kPreCreatedCells);
    engine::Ref<UIScrollViewInvenItem> self(this);
    view->Initialize(kPreCreatedCells, [self](engine::RecyclingListView& list, int index) -> engine::RecyclingListItem* {
      return self ? self->UpdateRewardListItem(list, index) : nullptr;
    });
    _rewardScrollView = view;
  }
  RefreshRewards();
}

engine::RecyclingListItem* UIScrollViewInvenItem::UpdateRewardListItem(engine::RecyclingListView& listView, int index) {
  if (!_rewardInvenItemList || _rewardInvenItemList->empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(_rewardInvenItemList->size())) return nullptr;
  engine::RecyclingListItem* cell = listView.NewListItem(_rewardItemName);
  if (!cell) return nullptr;
  ItemsFace::Get().SetListItemInvenItem(*cell->sceneObject(), (*_rewardInvenItemList)[static_cast<std::size_t>(index)],
                                        InvenItemIconPreset::QuestRewardItem);
  return cell;
}
