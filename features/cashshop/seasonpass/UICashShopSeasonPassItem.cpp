#include "features/cashshop/seasonpass/UICashShopSeasonPassItem.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopLook.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"

namespace {
using Status = SeasonPassInfo::RewardStatus;
constexpr const char* kSelectSound = "event:/se2d/ui/ui_select";

std::string RewardText(const UICashShopSeasonPassItem::Reward& reward, bool firstOnly) {
  if (!reward || reward->RewardList.empty()) return std::string();
  std::string text;
  for (const KVNFCopyClass::InvenItem& item : reward->RewardList) {
    const auto row = GameItemData::Find(item.Key());
    if (!text.empty()) text += "\n";
    text += (row ? row->GetItemName() : std::to_string(item.Key())) + " x" + std::to_string(item.Count());
    if (firstOnly) break;
  }
  return text;
}

engine::SceneObject* Mark(engine::Transform* parent, const char* name, engine::Vector2 position, const char* text) {
  engine::RichTextLabel* label = UiParts::RichLabel(parent, name, {40, 20}, position, 14);
  UiParts::SetText(label, text);
  engine::SceneObject* mark = label->sceneObject();
  mark->SetActive(false);
  return mark;
}
}  // namespace

namespace {
float SlotX(int slot) { return -500.0f + static_cast<float>(slot) * 125.0f; }
}  // namespace

void UICashShopSeasonPassItem::Place(int slot) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) rect->SetAnchoredPosition({SlotX(slot), 0});
}

UICashShopSeasonPassItem* UICashShopSeasonPassItem::Build(engine::Transform* parent, int index) {
  engine::SceneObject* root = UiParts::Rect(parent, "SeasonPassItem", {120, 300}, {SlotX(index), 0});
  auto* cell = root->AddComponent<UICashShopSeasonPassItem>();
  engine::Transform* t = root->transform();
  cell->levelLabel = UiParts::RichLabel(t, "Level", {120, 30}, {0, 130}, 20);
  cell->selectMark = Mark(t, "Selected", {0, 105}, "v");
  engine::RichTextLabel* caption = nullptr;
  cell->freeButton =
      UiParts::CaptionButton(t, "FreeSlot", {110, 90}, {0, 45}, CashShopLook::Panel(CashShopLook::kButtonShade), "Text",
                             CashShopLook::kLabelFont, &caption);
  cell->freeLabel = caption;
  cell->freeCompleted = Mark(t, "FreeCompleted", {-30, 80}, "OK");
  cell->freeLock = Mark(t, "FreeLock", {30, 80}, "lock");
  cell->freeDot = Mark(t, "FreeDot", {45, 0}, "!");
  cell->paidButton =
      UiParts::CaptionButton(t, "PaidSlot", {110, 110}, {0, -80}, CashShopLook::Panel(CashShopLook::kButtonShade),
                             "Text", CashShopLook::kLabelFont, &caption);
  cell->paidLabel = caption;
  cell->paidCompleted = Mark(t, "PaidCompleted", {-30, -20}, "OK");
  cell->paidLock = Mark(t, "PaidLock", {30, -20}, "lock");
  cell->paidDot = Mark(t, "PaidDot", {45, -135}, "!");
  return cell;
}

void UICashShopSeasonPassItem::SetData(std::int32_t level, bool isSelected, bool isPurchased,
                                       const Reward& freeReward, const Reward& paidReward, ClickReward onClickReward) {
  if (!listening_) {
    listening_ = true;
    const engine::Ref<UICashShopSeasonPassItem> self(this);
    if (freeButton) freeButton->onClick.Add([self] { if (self) self->OnClickSlot(self->free_); });
    if (paidButton) paidButton->onClick.Add([self] { if (self) self->OnClickSlot(self->paid_); });
  }
  onClick_ = std::move(onClickReward);
  level_ = level;
  purchased_ = isPurchased;
  free_ = freeReward;
  paid_ = paidReward;
  UiParts::SetText(levelLabel.Get(), std::to_string(level));
  UiParts::Show(selectMark.Get(), isSelected);
  UiParts::SetText(freeLabel.Get(), RewardText(free_, true));
  UiParts::SetText(paidLabel.Get(), RewardText(paid_, false));
  const bool hasFree = free_.has_value();
  UiParts::Show(freeLock.Get(), false);
  UiParts::Show(freeCompleted.Get(), hasFree && free_->Status == Status::Completed);
  UiParts::Show(freeDot.Get(), hasFree && !free_->RewardList.empty() && free_->Status == Status::Enable);
  const bool hasPaid = paid_.has_value() && !paid_->RewardList.empty();
  UiParts::Show(paidCompleted.Get(), hasPaid && paid_->Status == Status::Completed);
  UiParts::Show(paidLock.Get(), hasPaid && (!purchased_ || paid_->Status == Status::Etc));
  UiParts::Show(paidDot.Get(), hasPaid && paid_->Status == Status::Enable);
}

void UICashShopSeasonPassItem::OnClickSlot(const Reward& reward) {
  if (!reward) return;
  if (reward->Status == Status::Enable) {
    OnClickRewad(reward->UID, level_);
    return;
  }
  PlatformFace::PlayIfPresent(kSelectSound);
}

void UICashShopSeasonPassItem::OnClickRewad(std::int32_t uid, std::int32_t level) {
  if (onClick_) onClick_(uid, level);
}

std::vector<engine::Vector3> UICashShopSeasonPassItem::OnReceiveRewardEffect(std::int32_t uid, std::int32_t level) {
  std::vector<engine::Vector3> positions;
  if (!sceneObject() || !sceneObject()->activeInHierarchy() || level != level_) return positions;
  if (free_ && free_->UID == uid && freeButton) positions.push_back(freeButton->transform()->position());
  // The paid track's items share its one slot.
  if (paid_ && paid_->UID == uid && paidButton && !paid_->RewardList.empty()) {
    positions.push_back(paidButton->transform()->position());
  }
  return positions;
}
