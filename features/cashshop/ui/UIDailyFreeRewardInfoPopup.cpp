/*
 * Builds, opens and fills the popup that lists what a daily-free product gives. BuildTemplate lays
 * out seven day cells, Awake wires the closing controls and the fixed title, and Show fills the
 * cells and the description from table rows. Show rewrites every existing cell and the whole
 * description, so the same open popup can serve one product after another.
 */
#include "features/cashshop/ui/UIDailyFreeRewardInfoPopup.h"

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameDailyFreePopupData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
}  // namespace

void DailyFreeRewardInfoGroup::SetData(const std::string& dayStr, const std::string& rewardStr) {
  UiParts::SetText(dayLabel.Get(), dayStr);
  UiParts::SetText(rewardLabel.Get(), rewardStr);
}

void UIDailyFreeRewardInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Off while the parts are attached, so that Awake, which wires only once, finds the buttons and
  // the title label set.
  root.SetActive(false);
  auto* popup = root.AddComponent<UIDailyFreeRewardInfoPopup>();
  popup->backgroundButton =
      UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f))
          ->sceneObject()
          ->AddComponent<engine::Button>();
  engine::Image* frame = UiParts::Panel(root.transform(), "Frame", {760, 440}, {0, 0}, UITheme::SlatePanel(0.12f));
  engine::Transform* t = frame->transform();
  popup->titleLabel = UiParts::RichLabel(t, "Title", {700, 40}, {0, 190}, 26);
  popup->closeButton =
      UiParts::CaptionButton(t, "Close", {48, 40}, {350, 190}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  for (int i = 0; i < kDays; ++i) {
    // The cells are centred on the frame: i = 0 lies at x = -315, i = 3 at 0 and i = 6 at 315. A
    // step of 105 leaves 5 units between cells 100 wide.
    engine::SceneObject* day = UiParts::Rect(t, "Day", {100, 120}, {-315.0f + 105.0f * static_cast<float>(i), 60});
    auto* group = day->AddComponent<DailyFreeRewardInfoGroup>();
    group->dayLabel = UiParts::RichLabel(day->transform(), "DayLabel", {100, 30}, {0, 40}, 18);
    group->rewardLabel = UiParts::RichLabel(day->transform(), "RewardLabel", {100, 60}, {0, -20}, 16);
    // Appended in day order, since Show matches a cell to its day and reward by position alone.
    popup->_uiviewDailyrewardinfo.emplace_back(group);
  }
  popup->descLabel = UiParts::RichLabel(t, "Desc", {700, 120}, {0, -130}, 18);
  root.SetActive(wasActive);
}

UIDailyFreeRewardInfoPopup* UIDailyFreeRewardInfoPopup::Open() {
  // An open popup is reused, and the caller then fills it again through Show.
  if (UIDailyFreeRewardInfoPopup* open = Get()) return open;
  return OpenAndGet();
}

void UIDailyFreeRewardInfoPopup::CloseOpen() {
  if (IsOpened()) CloseAll(true);
}

void UIDailyFreeRewardInfoPopup::Awake() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIDailyFreeRewardInfoPopup> self(this);
  // Both buttons share this action. The reference is checked because a click may come after the
  // popup is gone.
  const auto close = [self] {
    if (self) self->Hide();
  };
  if (backgroundButton) EngineEventExtensions::AddListener(backgroundButton->onClick, close, UISoundType::ButtonClick);
  if (closeButton) EngineEventExtensions::AddListener(closeButton->onClick, close, UISoundType::ButtonClick);
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("dailyfree_item_name"));
}

void UIDailyFreeRewardInfoPopup::OnDisable() {
  // A tooltip is not part of this view, so it is hidden here or it could stay on screen after the
  // popup.
  TooltipsFace::Get().HideAllTooltip();
}

void UIDailyFreeRewardInfoPopup::Show(const MirelCashShopManager::CashShopItem& item) {
  // The popup row is found by the first group alone, while the products further down need both
  // groups.
  const std::shared_ptr<GameDailyFreePopupData> row = GameDailyFreePopupData::FindSingle(item.dailyFree_Group1);
  // Empty lists to refer to when the row or one of its lists is missing. The references below
  // point into row or into these, so all of them have to live until the loop ends.
  const std::vector<NullableString> noDays;
  const std::vector<int> noRewards;
  const std::vector<NullableString>& days = row && row->days ? *row->days : noDays;
  const std::vector<int>& rewards = row && row->daysRewardKey ? *row->daysRewardKey : noRewards;
  for (std::size_t i = 0; i < _uiviewDailyrewardinfo.size(); ++i) {
    DailyFreeRewardInfoGroup* group = _uiviewDailyrewardinfo[i].Get();
    if (!group) continue;
    // Each list is checked for its own length, so a day can have a name and no reward. With five
    // days in the row, cells 5 and 6 get empty texts, which also clears what an earlier product
    // left there.
    const std::string day = i < days.size() ? StringsFace::Text(days[i].str()) : std::string();
    std::string reward;
    if (i < rewards.size()) {
      // A reward key without an item row leaves the text empty.
      if (const std::shared_ptr<const GameItemData> itemRow = GameItemData::Find(rewards[i])) reward = itemRow->GetItemName();
    }
    group->SetData(day, reward);
  }
  std::string sections;
  for (const auto& product : GameCashShopData::FindAll(item.dailyFree_Group1, item.dailyFree_Group2)) {
    // Products starting at section 1 or lower are left out. Minimums of 1, 3 and 5 give "3, 5", in
    // the order FindAll returns them.
    if (!product || product->rewardSection_Min < 2) continue;
    if (!sections.empty()) sections += ", ";
    sections += std::to_string(product->rewardSection_Min);
  }
  UiParts::SetText(descLabel.Get(), UiParts::Format(StringsFace::Text("dailyfree_popup2_desc1"), {sections}));
}

void UIDailyFreeRewardInfoPopup::Hide() { Close(); }
