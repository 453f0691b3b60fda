/*
 * Covers the season pass content with a message chosen from the season's state, and drives a
 * countdown while the season waits to end. SetData resets everything, then picks the text and the
 * flags; OnClickOk reads those flags, and Update works from the end time SetData stored. Both lead
 * back to the open panel, which is asked to refresh or to hide.
 */
#include "features/cashshop/seasonpass/UICashShopSeasonPassConditionBoard.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {
using SeasonStatus = SeasonPassInfo::SeasonPassStatus;

// Negative time is held at zero before formatting, so a wait that is already over reads as zero.
std::string WaitClock(std::int64_t seconds) {
  return CountdownText::Format(static_cast<double>(std::max<std::int64_t>(0, seconds)), CountdownText::kRemainingHours);
}
}  // namespace

UICashShopSeasonPassConditionBoard* UICashShopSeasonPassConditionBoard::Build(engine::Transform* parent) {
  // The component sits on the holder while just the child root is shown and hidden. Hiding the
  // board therefore does not disable the behaviour, and OnDisable is not triggered by it.
  engine::SceneObject* holder = UiParts::Rect(parent, "UICashShopSeasonPassConditionBoard", {1280, 560}, {0, -75});
  auto* board = holder->AddComponent<UICashShopSeasonPassConditionBoard>();
  engine::SceneObject* root =
      UiParts::Panel(holder->transform(), "Root", {1280, 560}, {0, 0}, UITheme::SlatePanel(0.1f))->sceneObject();
  board->root = root;
  board->conditionLabel = UiParts::RichLabel(root->transform(), "Condition", {900, 120}, {0, 60}, 24);
  engine::RichTextLabel* ok = nullptr;
  board->okButton =
      UiParts::CaptionButton(root->transform(), "Ok", {200, 52}, {0, -120},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall, &ok);
  board->okLabel = ok;
  root->SetActive(false);
  return board;
}

void UICashShopSeasonPassConditionBoard::Awake() {
  // Guards against a second run, which would add the click listener twice.
  if (isInit_) return;
  isInit_ = true;
  sceneObject()->SetActive(true);
  UiParts::SetText(okLabel.Get(), StringsFace::Text("popUp_btn_confirm"));
  const engine::Ref<UICashShopSeasonPassConditionBoard> self(this);
  if (okButton) {
    EngineEventExtensions::AddListener(okButton->onClick, [self] { if (self) self->OnClickOk(); }, UISoundType::ButtonClick);
  }
  ShowConditionBaord(false);
}

void UICashShopSeasonPassConditionBoard::SetData(const SeasonPassInfo::ConditionData& condition) {
  // The reset comes first, so a state without a case below leaves the board hidden, both flags
  // false and no old countdown running.
  StopCountdown();
  isEndSeason_ = false;
  isNewSeason_ = false;
  ShowConditionBaord(false);
  switch (condition.Status) {
    case SeasonStatus::End_Wait: {
      const std::int64_t now = MirelUtil::UnixTimeNow();
      const std::int64_t remain = condition.RemainTime(now);
      countdownHeader_ = StringsFace::Text("seasonpass_13_desc");
      UiParts::SetText(conditionLabel.Get(), UiParts::Format(countdownHeader_, {WaitClock(remain)}));
      // The countdown is armed just when time is left. With now at 1000 and 90 seconds remaining
      // the end is 1090, and storing 90 as shown spares the first Update a rewrite of the same
      // text.
      if (remain != 0) {
        countdownEnd_ = now + remain;
        shownRemain_ = remain;
      }
      ShowConditionBaord(true);
      break;
    }
    case SeasonStatus::End:
      UiParts::SetText(conditionLabel.Get(), StringsFace::Text("seasonpass_02_desc"));
      ShowConditionBaord(true);
      isEndSeason_ = true;
      break;
    case SeasonStatus::Start_Wait:
      UiParts::SetText(conditionLabel.Get(), StringsFace::Text("seasonpass_14_desc"));
      ShowConditionBaord(true);
      isNewSeason_ = true;
      break;
    default: break;
  }
}

void UICashShopSeasonPassConditionBoard::ShowConditionBaord(bool active) { UiParts::Show(root.Get(), active); }

void UICashShopSeasonPassConditionBoard::OnClickOk() {
  // The end wait sets neither flag, so OK closes the screen there just as it does for an ended
  // season.
  if (isNewSeason_) {
    RefreshOpenPanel();
    return;
  }
  if (UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Instance()) panel->Hide();
}

void UICashShopSeasonPassConditionBoard::Update() {
  if (countdownEnd_ == 0) return;
  // Time left is worked out from the fixed end time instead of summing frame times, so slow or
  // skipped frames cause no drift.
  const std::int64_t remain = std::max<std::int64_t>(0, countdownEnd_ - MirelUtil::UnixTimeNow());
  if (remain == shownRemain_) return;
  shownRemain_ = remain;
  UiParts::SetText(conditionLabel.Get(), UiParts::Format(countdownHeader_, {WaitClock(remain)}));
  if (remain > 0) return;
  // Cleared before the refresh so it is requested once, and so that a new end time set during the
  // refresh would not be wiped afterwards.
  countdownEnd_ = 0;
  RefreshOpenPanel();
}

void UICashShopSeasonPassConditionBoard::OnDisable() { StopCountdown(); }

void UICashShopSeasonPassConditionBoard::StopCountdown() {
  countdownEnd_ = 0;
  // Update holds its value at zero or above, so -1 matches no real time and the next countdown
  // value is drawn.
  shownRemain_ = -1;
}

void UICashShopSeasonPassConditionBoard::RefreshOpenPanel() {
  if (UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Instance()) panel->RefreshInfo(true);
}
