/*
 * Builds a title and a horizontal strip of recycled item cells, and fills the strip from an
 * optional list of records. Build wires the scroll area but not its list view, which
 * InitScrollView picks up once Start has waited for the end of the frame. Until then
 * RefreshRewards returns early, and records set meanwhile are kept for the refresh that closes
 * InitScrollView. Each row then gets its record by index through BindReward.
 */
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
#include "ui/framework/RecyclingRows.h"

namespace {

constexpr int kPreCreatedCells = 10;
constexpr const char* kCellName = "UIListItemInvenItem";
constexpr engine::Vector2 kCellSize{120, 120};
constexpr engine::Vector2 kAreaSize{600, 120};

}  // namespace

// Both are defined here because the header only declares KVNF::InvenItem, and destroying the
// vector of records needs the complete type.
UIScrollViewInvenItem::UIScrollViewInvenItem() = default;
UIScrollViewInvenItem::~UIScrollViewInvenItem() = default;

UIScrollViewInvenItem* UIScrollViewInvenItem::Build(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIScrollViewInvenItem>();
  view->_titleText = UiParts::RichLabel(root.transform(), "_titleText");
  engine::SceneObject* area = UiParts::Rect(root.transform(), "_rewardScrollRect", kAreaSize);
  engine::Ref<UIScrollViewInvenItem> self(view);
  RecyclingRows::Strip(
      *area, kCellName,
      [self](engine::Transform* parent) {
        // Read whenever a cell is made, so a template put in _uiRewardItem later sets the size of
        // cells made after it. Cells made while Strip runs come before the template is assigned
        // below and take kCellSize, 120 by 120.
        const engine::SceneObject* origin = self ? self->_uiRewardItem.Get() : nullptr;
        const engine::RectTransform* frame = origin ? engine::RectTransform::Of(origin) : nullptr;
        engine::SceneObject* made = UiParts::Rect(parent, kCellName, frame ? frame->sizeDelta() : kCellSize);
        made->AddComponent<engine::RecyclingListItem>();
        return made;
      },
      kPreCreatedCells);
  engine::SceneObject* cell = UiParts::Rect(root.transform(), kCellName, kCellSize);
  // The template only lends its size, so it is kept out of sight.
  cell->SetActive(false);
  view->_uiRewardItem = cell;
  view->_rewardScrollRect = area->GetComponent<engine::ScrollRect>();
  return view;
}

void UIScrollViewInvenItem::SetTitleByKey(const std::string& stringKey) {
  engine::RichTextLabel* title = _titleText.Get();
  if (!title) return;
  // An empty key blanks the title without a lookup.
  title->SetText(stringKey.empty() ? std::string() : StringsFace::Text(stringKey));
}

void UIScrollViewInvenItem::SetTitle(const std::string& title) {
  if (engine::RichTextLabel* label = _titleText.Get()) label->SetText(title);
}

void UIScrollViewInvenItem::SetInvenItems(std::optional<std::vector<KVNF::InvenItem>> invenItemList) {
  // Passing no list is allowed: RewardCount is then 0 and the strip shows no rows.
  _rewardInvenItemList = std::move(invenItemList);
  RefreshRewards();
}

void UIScrollViewInvenItem::RefreshRewards() {
  engine::RecyclingListView* view = _rewardScrollView.Get();
  if (!view) return;
  // The row callback may be called after this method returns, so it holds a Ref and checks it
  // before binding.
  engine::Ref<UIScrollViewInvenItem> self(this);
  RecyclingRows::Show(view, kCellName, RewardCount(), [self](engine::RecyclingListItem* row, int index) {
    if (self) self->BindReward(*row, index);
  });
}

void UIScrollViewInvenItem::Start() { StartRoutine(StartRoutineBody()); }

engine::Routine UIScrollViewInvenItem::StartRoutineBody() {
  co_await engine::EndOfFrame();
  InitScrollView();
}

void UIScrollViewInvenItem::InitScrollView() {
  engine::ScrollRect* scroll = _rewardScrollRect.Get();
  // The list view is looked up only while none is held; a later call just refreshes the rows.
  if (!_rewardScrollView && scroll) {
    engine::SceneObject* area = scroll->sceneObject();
    if (!area->activeSelf()) area->SetActive(true);
    _rewardScrollView = area->GetComponent<engine::RecyclingListView>();
  }
  RefreshRewards();
}

int UIScrollViewInvenItem::RewardCount() const {
  return _rewardInvenItemList ? static_cast<int>(_rewardInvenItemList->size()) : 0;
}

void UIScrollViewInvenItem::BindReward(engine::RecyclingListItem& cell, int index) {
  // The records are public and can be replaced without a refresh, so a row may ask for an index
  // that is gone. If five records become three, row 4 is left as it is.
  if (index < 0 || index >= RewardCount()) return;
  ItemsFace::Get().SetListItemInvenItem(*cell.sceneObject(), (*_rewardInvenItemList)[static_cast<std::size_t>(index)],
                                        InvenItemIconPreset::QuestRewardItem);
}
