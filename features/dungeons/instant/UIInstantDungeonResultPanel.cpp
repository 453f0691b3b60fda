#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/MirelHelper.h"
#include "data/rows/GameChallengeFactorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/rows/GameTowerContentsDailyData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "core/playfx/MirelIconCache.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/rewards/RewardGridLayout.h"
#include "ui/widgets/rewards/RewardGridTemplate.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/rewards/UIRewardItemCell.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

void Write(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string ItemName(int key) {
  const auto row = GameItemData::Find(key);
  return row ? row->GetItemName() : std::string();
}

void Place(engine::SceneObject* object, engine::Vector2 size, engine::Vector2 position) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  }
}

void BuildRewardCell(engine::SceneObject& cell) {
  UIRewardItemCell::Build(cell, UIInstantDungeonResultPanel::kRewardCellSize,
                          UIInstantDungeonResultPanel::kRewardCellSize);
}

using Data::RewardItem::TargetRewardItem;
using Data::RewardItem::UpdateType;

}  // namespace

// ---- the track ----

void UIInstantDungeonResultPanel::ProgressData::SetPoint(int cur, int gain, int max) {
  curPoint = cur;
  gainPoint = gain;
  maxPoint = max;
  startPoint = cur - gain;
}

void UIInstantDungeonResultPanel::ProgressData::SetStep(int start, int target, float amount) {
  startStep = start;
  targetStep = target;
  startAmount = amount;
}

float UIInstantDungeonResultPanel::ProgressData::GetFillAmount() const {
  if (maxPoint == 0) return 0;
  return static_cast<float>(startPoint) / static_cast<float>(maxPoint);
}

// ---- the template ----

void UIInstantDungeonResultPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIInstantDungeonResultPanel>();
  UiParts::Panel(root.transform(), "_dim", {2560, 1440}, {0, 0}, UITheme::kNavyPanel)
      ->SetColor(engine::Color(0, 0, 0, 0.7f));
  engine::SceneObject* body =
      UiParts::Panel(root.transform(), "_panelRoot", {900, 620}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  body->GetComponent<engine::Image>()->SetColor(engine::Color(0.08f, 0.1f, 0.16f, 0.96f));
  panel->_panelRoot = body;
  // The appear animation runs for its second, then rests in "None".
  engine::SceneObject* controller = UiParts::Rect(body->transform(), "_appearController");
  controller->SetActive(false);
  engine::Animator* appear = body->AddComponent<engine::Animator>();
  appear->SetClipSource([](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    if (state != "Appear") return std::nullopt;
    return engine::Animator::ClipInfo{kAppearSeconds, false};
  });
  appear->SetController(controller);
  appear->SetEnabled(false);
  panel->_panelAnimator = appear;
  engine::Transform* b = body->transform();
  // The reward grid carries the title and the subtitle.
  engine::SceneObject* rewards = UiParts::Rect(b, "_rewardGrid", {900, 620}, {0, 0});
  const RewardGridTemplate grid = RewardGridTemplate::Build(*rewards, BuildRewardCell);
  panel->TakeGrid(grid);
  panel->_titleText = grid.labelTitle;
  panel->_subTitleText = grid.labelSubTitle;
  Place(grid.labelTitle->sceneObject(), {800, 60}, {0, 270});
  Place(grid.sceneObjectSubTitle, {800, 40}, {0, 220});
  Place(grid.labelSubTitle->sceneObject(), {800, 40}, {0, 0});
  Place(grid.scrollViewFrame->sceneObject(), {524, 112}, {0, 100});
  engine::SceneObject* clear = UiParts::Rect(b, "_clearTimeGroup", {400, 40}, {0, 180});
  panel->_clearTimeGroup = clear;
  panel->_clearTimeText = UiParts::RichLabel(clear->transform(), "_clearTimeText", {400, 40}, {0, 0}, 24);
  engine::SceneObject* status = UiParts::Rect(b, "_statusGroup", {860, 300}, {0, -90});
  panel->_statusGroup = status;
  engine::Transform* s = status->transform();
  engine::Transform* content = nullptr;
  const float listHeight = UIInstantDungeonMissionItem::kHeight * kChallengeRows;
  engine::ScrollRect* challenges =
      UiParts::ListArea(s, "_challengeList", {UIInstantDungeonMissionItem::kWidth, listHeight},
                        {-140, 140.0f - listHeight / 2}, UiParts::Flow::Down, &content);
  challenges->SetHorizontal(false);
  challenges->SetVertical(true);
  panel->_challengeScroll = challenges;
  panel->_challengeItem = UIInstantDungeonMissionItem::Build(content);
  panel->_challengeItem->SetActive(false);
  panel->_progressTitle = UiParts::RichLabel(s, "_progressTitle", {240, 30}, {300, 120}, 24);
  panel->_progressValue = UiParts::RichLabel(s, "_progressValue", {240, 30}, {300, 80}, 24);
  engine::SceneObject* fill =
      UiParts::Panel(s, "_progressFill", {600, 16}, {-140, -110}, UITheme::kNavyPanel)->sceneObject();
  panel->_progressFill = fill->AddComponent<engine::Slider>();
  engine::Image* bar = UiParts::Panel(fill->transform(), "_fill", {600, 16}, {0, 0}, UITheme::kNavyPanel);
  bar->SetColor(engine::Color(0.95f, 0.75f, 0.2f, 1.0f));
  // The slider's anchors size the fill.
  engine::RectTransform* barRect = engine::RectTransform::Of(bar->sceneObject());
  barRect->SetSizeDelta({0, 0});
  panel->_progressFill->SetFillRect(barRect);
  for (int i = 0; i < kBoxImages; ++i) {
    const std::string name = "_rewardBoxImage" + std::to_string(i);
    panel->_rewardBoxImages.emplace_back(
        UiParts::Panel(s, name.c_str(), {40, 40}, {220, -110}, UITheme::kNavyPanel)->sceneObject());
  }
  panel->_rewardBoxEffect = UiParts::Rect(s, "_rewardBoxEffect", {60, 60}, {220, -110});
  engine::SceneObject* okTitle = UiParts::Rect(b, "_okTitleGroup", {800, 40}, {0, -250});
  panel->_okTitleGroup = okTitle;
  panel->_remainTimeText = UiParts::RichLabel(okTitle->transform(), "_remainTimeText", {500, 40}, {-150, 0}, 24);
  panel->_okButton = UiParts::Button(b, "_okButton", {220, 60}, {300, -270}, UITheme::kNavyPanel);
  panel->_tooltipAnchor = UiParts::Rect(b, "_tooltipAnchor", {10, 10}, {300, 100})->transform();
  panel->_okText = UiParts::RichLabel(panel->_okButton->sceneObject()->transform(), "_okText", {220, 60}, {0, 0}, 24);
  root.SetActive(wasActive);
}

UIInstantDungeonResultPanel::UIInstantDungeonResultPanel()
    : TIMER_GUID(MirelUtil::GetGuidHashString()), _okUnlockTimerGuid(MirelUtil::GetGuidHashString()) {}

UIInstantDungeonResultPanel::~UIInstantDungeonResultPanel() = default;

void UIInstantDungeonResultPanel::Awake() { InitControl(); }

void UIInstantDungeonResultPanel::Start() {
  InputCameraFace::Get().SetBlockAllInput(true);
  InitControl();
  StartRoutine(SetTooltipPositionAtEndOfFrame());
}

engine::Routine UIInstantDungeonResultPanel::SetTooltipPositionAtEndOfFrame() {
  co_await engine::EndOfFrame();
  if (engine::Transform* anchor = _tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

void UIInstantDungeonResultPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_subTitleText.Get(), "dungeon_daily_result_title_02");
  UiParts::Write(_okText.Get(), "instant_move_first");
  engine::Ref<UIInstantDungeonResultPanel> self(this);
  if (engine::Button* ok = _okButton.Get()) {
    EngineEventExtensions::AddListener(ok->onClick, [self] {
      if (UIInstantDungeonResultPanel* panel = self.Get()) panel->OnClickedOKButton();
    }, UISoundType::ButtonClick);
    ok->SetInteractable(false);
  }
}

