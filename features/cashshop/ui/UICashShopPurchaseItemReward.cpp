/*
 * Builds a titled grid of item icons and keeps it in step with the rewards last given to it.
 * SetReward stores the rewards and the click listener but leaves the grid alone until the routine
 * begun in Start has set listMade_; whatever was stored before then is shown by that routine's own
 * refresh. RefreshIcons gives the grid a count and a binder, and BindIcon looks up rewardList by
 * index as each cell is bound.
 */
#include "features/cashshop/ui/UICashShopPurchaseItemReward.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr engine::Vector2 kIconSize{64, 64};
constexpr engine::Vector2 kIconGap{8, 8};
}  // namespace

UICashShopPurchaseItemReward* UICashShopPurchaseItemReward::Build(engine::Transform* parent, const char* name,
                                                                  engine::Vector2 position, Direction direction) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {360, 100}, position);
  auto* view = root->AddComponent<UICashShopPurchaseItemReward>();
  view->titleLabel = UiParts::RichLabel(root->transform(), "Title", {360, 24}, {0, 36}, 16);
  // The area is one icon high, so a vertical list has a single row in view and the others are
  // reached by scrolling.
  engine::SceneObject* area = UiParts::Rect(root->transform(), "ScrollView", {360, kIconSize.y}, {0, -10});
  // Side by side without a gap on a horizontal list.
  const bool across = direction == Direction::Horizontal;
  view->iconList = RecyclingRows::Grid(
      *area, kIconCellName, [](engine::Transform* cellParent) { return UiParts::Rect(cellParent, kIconCellName, kIconSize); },
      kIconSize, across ? engine::Vector2{0, 0} : kIconGap, direction);
  return view;
}

void UICashShopPurchaseItemReward::Start() {
  // The view may be gone when the frame has passed, so the routine holds a Ref and checks it
  // instead of using this.
  const engine::Ref<UICashShopPurchaseItemReward> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame();
    if (UICashShopPurchaseItemReward* view = self.Get()) {
      view->listMade_ = true;
      view->RefreshIcons();
    }
  });
}

void UICashShopPurchaseItemReward::SetReward(const std::string& title,
                                             const std::vector<KVNFCopyClass::InvenItem>& rewards,
                                             ClickListener callback) {
  UiParts::SetText(titleLabel.Get(), title);
  rewardList = rewards;
  ClickInvenItemEvent = std::move(callback);
  // Before the list is made only the stored values change, so of several early calls the last one
  // wins.
  if (listMade_) RefreshIcons();
}

void UICashShopPurchaseItemReward::RefreshIcons() {
  const engine::Ref<UICashShopPurchaseItemReward> self(this);
  RecyclingRows::Show(iconList.Get(), kIconCellName, static_cast<int>(rewardList.size()),
                      [self](engine::RecyclingListItem* cell, int index) {
                        if (self && cell) self->BindIcon(*cell, index);
                      });
}

void UICashShopPurchaseItemReward::BindIcon(engine::RecyclingListItem& cell, int index) {
  // The index is checked against the current list: after a change from three rewards to one, a
  // late bind of index 2 does nothing.
  if (index < 0 || index >= static_cast<int>(rewardList.size())) return;
  ItemsFace& items = ItemsFace::Get();
  engine::SceneObject& icon = *cell.sceneObject();
  items.SetInvenItemData(icon, rewardList[static_cast<std::size_t>(index)], InvenItemIconPreset::CashShop, false, false);
  items.SetInvenItemClickListener(icon, ClickInvenItemEvent);
  items.SetInvenItemUseTooltip(icon, true);
}

engine::RecyclingGridView* UICashShopPurchaseItemReward::IconList() const {
  return listMade_ ? iconList.Get() : nullptr;
}

std::vector<engine::SceneObject*> UICashShopPurchaseItemReward::Icons() const {
  std::vector<engine::SceneObject*> shown;
  const engine::RecyclingGridView* grid = iconList.Get();
  if (!grid || !grid->isInitialized()) return shown;
  for (engine::RecyclingListItem* cell : grid->shownItems()) {
    if (cell) shown.push_back(cell->sceneObject());
  }
  return shown;
}
