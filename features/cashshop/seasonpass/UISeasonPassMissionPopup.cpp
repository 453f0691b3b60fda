/*
 * Shows the season's missions by period: tabs, a completed count, a countdown and a list of
 * recycled rows. SetData requests the quests, the answer is grouped by period in quests_, and
 * curType_ decides which group is drawn. Drawing depends on the tabs, on the list made a frame
 * after Start, and on rewards that may still have to be fetched, so SetMakeQuest is called again
 * as these become ready. Callbacks handed to the quest system hold a Ref and do nothing once the
 * popup is gone.
 */
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/rows/GameQuestSeasonPassData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionItem.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {
// The periods in tab order.
const std::vector<std::string> kPeriods{"day", "week", "keep"};
// The one period whose remaining time is read from the season itself instead of from a quest's
// timeout.
constexpr const char* kSeasonPeriod = "keep";

// Gives 0 when the panel, its season or the season's condition is missing, and the tab then hides
// its countdown.
std::int64_t SeasonRemainTime() {
  UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Instance();
  const SeasonPassInfo* info = panel ? panel->CurSeasonPassInfo() : nullptr;
  return info && info->Condition ? info->Condition->RemainTime() : 0;
}
}  // namespace

// Looks the text up on the first call and keeps it, so rows refilled while scrolling do not repeat
// the lookup. The separate flag means that even a text that comes back empty is looked up once.
const std::string& UISeasonPassMissionPopup::QuestData::Title() {
  if (!titleRead_) title_ = StringsFace::Text(titleKey);
  titleRead_ = true;
  return title_;
}

const std::string& UISeasonPassMissionPopup::QuestData::Desc() {
  if (!descRead_) desc_ = StringsFace::Text(descKey);
  descRead_ = true;
  return desc_;
}

// remainTime was measured at timeStamp, so the end is their sum: 3600 stored at time 1000 leaves
// 3100 at 1500, and 0 from 4600 on. A stored value below 1 is returned unchanged, without the
// clamp.
std::int64_t UISeasonPassMissionPopup::QuestInfo::RemainTime(std::int64_t now) const {
  if (remainTime < 1) return remainTime;
  return std::max<std::int64_t>(0, remainTime + timeStamp - now);
}

UISeasonPassMissionPopup::UISeasonPassMissionPopup() = default;
UISeasonPassMissionPopup::~UISeasonPassMissionPopup() = default;

UISeasonPassMissionPopup* UISeasonPassMissionPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive while it is put together, so that Awake and OnEnable do not run on half-assigned
  // fields; Awake needs lineTemplate, which is set near the end. The earlier state is restored
  // last.
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  engine::Image* background =
      UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  auto* popup = root.AddComponent<UISeasonPassMissionPopup>();
  popup->backgroundButton = background->sceneObject()->AddComponent<engine::Button>();
  engine::Transform* w =
      UiParts::Panel(root.transform(), "Window", {820, 620}, {0, 0}, UITheme::SlatePanel(0.12f))->transform();
  popup->titleLabel = UiParts::RichLabel(w, "Title", {600, 40}, {0, 280}, 26);
  popup->closeButton =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {380, 280}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  engine::SceneObject* strip = UiParts::Rect(w, "Tabs", {780, 50}, {0, 225});
  // The tab count follows kPeriods. With three tabs the positions are -260, 0 and 260, centred on
  // the strip. The tab icons are made fully transparent, leaving the captions that MakeTabs sets.
  for (engine::SceneObject* item : UICatagoryTabStrip::Build(*strip, UICatagoryTabStrip::Alike("Tab", static_cast<int>(kPeriods.size())),
                                                              {.size = engine::Vector2{240, 46}, .first = engine::Vector2{-260, 0}, .step = {260, 0}}))
    if (auto* tab = item->GetComponent<UICatagoryTabItem>(); tab && tab->acTabIcon) tab->acTabIcon->SetColor({1, 1, 1, 0});
  popup->tabs = strip->AddComponent<UICatagoryTab>();
  popup->progressTitle = UiParts::RichLabel(w, "ProgressTitle", {200, 30}, {-290, 180}, 18);
  popup->progressLabel = UiParts::RichLabel(w, "Progress", {120, 30}, {-150, 180}, 18);
  popup->remainTimeLabel = UiParts::RichLabel(w, "RemainTime", {360, 30}, {200, 180}, 16);
  popup->listArea = UiParts::ListArea(w, "MissionList", {780, 460}, {0, -60}, UiParts::Flow::Down);
  popup->lineTemplate = UISeasonPassMissionItem::Build(popup->listArea->content()->transform());
  popup->tooltipAnchor = UiParts::Rect(w, "TooltipAnchor", {10, 10}, {-420, 0})->transform();
  root.SetActive(wasActive);
  return popup;
}