// ---- filling ----

void UIInstantDungeonResultPanel::SetData(const GameInstantTableData::Ptr& tableData,
                                          const KVNF::PCControlInstanceDungeon_Result* dungeonResult) {
  InitControl();
  SetShown(_okTitleGroup.Get(), false);
  SetShown(_panelRoot.Get(), false);
  SetShown(_clearTimeGroup.Get(), false);
  _curShowType = tableData && tableData->DungeonType == 3 ? ShowType::Day : ShowType::Normal;
  HudFace::Get().SetLeftMessageStop(true);
  WidgetsFace::Get().SetPlayingRewardWnd(true);
  UiParts::Write(_titleText.Get(),
                 _curShowType == ShowType::Day ? "dungeon_daily_result_title_01" : "instant_dungeon_end");
  _newClearChallengeList.clear();
  _invenItemDataList.clear();
  _dungeonID = tableData ? tableData->Index : 0;
  if (!dungeonResult) return;
  const std::string packagePath = _curShowType == ShowType::Day ? DailyPackagePath(_dungeonID) : std::string();
  if (_curShowType == ShowType::Normal) {
    SetProgressData(dungeonResult->total_challenge_point(), dungeonResult->gain_challenge_point(),
                    dungeonResult->max_challenge_point());
  }
  for (const KVNF::PCControlInstanceDungeon_Challenge& challenge : dungeonResult->clear_challenge()) {
    if (challenge.new_()) _newClearChallengeList.push_back({challenge.name(), false});
  }
  if (dungeonResult->clear_time() > 0) {
    SetShown(_clearTimeGroup.Get(), true);
    Write(_clearTimeText.Get(), CountdownText::Format(dungeonResult->clear_time(), CountdownText::kHours));
  }
  PlayHideRemainTime(static_cast<float>(dungeonResult->exit_duration()) * 0.001f);
  const std::vector<KVNF::InvenItem> rewards(dungeonResult->add_list().begin(), dungeonResult->add_list().end());
  Data::RewardItem::SourceRewardItem::Get().Set(UpdateType::CommonRewardItemListWithPackageOpenFx, rewards, 0, nullptr,
                                                packagePath, "", false, false, true, 0);
}

std::string UIInstantDungeonResultPanel::DailyPackagePath(int dungeonId) {
  ActorsFace& actors = ActorsFace::Get();
  const KVNF::PCTtowerGauge* info = actors.HasControlActor() ? actors.ControlActorTowerRewardInfo() : nullptr;
  const int grade = info ? info->reward_grade() : 0;
  const auto row = GameTowerContentsDailyData::Find_Single(dungeonId, grade);
  return row ? MirelIconCache::GetChestModelPathByIconName(row->rewardIcon.str()) : std::string();
}

void UIInstantDungeonResultPanel::SetData(const std::vector<KVNF::InvenItem>& rewardList) {
  InitControl();
  _curShowType = ShowType::MissionClearReward;
  SetShown(_okTitleGroup.Get(), false);
  SetShown(_clearTimeGroup.Get(), false);
  UiParts::Write(_titleText.Get(), "itGetUI_dropText_instantClear");
  UiParts::Write(_subTitleText.Get(), "instant_dungeon_rewardMsg");
  Data::RewardItem::SourceRewardItem::Get().Set(UpdateType::CommonRewardItemListWithPackageOpenFx, rewardList, 0,
                                                nullptr, "", "", false, false, true, 0);
}

// ---- the presentation ----

void UIInstantDungeonResultPanel::Show(std::function<void()> closeEvent) {
  _OnCloseEvent = std::move(closeEvent);
  _hidden = false;
  sceneObject()->SetActive(true);
  Data::RewardItem::SourceRewardItem::Get().Update();
}

void UIInstantDungeonResultPanel::OnEnable() {
  if (_subscribed) return;
  TargetRewardItem::Subscribe(this, &UIInstantDungeonResultPanel::UpdateRewardItemResult, false);
  _subscribed = true;
}

