/*
 * Builds and drives a single mission row. Build lays out the widgets, InitControl sets the claim
 * text and its listener once, and SetData stores a copy of the mission and redraws the row from
 * it. The reward icons come from a list that Start's routine creates later and that reads the
 * stored mission's rewards, so data set before then is drawn when the routine ends. A press on the
 * claim hands the stored ids to the callback given with the data.
 */
#include "features/cashshop/ui/UICashShopPageMissionItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"
#include "services/StringsFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {}  // namespace

UICashShopPageMissionItem* UICashShopPageMissionItem::Build(engine::Transform* parent) {
  engine::Image* back = UiParts::Panel(parent, "MissionItem", {680, 88}, {0, 0}, UITheme::SlatePanel(0.3f));
  engine::Transform* t = back->transform();
  auto* row = back->sceneObject()->AddComponent<UICashShopPageMissionItem>();
  row->titleLabel = UiParts::RichLabel(t, "Title", {320, 30}, {-170, 24}, 16);
  UiParts::Panel(t, "Gauge", {320, 12}, {-170, -14}, UITheme::SlatePanel(0.6f));
  // Same size and place as the gauge behind it, so a full fill covers that panel exactly.
  row->gaugeFill = UiParts::Panel(t, "GaugeFill", {320, 12}, {-170, -14}, UITheme::SlatePanel(0.9f));
  row->countLabel = UiParts::RichLabel(t, "Count", {80, 24}, {40, -14}, 14);
  row->rewardScrollArea = UiParts::ListArea(t, "Rewards", {170, 60}, {175, 0}, UiParts::Flow::Right);
  engine::RichTextLabel* label = nullptr;
  row->claimButton =
      UiParts::CaptionButton(t, "ClaimButton", {100, 56}, {285, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall, &label);
  row->claimLabel = label;
  row->redDot = UiParts::Panel(row->claimButton->transform(), "RedDot", {14, 14}, {44, 22}, UITheme::SlatePanel(0.8f))
                    ->sceneObject();
  row->lockObject = UiParts::Panel(t, "Lock", {100, 56}, {285, 0}, UITheme::SlatePanel(0.7f))->sceneObject();
  row->rewardTemplate = UICashShopPageMissionItemReward::Build(row->rewardScrollArea->content()->transform());
  row->rewardTemplate->sceneObject()->SetActive(false);
  return row;
}

// Runs from Start or SetData, whichever comes first. The flag keeps the click listener from being
// added twice, which would report one press as two claims.
void UICashShopPageMissionItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (rewardTemplate) rewardTemplate->sceneObject()->SetActive(false);
  UiParts::SetText(claimLabel.Get(), StringsFace::Text("QuestUI_repeat_itemGet"));
  if (claimButton) {
    const engine::Ref<UICashShopPageMissionItem> self(this);
    EngineEventExtensions::AddListener(claimButton->onClick, [self] { if (self) self->OnClickCliam(); }, UISoundType::ButtonClick);
  }
}

void UICashShopPageMissionItem::Start() {
  InitControl();
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (!_rewardScrollView) {
      // The list keeps the address of the member's reward vector. SetData assigns into that same
      // member, so the address stays valid for the row's life.
      _rewardScrollView = UICashShopPageMissionItemReward::MakeList(
          rewardScrollArea.Get(), rewardTemplate.Get(), &_curQuestInfo.rewardList,
          InvenItemIconPreset::QuestRewardItem);
    }
    RefreshRewardScroll();
  });
}

std::string UICashShopPageMissionItem::CountText() const {
  return UiParts::Format("{0}/{1}", {_curQuestInfo.curCount, _curQuestInfo.maxCount});
}

void UICashShopPageMissionItem::SetData(const UICashShopPageMissionPack::QuestData& questInfo,
                                        ClickReward onClickReward) {
  InitControl();
  _curQuestInfo = questInfo;
  _uid = questInfo.uid;
  _OnClickEvent = std::move(onClickReward);
  // The title carries the player's name: shown as text, not as markup.
  UiParts::SetText(titleLabel.Get(), UIRichText::Escape(questInfo.title));
  UiParts::SetText(countLabel.Get(), CountText());
  // A mission without a goal shows as done when completed, else empty.
  float fill = questInfo.IsCompleted() ? 1.0f : 0.0f;
  if (questInfo.maxCount > 0) {
    // Progress 3 of 4 fills 0.75, and 5 of 4 is held at 1. The float casts matter: integer
    // division would turn 3 of 4 into 0.
    fill = std::clamp(static_cast<float>(questInfo.curCount) / static_cast<float>(questInfo.maxCount), 0.0f, 1.0f);
  }
  if (engine::Image* gauge = gaugeFill.Get()) gauge->SetFillAmount(fill);
  const bool claimable = questInfo.CheckEnableReward();
  if (claimButton) claimButton->SetInteractable(claimable);
  UiParts::Show(redDot.Get(), claimable);
  // The lock goes by the reward's status, not the quest's. A reward already claimed (Completed)
  // shows neither the lock nor the red dot.
  UiParts::Show(lockObject.Get(), questInfo.rewardStatus == UICashShopPageMissionPack::None);
  RefreshRewardScroll();
}

void UICashShopPageMissionItem::RefreshRewardScroll() {
  // SetData can arrive before the list exists; the routine in Start then draws the stored rewards.
  if (!_rewardScrollView) return;
  _rewardScrollView->MakeList(static_cast<int>(_curQuestInfo.rewardList.size()));
}

void UICashShopPageMissionItem::OnClickCliam() {
  if (_OnClickEvent) _OnClickEvent(_uid, _curQuestInfo.rewardID);
}