void UISeasonPassMissionPopup::Awake() {
  Init();
  // The template row lies inside the list's content, so it would show as an extra row if left
  // active.
  if (lineTemplate) lineTemplate->sceneObject()->SetActive(false);
}

// Reached from Awake, Start and SetData, whichever comes first; the flag keeps the button
// listeners from being added twice.
void UISeasonPassMissionPopup::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("seasonpass_mission"));
  UiParts::SetText(progressTitle.Get(), StringsFace::Text("seasonpass_progress"));
  const engine::Ref<UISeasonPassMissionPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), backgroundButton.Get()}) {
    if (button) EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->Hide(); }, UISoundType::PopupClose);
  }
  // Covers quests that were set before Init ran: SetQuestData leaves the tabs alone until then.
  if (!quests_.empty() && !tabsBuilt_) MakeTabs();
}

void UISeasonPassMissionPopup::Start() {
  Init();
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    if (!list_ && listArea && lineTemplate) {
      list_ = RecyclingRows::Vertical<UISeasonPassMissionItem>(
          listArea.Get(), lineTemplate->sceneObject(),
          [this](int index, UISeasonPassMissionItem* line) { UpdateMissionItem(index, line); },
          {.clone = [](engine::Transform* parent) { return UISeasonPassMissionItem::Build(parent)->sceneObject(); }});
    }
    // Until list_ exists, SetMakeQuest returns without drawing, so a period chosen before this
    // point is drawn here.
    if (!curType_.empty()) SetMakeQuest();
  });
}

void UISeasonPassMissionPopup::OnEnable() {
  // Zero means not subscribed. OnDisable sets it back, so each enable after a disable subscribes
  // afresh.
  if (refreshListen_ != 0) return;
  // Reward infos arrive through the quest system's refresh.
  const engine::Ref<UISeasonPassMissionPopup> self(this);
  refreshListen_ = QuestsFace::Get().ListenQuestRefresh([self] {
    if (!self || !self->rewardInfoCallback_) return;
    // Moved out and cleared before the call, so one request leads to one fill, later refreshes do
    // nothing, and a callback stored during the call is not wiped.
    std::function<void()> callback = std::move(self->rewardInfoCallback_);
    self->rewardInfoCallback_ = nullptr;
    callback();
  });
}

void UISeasonPassMissionPopup::OnDisable() {
  StopListening();
  StopCountdown();
}

void UISeasonPassMissionPopup::StopListening() {
  if (refreshListen_ != 0) QuestsFace::Get().StopListenQuestRefresh(refreshListen_);
  refreshListen_ = 0;
}

void UISeasonPassMissionPopup::OnDestroy() {
  StopListening();
  // Stops the timer directly, because StopCountdown would also touch the label's object during
  // teardown.
  countdown_.Stop();
}

void UISeasonPassMissionPopup::SetData(const std::string& questTab) {
  Init();
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->position());
  questTab_ = questTab;
  const engine::Ref<UISeasonPassMissionPopup> self(this);
  QuestsFace::Get().SendQuestTabListReq(questTab, [self](const KVNF::sc_quest_tab_list_res& res) {
    if (self) self->OnSeasonQuestListRes(res);
  });
}