void UIInstantDungeonResultPanel::UpdateRewardItemResult(TargetRewardItem& targetData) {
  if (targetData.UpdateReason == UpdateType::None || targetData.UpdateReason == UpdateType::RewardFxPathData) return;
  _invenItemDataList = targetData.RewardItemList;
  SetScrollViewRect();
  switch (_curShowType) {
    case ShowType::MissionClearReward:
      return ShowMissionClearRewardResult();
    case ShowType::Day:
      return ShowDayDungeonResult(targetData.HighestRarity, targetData.FxPath, targetData.UseTouchEvent);
    default:
      return ShowNormalDungeonResult();
  }
}

// ---- the reward grid ----

void UIInstantDungeonResultPanel::SetScrollViewRect() {
  using List = RewardResultList<UIRewardItemCell>;
  if (_curShowType == ShowType::Normal) MAX_ROW = 1;
  _rewardList.Show(
      static_cast<int>(_invenItemDataList.size()), *this, MAX_COLUMN, MAX_ROW,
      [](engine::LayoutElement& layout, const RewardGridLayout& grid) {
        layout.SetMinHeight(grid.height);
        layout.SetMinWidth(grid.width);
      },
      List::BoundTo(this, &UIInstantDungeonResultPanel::UpdateRewardCell),
      List::BuiltBy("UIRewardItemCell", &BuildRewardCell));
}

void UIInstantDungeonResultPanel::UpdateRewardCell(int index, UIRewardItemCell* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_invenItemDataList.size())) return;
  if (const auto& item = _invenItemDataList[static_cast<std::size_t>(index)]) cell->ShowClearReward(*item);
}

// ---- the presentation of each kind ----

void UIInstantDungeonResultPanel::ShowPanelRoot(float y, bool okTitle) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(_panelRoot.Get())) rect->SetAnchoredPosition({0, y});
  if (okTitle) SetShown(_okTitleGroup.Get(), true);
  SetShown(_panelRoot.Get(), true);
}

void UIInstantDungeonResultPanel::ShowNormalDungeonResult() {
  InitControl();
  EngineEventExtensions::Play(UISoundType::QuestComplete);
  ShowPanelRoot(-70.0f, true);
  UnlockOk();
  PlayAnimation();
}

void UIInstantDungeonResultPanel::ShowMissionClearRewardResult() {
  InitControl();
  EngineEventExtensions::Play(UISoundType::QuestComplete);
  ShowPanelRoot(0.0f, false);
  UnlockOk();
  PlayAnimation();
}

void UIInstantDungeonResultPanel::ShowDayDungeonResult(int rarity, const std::string& modelPath, bool useTouchOpen) {
  InitControl();
  EndPackageOpen();
  const int serial = ++_directingSerial;
  engine::Ref<UIInstantDungeonResultPanel> self(this);
  DirectingData data;
  data.view = DirectingView::PackageOpen;
  data.path = modelPath;
  data.useSkip = useTouchOpen;
  data.intParam = rarity;
  data.intParam2 = 0;
  data.isShowSkipText = true;
  data.closeEvent = [self, serial](const std::string& /*context*/) {
    UIInstantDungeonResultPanel* panel = self.Get();
    if (!panel || panel->_directingSerial != serial) return;
    panel->_directingHandle = 0;
    panel->FinishedPackageOpen();
  };
  _directingHandle = TutorialsFace::Get().ShowDirectUI(data, nullptr);
  // A presentation that cannot open never calls back: the rewards show at once.
  if (_directingHandle == 0 && _directingSerial == serial) FinishedPackageOpen();
}

void UIInstantDungeonResultPanel::FinishedPackageOpen() {
  MirelHelper::PopDelayedItemMessage();
  ShowPanelRoot(0.0f, true);
  EngineEventExtensions::Play(UISoundType::ItemReward);
  UnlockOk();
  PlayAnimation();
}

// A presentation still running when the panel goes ends without showing it.
void UIInstantDungeonResultPanel::EndPackageOpen() {
  const int handle = _directingHandle;
  _directingHandle = 0;
  ++_directingSerial;
  if (handle != 0) TutorialsFace::Get().HideDirectUI(handle);
}

