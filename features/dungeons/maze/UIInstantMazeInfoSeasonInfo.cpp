/*
 * Shows a season's status and runs a countdown of its remaining time. SetData resets everything,
 * stops the running countdown, and starts a new one only if the record has season data. The
 * countdown itself is run by MazeRemainTimeLabel under the key TIMER_HASH, and it ends when the
 * view is disabled. The reward button is wired once and runs whichever callback the last SetData
 * stored.
 */
#include "features/dungeons/maze/UIInstantMazeInfoSeasonInfo.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/MazeRemainTimeLabel.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {
constexpr const char* kNone = "-";
}  // namespace

UIInstantMazeInfoSeasonInfo* UIInstantMazeInfoSeasonInfo::Build(engine::Transform* parent, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "seasonInfo", {230, 90}, position);
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoSeasonInfo>();
  engine::Transform* top = root->transform();
  view->_titleLabel = UiParts::RichLabel(top, "titleLabel", {230, 24}, {0, 32}, 16);
  view->_seasonStatusLabel = UiParts::RichLabel(top, "seasonStatusLabel", {140, 24}, {-40, 6}, 14);
  view->_seasonRemainTimeLabel = UiParts::RichLabel(top, "seasonRemainTimeLabel", {140, 24}, {-40, -20}, 14);
  view->_seasonRewardButton = UiParts::Button(top, "seasonRewardButton", {70, 50}, {75, -8}, UITheme::kNavyPanel);
  UiParts::RichLabel(view->_seasonRewardButton->sceneObject()->transform(), "label", {70, 50}, {0, 0}, 14)
      ->SetText("?");
  root->SetActive(true);
  return view;
}

// The key is taken once per view; Play and Stop must be given the same one, or StopTimer would not
// reach the countdown that PlayTimer started.
UIInstantMazeInfoSeasonInfo::UIInstantMazeInfoSeasonInfo() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

void UIInstantMazeInfoSeasonInfo::Awake() { Init(); }

void UIInstantMazeInfoSeasonInfo::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_titleLabel.Get(), "unionRanking_ui_47");
  if (_seasonRemainTimeLabel) _seasonRemainTimeLabel->SetText(kNone);
  if (_seasonStatusLabel) _seasonStatusLabel->SetText(kNone);
  // This return comes after the texts are written, so a view without the button still gets its
  // title and placeholders.
  if (!_seasonRewardButton) return;
  engine::Ref<UIInstantMazeInfoSeasonInfo> self(this);
  EngineEventExtensions::AddListener(_seasonRewardButton->onClick, [self] {
    UIInstantMazeInfoSeasonInfo* view = self.Get();
    if (view && view->_rankRewardEvent) view->_rankRewardEvent();
  }, UISoundType::ButtonClick);
}

// Enabling the view again does not resume the countdown; it takes another SetData to start one.
void UIInstantMazeInfoSeasonInfo::OnDisable() { StopTimer(); }

void UIInstantMazeInfoSeasonInfo::SetData(const KVNF::InstanceDungeonInfo& record, Event reward) {
  Init();
  _rankRewardEvent = std::move(reward);
  _remainTime = 0;
  _seasonStatus = 0;
  _myRank = 0;
  _myGrade = 0;
  if (_seasonRemainTimeLabel) _seasonRemainTimeLabel->SetText(kNone);
  if (_seasonStatusLabel) _seasonStatusLabel->SetText(kNone);
  // Has to come before the return below: otherwise a record without season data would leave the
  // former season's countdown running on the label.
  StopTimer();
  if (!record.has_season_data()) return;
  const KVNF::InstanceDungeonSeasonInfo& season = record.season_data();
  _curSeason = season.season();
  _seasonStatus = season.status();
  // Written only in SetData, so RemainTime gives the duration as received, not what is left on the
  // running countdown.
  _remainTime = season.duration();
  _myRank = season.last_rank();
  _myGrade = season.last_grade_separator();
  // The status text depends on the stored _remainTime, not on the argument, so the member must be
  // set before this call.
  SetSeasonStatus(_seasonStatus, _remainTime);
  PlayTimer(static_cast<float>(_remainTime));
}

void UIInstantMazeInfoSeasonInfo::SetSeasonStatus(int status, std::int64_t /*remainTime*/) {
  if (!_seasonStatusLabel) return;
  // The first text needs both conditions. Status 2 with 500 left gives unionRanking_ui_12; status
  // 2 with 0 left, or status 1 with 500 left, gives unionRanking_ui_13.
  UiParts::Write(_seasonStatusLabel.Get(),
                 status == kStatusOpen && _remainTime > 0 ? "unionRanking_ui_12" : "unionRanking_ui_13");
}

void UIInstantMazeInfoSeasonInfo::PlayTimer(float targetTime) {
  MazeRemainTimeLabel::Play(this, TIMER_HASH, _seasonRemainTimeLabel.Get(), targetTime);
}

void UIInstantMazeInfoSeasonInfo::StopTimer() { MazeRemainTimeLabel::Stop(TIMER_HASH, _seasonRemainTimeLabel.Get()); }