void UISeasonPassMissionPopup::OnSeasonQuestListRes(const KVNF::sc_quest_tab_list_res& res) {
  // An empty answer leaves the quests on show as they are; otherwise only the first tab entry is
  // read.
  if (!sceneObject() || res.quests_size() == 0) return;
  SetQuestData(res.quests(0).quest());
}

// Replaces all groups with the answer's quests. A quest without a row in the season pass table is
// skipped, and counts in no total.
void UISeasonPassMissionPopup::SetQuestData(const google::protobuf::RepeatedPtrField<KVNF::Quest>& quests) {
  quests_.clear();
  uncachedRewards_.clear();
  const std::int64_t now = MirelUtil::UnixTimeNow();
  for (const KVNF::Quest& quest : quests) {
    const GameQuestSeasonPassData::Ptr row = GameQuestSeasonPassData::Find(quest.id());
    if (!row) continue;
    const std::string type = row->quest_type.str();
    auto [it, added] = quests_.try_emplace(type);
    QuestInfo& info = it->second;
    // The first quest seen of a period sets the remaining time for the whole group; later ones
    // only add their line and their completed count.
    if (added) {
      info.QuestType = type;
      info.remainTime = type == kSeasonPeriod ? SeasonRemainTime() : quest.timeout();
      info.timeStamp = now;
    }
    QuestData line;
    line.quest_id = quest.id();
    line.quest_type = type;
    line.IsCompleted = quest.status() == kCompletedStatus;
    line.maxCount = row->mission_count;
    line.order = row->quest_order;
    line.descKey = row->mission_string.str();
    line.titleKey = row->quest_title.str();
    const std::int32_t progress = quest.missions_size() > 0 ? quest.missions(0).progress() : 0;
    // A completed quest shows its full count whatever progress was sent: with a maximum of 5 and a
    // progress of 0 it reads 5 / 5.
    line.curCount = line.IsCompleted ? line.maxCount : progress;
    if (line.IsCompleted) ++info.CompletedQuestCount;
    info.Quests.push_back(std::move(line));
    // Collected over all periods, so that a single request can fetch every missing reward.
    if (!QuestsFace::Get().HasQuestReward(quest.id())) uncachedRewards_.push_back(quest.id());
  }
  for (auto& [type, info] : quests_) std::sort(info.Quests.begin(), info.Quests.end(), CompareToSort);
  if (_isInit && !tabsBuilt_) MakeTabs();
  // A new answer for the period on show redraws it.
  if (tabsBuilt_ && !curType_.empty()) SetMakeQuest();
}

// Unfinished quests come first, then the lower order. Orders 1 (completed), 3 and 2 (both open)
// are listed as 2, 3, 1.
bool UISeasonPassMissionPopup::CompareToSort(const QuestData& x, const QuestData& y) {
  if (x.IsCompleted != y.IsCompleted) return !x.IsCompleted;
  return x.order < y.order;
}

std::string UISeasonPassMissionPopup::GetQuestTypeToStringKey(const std::string& type) {
  if (type == "day") return "seasonpass_period_daliy";
  if (type == "week") return "seasonpass_period_weekly";
  if (type == "keep") return "seasonpass_period_season";
  return {};
}

void UISeasonPassMissionPopup::MakeTabs() {
  UICatagoryTab* strip = tabs.Get();
  if (!strip) return;
  // Set only once the strip is known to exist, so a call without one leaves a later call free to
  // build the tabs.
  tabsBuilt_ = true;
  std::vector<std::string> keys;
  for (const std::string& period : kPeriods) keys.push_back(GetQuestTypeToStringKey(period));
  const engine::Ref<UISeasonPassMissionPopup> self(this);
  strip->SetTabNamesKey(keys)->SetValueChangedEvent([self](int index) {
    if (self) self->OnValueChangedCategoryTab(index);
  });
  // If Apply already reports a tab through the listener, curType_ is set by then and the check
  // below does not select a second time.
  strip->Apply();
  // The daily missions show first.
  if (curType_.empty()) OnValueChangedCategoryTab(0);
}