void UIInstantDungeonResultPanel::PlayAnimation() {
  StopRoutine(_appearRoutine);
  const bool normal = _curShowType == ShowType::Normal;
  SetShown(_statusGroup.Get(), normal);
  _appearRoutine = StartRoutine(PlayAppear());
  if (!normal) return;
  ShowChallenges();
  _progressStep = progressData.startStep;
  _progressTime = 0;
  _playingProgress = progressData.startStep < progressData.targetStep;
  if (_playingProgress) SetShown(_rewardBoxEffect.Get(), false);
}

// The panel root's appear animation plays for its length, then rests.
engine::Routine UIInstantDungeonResultPanel::PlayAppear() {
  engine::Ref<engine::Animator> animator = _panelAnimator;
  if (animator) {
    animator->SetEnabled(true);
    animator->Play("Appear", 0);
  }
  co_await engine::Seconds(kAppearSeconds);
  if (animator) animator->Play("None", 0);
}

void UIInstantDungeonResultPanel::ShowChallenges() {
  using List = UICommonScrollView<UIInstantDungeonMissionItem>;
  if (!_challengeList && _challengeScroll && _challengeItem) {
    _challengeList = RecyclingRows::Vertical<UIInstantDungeonMissionItem>(
        _challengeScroll.Get(), _challengeItem.Get(),
        [this](int index, UIInstantDungeonMissionItem* item) { OnUpdateChanllengeItemList(index, item); },
        {.clone = [](engine::Transform* parent) { return UIInstantDungeonMissionItem::Build(parent); }});
  }
  StopRoutine(_challengeRoutine);
  if (!_challengeList) return;
  const bool shown = !_newClearChallengeList.empty();
  SetShown(_challengeScroll->sceneObject(), shown);
  if (!shown) return _challengeList->Clear();
  _challengeList->MakeList(static_cast<int>(_newClearChallengeList.size()));
  _challengeRoutine = StartRoutine(MissionClearInOrder());
}

void UIInstantDungeonResultPanel::OnUpdateChanllengeItemList(int index, UIInstantDungeonMissionItem* missionItem) {
  if (!missionItem) return;
  if (index < 0 || index >= static_cast<int>(_newClearChallengeList.size())) {
    missionItem->sceneObject()->SetActive(false);
    return;
  }
  if (!GameInstantTableData::FindSingle(_dungeonID)) return;
  const NewClearChallengeData& entry = _newClearChallengeList[static_cast<std::size_t>(index)];
  const auto row = GameChallengeFactorData::Find(NullableString(entry.challengeName));
  if (!row) return;
  missionItem->SetData(GetInstantDungeonChallengeStr(row->Challenge_Factor, StringsFace::Text(row->name.str()),
                                                     row->Challenge_Factor_Value, row->Challenge_Factor_Value_2),
                       std::to_string(row->Reward_Point), false);
  if (entry.isComplete) missionItem->UpdateNewCompleteMission();
}

// The challenges are marked completed one after another; those below the
// lines in view are first scrolled into it.
engine::Routine UIInstantDungeonResultPanel::MissionClearInOrder() {
  const int count = static_cast<int>(_newClearChallengeList.size());
  const int visible = std::min(count, _challengeList->GetVisibleItemCount() - 2);
  _challengeList->MoveScrollTo(1.0f);
  int i = 0;
  for (; i < visible; ++i) {
    MarkComplete(i);
    co_await engine::Seconds(kChallengeWaitComplete);
  }
  for (; i < count; ++i) {
    _challengeList->AutoScrollPosition(i, kChallengeAutoScrollSec);
    while (_challengeList->IsAutuScrolling()) co_await engine::NextFrame();
    MarkComplete(i);
    co_await engine::Seconds(kChallengeWaitComplete);
  }
}

