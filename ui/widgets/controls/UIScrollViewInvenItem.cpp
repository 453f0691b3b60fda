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
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/RecyclingList.h"

namespace {

constexpr int kPreCreatedCells = 10;

}  // namespace

UIScrollViewInvenItem::UIScrollViewInvenItem() = default;
UIScrollViewInvenItem::~UIScrollViewInvenItem() = default;

UIScrollViewInvenItem* UIScrollViewInvenItem::Build(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIScrollViewInvenItem>();
  view->_titleText = UiParts::RichLabel(root.transform(), "_titleText");
  engine::SceneObject* area = UiParts::Rect(root.transform(), "_rewardScrollRect");
  engine::RectTransform::Of(area)->SetSizeDelta({600, 120});
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = UiParts::Rect(area->transform(), "Content");
  engine::RectTransform::Of(content)->SetSizeDelta({600, 120});
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetViewport(engine::RectTransform::Of(area));
  view->_rewardScrollRect = scroll;
  engine::SceneObject* cell = UiParts::Rect(root.transform(), "UIListItemInvenItem");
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
  view->SetListItemCount(RewardCount(), true);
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
    view->SetArrangement(engine::RecyclingListView::Arrangement::LeftToRight);
    const engine::Vector2 size = engine::RectTransform::Of(cell)->sizeDelta();
    const std::string name = _rewardItemName;
    engine::Ref<UIScrollViewInvenItem> self(this);
    RecyclingList::Start(
        *view, _rewardItemName,
        [name, size](engine::Transform* parent) {
          engine::SceneObject* made = UiParts::Rect(parent, name, size);
          made->AddComponent<engine::RecyclingListItem>();
          return made;
        },
        RewardCount(),
        [self](engine::RecyclingListItem* row, int index) {
          if (self) self->BindReward(*row, index);
        },
        kPreCreatedCells);
    _rewardScrollView = view;
  }
  RefreshRewards();
}

int UIScrollViewInvenItem::RewardCount() const {
  return _rewardInvenItemList ? static_cast<int>(_rewardInvenItemList->size()) : 0;
}

void UIScrollViewInvenItem::BindReward(engine::RecyclingListItem& cell, int index) {
  if (index < 0 || index >= RewardCount()) return;
  ItemsFace::Get().SetListItemInvenItem(*cell.sceneObject(), (*_rewardInvenItemList)[static_cast<std::size_t>(index)],
                                        InvenItemIconPreset::QuestRewardItem);
}
