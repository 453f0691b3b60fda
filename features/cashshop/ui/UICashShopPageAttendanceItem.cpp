/*
 * Binds one attendance day to its widgets and passes taps on. SetData keeps the day's record and
 * the page's callback, fills the label and icon, and leaves the look to SetItemStatus. The row's
 * button and the reward icon both end in OnClickReward, which calls back with the stored uid and
 * day only while CanCollect holds. The cell sends nothing to the server itself.
 */
#include "features/cashshop/ui/UICashShopPageAttendanceItem.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
constexpr int kNone = 0, kCompleted = 2;
}  // namespace

// The panels go in by index, and SetItemStatus switches them by the same index, so the order of
// the names must not change.
UICashShopPageAttendanceItem* UICashShopPageAttendanceItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICashShopPageAttendanceItem", {560, 64}, {0, 0});
  auto* item = root->AddComponent<UICashShopPageAttendanceItem>();
  const float shades[] = {0.2f, 0.35f, 0.3f};
  const char* names[] = {"Plain", "Milestone", "Collectable"};
  for (int i = 0; i < 3; ++i) {
    item->dayBackgrounds[static_cast<std::size_t>(i)] =
        UiParts::Panel(root->transform(), names[i], {560, 64}, {0, 0}, UITheme::SlatePanel(shades[i]))->sceneObject();
  }
  item->dayLabel = UiParts::RichLabel(root->transform(), "Day", {140, 40}, {-200, 0}, 22);
  item->rewardIcon = UiParts::Rect(root->transform(), "RewardIcon", {56, 56}, {20, 0});
  item->claimedMark =
      UiParts::Panel(root->transform(), "Claimed", {40, 40}, {240, 0}, UITheme::SlatePanel(0.7f))->sceneObject();
  // Takes the same spot as the claimed mark, so the two must not show together; SetData hides this
  // one on each bind.
  item->lockMark =
      UiParts::Panel(root->transform(), "Lock", {40, 40}, {240, 0}, UITheme::SlatePanel(0.05f))->sceneObject();
  item->claimButton = root->AddComponent<engine::Button>();
  return item;
}

void UICashShopPageAttendanceItem::Awake() {
  // Without a button this returns before setting _isInit, so a call made before Build assigns
  // claimButton does not use up the one-time setup.
  if (_isInit || !claimButton) return;
  _isInit = true;
  const engine::Ref<UICashShopPageAttendanceItem> self(this);
  EngineEventExtensions::AddListener(claimButton->onClick, [self] { if (self) self->OnClickReward(); },
                                     UISoundType::ButtonClick);
}

void UICashShopPageAttendanceItem::SetData(int uid, int day, bool /*isAttendance*/, bool isPurchased,
                                           const MirelCashShopManager::ConditionReward& rewardInfo,
                                           std::function<void(int, int)> onClickReward) {
  // A cell may be bound before its own Awake; the _isInit guard keeps the click listener from
  // being added twice.
  Awake();
  _rewardClickEvent = std::move(onClickReward);
  _curUid = uid;
  _curDay = day;
  _isPurchased = isPurchased;
  UiParts::SetText(dayLabel.Get(), UiParts::Format(StringsFace::Text("attendance_day"), {day}));
  _rewardInfo = rewardInfo;
  UiParts::Show(lockMark.Get(), false);
  if (engine::SceneObject* icon = rewardIcon.Get()) {
    // A day without rewards hides its icon, and front() is never called on an empty list.
    const bool hasReward = !rewardInfo.rewardList.empty();
    UiParts::Show(icon, hasReward);
    if (hasReward) {
      ItemsFace& items = ItemsFace::Get();
      items.SetInvenItemData(*icon, rewardInfo.rewardList.front(), InvenItemIconPreset::CashShop, false, false);
      items.SetInvenItemUseTooltip(*icon, true);
      const engine::Ref<UICashShopPageAttendanceItem> self(this);
      // The returned bool tells the icon whether to go on with its tooltip.
      items.SetInvenItemClickListener(*icon, [self](bool isOn) { return self ? self->OnClickRewardIcon(isOn) : false; });
    }
  }
  SetItemStatus();
}

void UICashShopPageAttendanceItem::SetItemStatus() {
  const auto show = [&](std::size_t i, bool active) { UiParts::Show(dayBackgrounds[i].Get(), active); };
  if (!_rewardInfo) {
    show(0, true), show(1, false), show(2, false);
    UiParts::Show(claimedMark.Get(), false);
    return;
  }
  const int status = _rewardInfo->status;
  // Status 0 keeps the plain panel on and adds the milestone panel over a mainDisplay day; status
  // 2 shows plain with the claimed mark.
  if (status == kNone) {
    show(0, true), show(1, _rewardInfo->mainDisplay), show(2, false);
  } else {
    show(0, status == kCompleted), show(1, false), show(2, _rewardInfo->IsEnableReward());
  }
  UiParts::Show(claimedMark.Get(), status == kCompleted);
}

void UICashShopPageAttendanceItem::OnReceiveRewardEffect(int /*UID*/, int day) {
  // Returning before the pop leaves the messages queued, so a day in view can still show them.
  if (!sceneObject()->activeInHierarchy()) return;
  MirelHelper::PopDelayedItemMessage();
  if (_rewardInfo && day == _curDay && day == _rewardInfo->id + 1) UiParts::Show(claimedMark.Get(), true);
}

bool UICashShopPageAttendanceItem::CanCollect() const { return _rewardInfo && _rewardInfo->IsEnableReward(); }

void UICashShopPageAttendanceItem::OnClickReward() {
  if (CanCollect() && _rewardClickEvent) _rewardClickEvent(_curUid, _curDay);
}

bool UICashShopPageAttendanceItem::OnClickRewardIcon(bool isOn) {
  // Checked before isOn, so a collectable day is collected whichever way the icon toggles.
  if (CanCollect()) {
    OnClickReward();
    return false;
  }
  if (isOn) EngineEventExtensions::Play(UISoundType::Select);
  return true;
}