void UIInstantDungeonResultPanel::MarkComplete(int index) {
  if (index < 0 || index >= static_cast<int>(_newClearChallengeList.size())) return;
  _newClearChallengeList[static_cast<std::size_t>(index)].SetComplete();
  if (UIInstantDungeonMissionItem* cell = _challengeList ? _challengeList->Get(index) : nullptr) {
    OnUpdateChanllengeItemList(index, cell);
  }
}

std::string UIInstantDungeonResultPanel::GetInstantDungeonChallengeStr(int challengeFactor,
                                                                       const std::string& challengeStr, int value0,
                                                                       int value1) {
  switch (challengeFactor) {
    case 4: {
      const GameSkillData::Ptr skill = GameSkillData::Find(value0);
      if (!skill) return {};
      return UiParts::Format(challengeStr, {StringsFace::Text(skill->skillNameString.str())});
    }
    case 11:
    case 12: {
      if (!GameItemData::Find(value0)) return {};
      if (challengeFactor == 11) return UiParts::Format(challengeStr, {ItemName(value0), std::to_string(value1)});
      return UiParts::Format(challengeStr, {ItemName(value0)});
    }
    case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10:
      return UiParts::Format(challengeStr, {value0});
    default:
      return challengeStr;
  }
}

// ---- the track ----

void UIInstantDungeonResultPanel::SetProgressData(int curPoint, int gainPoint, int maxPoint) {
  progressData = ProgressData{};
  progressData.SetPoint(curPoint, gainPoint, maxPoint);
  for (auto& box : _rewardBoxImages) SetShown(box.Get(), false);
  const int step = maxPoint / 3;
  // Below three points the steps have no size: no track to play.
  if (step <= 0) {
    SetFill(progressData.GetFillAmount());
    return;
  }
  const int start = std::max(progressData.startPoint, 0);
  progressData.SetStep(start / step, curPoint / step, static_cast<float>(start % step) / static_cast<float>(step));
  ShowBoxImage(std::min(static_cast<int>(_rewardBoxImages.size()) - 1, progressData.startStep));
  UiParts::Write(_progressTitle.Get(), "instant_dungeon_mission_clear");
  SetFill(progressData.GetFillAmount());
  for (int p = curPoint; p > 0; p -= step) {
    progressData.Add(p / step > 0 ? 1.0f : static_cast<float>(p % step) / static_cast<float>(step));
  }
}

void UIInstantDungeonResultPanel::SetFill(float amount) {
  if (engine::Slider* fill = _progressFill.Get()) fill->SetValueWithoutNotify(amount);
  Write(_progressValue.Get(), std::to_string(static_cast<int>(amount * 100.0f)) + "%");
}

void UIInstantDungeonResultPanel::ShowBoxImage(int index) {
  if (index < 0 || index >= static_cast<int>(_rewardBoxImages.size())) return;
  SetShown(_rewardBoxImages[static_cast<std::size_t>(index)].Get(), true);
}

bool UIInstantDungeonResultPanel::IsChangeRewardBoxImage(float targetAmount, int index) const {
  return targetAmount == 1.0f && index + 1 < static_cast<int>(_rewardBoxImages.size());
}

void UIInstantDungeonResultPanel::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (_challengeList) _challengeList->OnUpdateAutoScroll();
  if (_playingProgress) UpdateProgressBar(dt);
}

// Each begun step fills over its time, then the next waits its turn.
void UIInstantDungeonResultPanel::UpdateProgressBar(float dt) {
  const std::vector<float>& targets = progressData.ProgressTargetAmountList;
  if (_progressStep >= static_cast<int>(targets.size())) {
    _playingProgress = false;
    return;
  }
  const float before = _progressTime;
  _progressTime += dt;
  const float from = _progressStep == progressData.startStep ? progressData.startAmount : 0.0f;
  const float to = targets[static_cast<std::size_t>(_progressStep)];
  if (_progressTime < kStepFillSeconds) {
    SetFill(from + std::clamp(_progressTime / kStepFillSeconds, 0.0f, 1.0f) * (to - from));
    return;
  }
  if (before < kStepFillSeconds) {
    SetFill(to);
    if (engine::SceneObject* effect = _rewardBoxEffect.Get()) MirelUtil::ShowParticlePlay(effect->transform(), 0, true);
    if (IsChangeRewardBoxImage(to, _progressStep)) {
      SetShown(_rewardBoxImages[static_cast<std::size_t>(_progressStep)].Get(), false);
      ShowBoxImage(_progressStep + 1);
    }
  }
  if (_progressTime < kStepWaitSeconds) return;
  ++_progressStep;
  _progressTime = 0;
}

