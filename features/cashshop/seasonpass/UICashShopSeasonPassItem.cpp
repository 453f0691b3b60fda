/*
 * Draws one level of the season pass track and answers touches on its reward slots. Build makes
 * the slots and marks once; SetData can then refill the same cell for any level, keeping copies of
 * both rewards. Later clicks and claim effects read those copies, so they follow whatever level
 * the cell shows at that moment.
 */
#include "features/cashshop/seasonpass/UICashShopSeasonPassItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {
using Status = SeasonPassInfo::RewardStatus;

// Marks are plain text labels that start hidden, and SetData decides which of them show.
engine::SceneObject* Mark(engine::Transform* parent, const char* name, engine::Vector2 position, const char* text) {
  engine::RichTextLabel* label = UiParts::RichLabel(parent, name, {40, 20}, position, 14);
  UiParts::SetText(label, text);
  engine::SceneObject* mark = label->sceneObject();
  mark->SetActive(false);
  return mark;
}
}  // namespace

UICashShopSeasonPassItem* UICashShopSeasonPassItem::Build(engine::Transform* parent) {
  // The cell's width carries the track's spacing of 5 after its 120.
  engine::SceneObject* root = UiParts::Rect(parent, "UICashShopSeasonPassItem", {125, 300});
  auto* cell = root->AddComponent<UICashShopSeasonPassItem>();
  engine::Transform* t = root->transform();
  cell->levelLabel = UiParts::RichLabel(t, "Level", {120, 30}, {0, 130}, 20);
  cell->selectMark = Mark(t, "Selected", {0, 105}, "v");
  cell->freeSlot = UiParts::Rect(t, "FreeSlot", {90, 90}, {0, 45});
  cell->freeCompleted = Mark(t, "FreeCompleted", {-30, 80}, "OK");
  cell->freeLock = Mark(t, "FreeLock", {30, 80}, "lock");
  cell->freeDot = Mark(t, "FreeDot", {45, 0}, "!");
  // The paid slots are 70 high and step by 72, so their centres lie at -40 and -112 with a gap of
  // 2 between them. The marks are placed relative to the same y and move along with their slot.
  for (int i = 0; i < kPaidSlotCount; ++i) {
    // The paid slots stack under the free slot within the cell's height.
    const float y = -40.0f - 72.0f * static_cast<float>(i);
    const std::string n = std::to_string(i);
    const auto at = static_cast<std::size_t>(i);
    cell->paidSlots[at] = UiParts::Rect(t, "PaidSlot" + n, {70, 70}, {0, y});
    cell->paidCompleted[at] = Mark(t, ("PaidCompleted" + n).c_str(), {-30, y + 30}, "OK");
    cell->paidLock[at] = Mark(t, ("PaidLock" + n).c_str(), {30, y + 30}, "lock");
    cell->paidDot[at] = Mark(t, ("PaidDot" + n).c_str(), {45, y - 30}, "!");
  }
  return cell;
}

void UICashShopSeasonPassItem::ShowSlot(engine::SceneObject* slot, const KVNFCopyClass::InvenItem* item, bool paid) {
  if (!slot) return;
  UiParts::Show(slot, item != nullptr);
  // An empty slot is hidden and left without new item data or a new listener.
  if (!item) return;
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(*slot, *item, InvenItemIconPreset::CashShop, false, false);
  items.SetInvenItemUseTooltip(*slot, true);
  // The listener is held by the slot's icon, so it checks through a Ref that the cell still exists
  // before calling it, and returns false if it is gone.
  const engine::Ref<UICashShopSeasonPassItem> self(this);
  items.SetInvenItemClickListener(*slot, [self, paid](bool isOn) { return self ? self->OnClickSlot(paid, isOn) : false; });
}

void UICashShopSeasonPassItem::SetData(std::int32_t level, bool isSelected, bool isPurchased,
                                       const Reward& freeReward, const Reward& paidReward, ClickReward onClickReward) {
  onClick_ = std::move(onClickReward);
  level_ = level;
  purchased_ = isPurchased;
  // The copies are stored before the slots are filled, because the item pointers passed to
  // ShowSlot point into these members and not into the arguments.
  free_ = freeReward;
  paid_ = paidReward;
  UiParts::SetText(levelLabel.Get(), std::to_string(level));
  UiParts::Show(selectMark.Get(), isSelected);
  const bool hasFreeItem = free_ && !free_->RewardList.empty();
  // Just the first item of the free reward is shown, and a reward with an empty list counts as
  // having no item.
  ShowSlot(freeSlot.Get(), hasFreeItem ? &free_->RewardList.front() : nullptr, false);
  const int paidCount = paid_ ? static_cast<int>(paid_->RewardList.size()) : 0;
  // Runs over the slots and not the items, so three items fill two slots and the third is not
  // drawn, while unused slots from an earlier level are hidden again.
  for (int i = 0; i < kPaidSlotCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool shown = i < paidCount;
    ShowSlot(paidSlots[at].Get(), shown ? &paid_->RewardList[at] : nullptr, true);
    UiParts::Show(paidCompleted[at].Get(), shown && paid_->Status == Status::Completed);
    // The lock and the red dot are independent: a reward that is Enable in a pass not yet bought
    // shows both.
    UiParts::Show(paidLock[at].Get(), shown && (!purchased_ || paid_->Status == Status::Etc));
    UiParts::Show(paidDot[at].Get(), shown && paid_->Status == Status::Enable);
  }
  const bool hasFree = free_.has_value();
  // The free track needs no purchase, so its lock stays hidden.
  UiParts::Show(freeLock.Get(), false);
  UiParts::Show(freeCompleted.Get(), hasFree && free_->Status == Status::Completed);
  UiParts::Show(freeDot.Get(), hasFreeItem && free_->Status == Status::Enable);
}

bool UICashShopSeasonPassItem::OnClickSlot(bool paid, bool isOn) {
  const Reward& reward = paid ? paid_ : free_;
  if (reward && reward->Status == Status::Enable) {
    OnClickRewad(reward->UID, level_);
    return false;
  }
  // The sound belongs to a selection being switched on. A claim returns earlier, and switching off
  // is silent.
  if (isOn) EngineEventExtensions::Play(UISoundType::Select);
  return true;
}

void UICashShopSeasonPassItem::OnClickRewad(std::int32_t uid, std::int32_t level) {
  if (onClick_) onClick_(uid, level);
}

std::vector<engine::Vector3> UICashShopSeasonPassItem::OnReceiveRewardEffect(std::int32_t uid, std::int32_t level) {
  std::vector<engine::Vector3> positions;
  // Cells are refilled with other levels, so one whose current level differs has nothing to show
  // for this claim.
  if (!sceneObject() || !sceneObject()->activeInHierarchy() || level != level_) return positions;
  if (free_ && free_->UID == uid && freeSlot && freeSlot->activeSelf()) positions.push_back(freeSlot->transform()->position());
  if (paid_ && paid_->UID == uid) {
    // Slots that hold no item are inactive and are skipped, so a paid reward with one item gives
    // one position and one with two gives two.
    for (const auto& slot : paidSlots) {
      if (slot && slot->activeSelf()) positions.push_back(slot->transform()->position());
    }
  }
  return positions;
}