const UISeasonPassMissionPopup::QuestInfo* UISeasonPassMissionPopup::InfoOf(const std::string& type) const {
  const auto it = quests_.find(type);
  return it == quests_.end() ? nullptr : &it->second;
}

// The index is a position in kPeriods, which is also the order of the tab captions; any other
// index is ignored and the current period stays.
void UISeasonPassMissionPopup::OnValueChangedCategoryTab(int index) {
  if (index < 0 || index >= static_cast<int>(kPeriods.size())) return;
  curType_ = kPeriods[static_cast<std::size_t>(index)];
  // A period without quests shows an empty list.
  const QuestInfo* info = InfoOf(curType_);
  const std::int64_t remain = info ? info->RemainTime(MirelUtil::UnixTimeNow()) : 0;
  // Zero covers a period without quests as well as one that has run out; both hide the countdown
  // label.
  if (remain != 0) {
    StartCountdown(remain);
  } else {
    StopCountdown();
  }
  UiParts::SetText(progressLabel.Get(), std::to_string(info ? info->CompletedQuestCount : 0) + " / " +
                                            std::to_string(info ? info->QuestCount() : 0));
  SetMakeQuest();
}

void UISeasonPassMissionPopup::StartCountdown(std::int64_t seconds) {
  UiParts::Show(remainTimeLabel ? remainTimeLabel->sceneObject() : nullptr, true);
  countdown_.Start(sceneObject(), StringsFace::Text("cash_UI_limitTime"), seconds, remainTimeLabel.Get(), nullptr);
}

void UISeasonPassMissionPopup::StopCountdown() {
  countdown_.Stop();
  UiParts::Show(remainTimeLabel ? remainTimeLabel->sceneObject() : nullptr, false);
}

// Draws the current period, at once when no rewards are missing, otherwise after the quest
// system's next refresh.
void UISeasonPassMissionPopup::SetMakeQuest() {
  if (!list_) return;
  if (uncachedRewards_.empty()) {
    FillList();
    return;
  }
  const engine::Ref<UISeasonPassMissionPopup> self(this);
  // FillList reads curType_ when it runs, so if the tab changes while the rewards are on their
  // way, the newly chosen period is drawn.
  rewardInfoCallback_ = [self] {
    if (self) self->FillList();
  };
  // The callback is stored before sending, so it is in place whenever the refresh comes. Clearing
  // the ids afterwards keeps the next tab change from asking again; that change fills the list at
  // once, and the waiting callback fills it again later.
  QuestsFace::Get().SendQuestRewardItems(uncachedRewards_);
  uncachedRewards_.clear();
}

// A period without a group gives a count of 0, which empties the list instead of leaving the
// previous period's rows.
void UISeasonPassMissionPopup::FillList() {
  if (!list_) return;
  const QuestInfo* info = InfoOf(curType_);
  listed_ = info ? info->QuestCount() : 0;
  list_->MakeList(listed_);
}

void UISeasonPassMissionPopup::UpdateMissionItem(int index, UISeasonPassMissionItem* line) {
  auto it = quests_.find(curType_);
  // Rows can be asked for after quests_ was cleared or replaced by a shorter answer, so the period
  // and the index are checked again on each update.
  if (!line || it == quests_.end() || index < 0 || index >= it->second.QuestCount()) return;
  line->SetData(it->second.Quests[static_cast<std::size_t>(index)]);
}

UISeasonPassMissionItem* UISeasonPassMissionPopup::LineOf(int index) const {
  return list_ ? list_->Get(index) : nullptr;
}

void UISeasonPassMissionPopup::Hide() {
  quests_.clear();
  StopCountdown();
  if (sceneObject()) sceneObject()->SetActive(false);
  // Taking the callback out of onHide_ first makes it run once, even if it calls Hide itself. It
  // runs after the popup has been deactivated.
  if (std::function<void()> onHide = std::exchange(onHide_, nullptr)) onHide();
  // Only the instance registered as the default gives that place up; hiding another one leaves it
  // alone.
  if (GetDefault() == this) ReleaseDefault();
}