// ---- the OK button and the exit countdown ----

void UIInstantDungeonResultPanel::UnlockOk() {
  engine::Button* ok = _okButton.Get();
  if (!ok) return;
  ok->SetInteractable(false);
  const float delay = static_cast<float>(GameSystemValueData::GetValueById(kTouchDelayValueId)) * 0.001f;
  engine::Ref<engine::Button> button(ok);
  MirelTimerEvent::Play(this, _okUnlockTimerGuid, 0.0f, std::max(delay, 0.0f), nullptr,
                        MirelTimerEvent::FinishEvent([button] {
                          if (engine::Button* shown = button.Get()) shown->SetInteractable(true);
                        }));
}

void UIInstantDungeonResultPanel::PlayHideRemainTime(float remainTime) {
  SetShown(_remainTimeText.Get() ? _remainTimeText->sceneObject() : nullptr, remainTime > 0);
  if (remainTime <= 0) return;
  if (remainTimeFormatStr.empty()) remainTimeFormatStr = StringsFace::Text("instant_dungeon_outmsg");
  engine::Ref<UIInstantDungeonResultPanel> self(this);
  auto write = [self, remainTime](float current, float /*target*/) {
    UIInstantDungeonResultPanel* panel = self.Get();
    if (!panel || !panel->_remainTimeText) return;
    const double left = std::max(0.0, static_cast<double>(remainTime - current));
    panel->_remainTimeText->SetText(UiParts::Format(panel->remainTimeFormatStr, {std::round(left)}));
  };
  write(0.0f, remainTime);
  MirelTimerEvent::Play(this, TIMER_GUID, 0.0f, remainTime, MirelTimerEvent::UpdateEvent(write),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UIInstantDungeonResultPanel* panel = self.Get()) panel->OnRemainTimeFinished();
                        }));
}

// The countdown's end asks to leave once: the close callback, which would
// ask again, is dropped first.
void UIInstantDungeonResultPanel::OnRemainTimeFinished() {
  if (MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get()) {
    _OnCloseEvent = nullptr;
    manager->SendDungeonExitReq(nullptr);
  }
  Hide();
}

void UIInstantDungeonResultPanel::OnClickedOKButton() {
  WidgetsFace::Get().ExcuteRewardFinishedEvent();
  Hide();
}

void UIInstantDungeonResultPanel::StopTimers() {
  MirelTimerEvent::Stop(TIMER_GUID, false);
  MirelTimerEvent::Stop(_okUnlockTimerGuid, false);
  StopRoutine(_appearRoutine);
  StopRoutine(_challengeRoutine);
  _playingProgress = false;
}

void UIInstantDungeonResultPanel::Hide() {
  if (_hidden) return;
  if (MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  _hidden = true;
  _invenItemDataList.clear();
  HudFace::Get().SetLeftMessageStop(false);
  StopTimers();
  TooltipsFace::Get().HideAllTooltip();
  if (engine::Button* ok = _okButton.Get()) ok->SetInteractable(false);
  if (_OnCloseEvent) {
    std::function<void()> once = std::move(_OnCloseEvent);
    _OnCloseEvent = nullptr;
    once();
  }
  TooltipsFace::Get().ClearTooltipPosition();
  Close();
}

void UIInstantDungeonResultPanel::OnDisable() {
  StopTimers();
  EndPackageOpen();
  InputCameraFace::Get().SetBlockAllInput(false);
  WidgetsFace::Get().SetPlayingRewardWnd(false);
  if (_subscribed) {
    TargetRewardItem::Unsubscribe(this, &UIInstantDungeonResultPanel::UpdateRewardItemResult);
    _subscribed = false;
  }
}
