/*
 * Builds and drives the panel that ends a maze room. SetWin and SetLose are the entry points: they
 * run Init, keep a copy of the result message, fill the labels, switch between the two pages and
 * start the exit countdown. The challenge, reward and clear time setters read that stored copy, so
 * it has to be in place before they run. The countdown's end and the exit button share
 * OnClickExit, which sends the exit request and closes the panel. Retry instead pushes the
 * information screen with arguments that depend on whether the run was won.
 */
#include "features/dungeons/maze/UIInstantMazeResult.h"

#include <any>
#include <cmath>

#include "data/rows/GameInstantTableData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonRewardInfo.h"
#include "net/connector/records/control_content.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {


}  // namespace

// The root is switched off while the component is added and its references are filled, so that
// Awake does not run Init on labels and buttons that are still unset. The root's earlier active
// state is put back at the end, so a template that came in inactive stays inactive.
void UIInstantMazeResult::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIInstantMazeResult>();
  engine::Transform* top =
      UiParts::Panel(root.transform(), "background", {1280, 720}, {0, 0}, UITheme::kNavyPanel)->transform();
  panel->_winPage = UiParts::Rect(top, "winPage", {900, 520}, {0, 30});
  panel->_losePage = UiParts::Rect(top, "losePage", {900, 520}, {0, 30});
  panel->_titleLabel = UiParts::RichLabel(panel->_winPage->transform(), "titleLabel", {800, 60}, {0, 220}, 36);
  panel->_loseTitleLabel = UiParts::RichLabel(panel->_losePage->transform(), "loseTitleLabel", {800, 60}, {0, 220}, 36);
  // Both pages get their own rank and grade label, pushed in the same order, so index i in the two
  // lists belongs to the same page. SetRankInfo can then fill both without knowing which page will
  // show.
  engine::SceneObject* pages[kRankLabelCount] = {panel->_winPage.Get(), panel->_losePage.Get()};
  for (engine::SceneObject* page : pages) {
    panel->_rankLabels.push_back(UiParts::RichLabel(page->transform(), "rankLabel", {400, 40}, {-150, 150}, 24));
    panel->_gradeLabels.push_back(UiParts::RichLabel(page->transform(), "gradeLabel", {400, 40}, {-150, 110}, 24));
  }
  // The gain mark hangs under the shared background and not under a page, so a win and a lose use
  // the same one.
  panel->_rankGainMark = UiParts::Rect(top, "rankGainMark", {120, 40}, {150, 180});
  panel->_rankGainLabel = UiParts::RichLabel(panel->_rankGainMark->transform(), "rankGainLabel", {120, 40}, {0, 0}, 24);
  panel->_uiviewDungeonChallengeInfo = UIInstantMazeInfoDungeonChallengeInfo::Build(panel->_winPage->transform(), {-220, -20});
  panel->_uiviewDungeonRewardInfo = UIInstantMazeInfoDungeonRewardInfo::Build(panel->_winPage->transform(), {230, -20});
  panel->_clearTime = UiParts::Rect(panel->_winPage->transform(), "clearTime", {500, 40}, {0, -170});
  panel->_clearTimeTitle =
      UiParts::RichLabel(panel->_clearTime->transform(), "clearTimeTitle", {240, 40}, {-130, 0}, 24);
  panel->_clearTimeLabel =
      UiParts::RichLabel(panel->_clearTime->transform(), "clearTimeLabel", {240, 40}, {130, 0}, 24);
  panel->_remainTimeLabel = UiParts::RichLabel(top, "remainTimeLabel", {800, 40}, {0, -250}, 24);
  panel->_buttonExit = UiParts::Button(top, "buttonExit", {220, 60}, {-140, -310}, UITheme::kNavyPanel);
  panel->_buttonExitLabel = UiParts::RichLabel(panel->_buttonExit->transform(), "label", {220, 60}, {0, 0}, 24);
  panel->_buttonRetry = UiParts::Button(top, "buttonRetry", {220, 60}, {140, -310}, UITheme::kNavyPanel);
  panel->_buttonRetryLabel = UiParts::RichLabel(panel->_buttonRetry->transform(), "label", {220, 60}, {0, 0}, 24);
  root.SetActive(wasActive);
}

// The key is made once per panel, so the countdown that Play starts is the one that Stop later
// ends.
UIInstantMazeResult::UIInstantMazeResult() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

void UIInstantMazeResult::Awake() { Init(); }

void UIInstantMazeResult::Init() {
  // Awake, SetWin and SetLose all come through here, whichever is first. Without the flag a second
  // pass would add the listeners again, and one click would run its handler twice.
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_titleLabel.Get(), "itGetUI_dropText_instantClear");
  UiParts::Write(_loseTitleLabel.Get(), "pvpHUD_lose");
  UiParts::Write(_buttonExitLabel.Get(), "instant_dungeon_btn_out");
  UiParts::Write(_clearTimeTitle.Get(), "unionRanking_clear_time");
  // The listeners capture a Ref and look the panel up at click time, so a click that arrives when
  // the panel is gone does nothing.
  engine::Ref<UIInstantMazeResult> self(this);
  if (_buttonExit) {
    EngineEventExtensions::AddListener(_buttonExit->onClick, [self] {
      if (UIInstantMazeResult* panel = self.Get()) panel->OnClickExit();
    }, UISoundType::ButtonClick);
  }
  if (_buttonRetry) {
    EngineEventExtensions::AddListener(_buttonRetry->onClick, [self] {
      if (UIInstantMazeResult* panel = self.Get()) panel->OnClickRetry();
    }, UISoundType::ButtonClick);
  }
}

// A countdown left running on a disabled panel would still reach its finish event and send the
// player out of the dungeon.
void UIInstantMazeResult::OnDisable() { StopExitRemainTimer(); }

// Fills no challenges, rewards or clear time, as those widgets sit on the win page. Retry is
// enabled again here because an earlier SetWin may have disabled it.
void UIInstantMazeResult::SetLose(const KVNF::PCControlInstanceDungeon_Result& result_info) {
  Init();
  _isWin = false;
  _result_info = std::make_shared<KVNF::PCControlInstanceDungeon_Result>(result_info);
  UiParts::Write(_loseTitleLabel.Get(), "pvpHUD_lose");
  UiParts::Write(_buttonRetryLabel.Get(), "infiniteUI_retry");
  SetRankInfo(result_info.has_pc_rank_info() ? &result_info.pc_rank_info() : nullptr);
  if (_buttonRetry) _buttonRetry->SetInteractable(true);
  _losePage->SetActive(true);
  _winPage->SetActive(false);
  // The duration is scaled by a thousandth for the timer: 30000 becomes 30.0.
  PlayExitRemainTimer(static_cast<float>(result_info.exit_duration()) * 0.001f);
  PlatformFace::PlayIfPresent("event:/se2d/ui/ui_youdied");
}

// The message is copied before the setters below, which take no argument and read _result_info.
void UIInstantMazeResult::SetWin(const KVNF::PCControlInstanceDungeon_Result& result_info) {
  Init();
  _isWin = true;
  _result_info = std::make_shared<KVNF::PCControlInstanceDungeon_Result>(result_info);
  UiParts::Write(_buttonRetryLabel.Get(), "infiniteUI_nextfloor");
  SetRankInfo(result_info.has_pc_rank_info() ? &result_info.pc_rank_info() : nullptr);
  SetChallengeInfo();
  SetRewardInfo();
  SetClearTime();
  // On a win the button leads to the next floor, so it is disabled when the result opens none (id
  // 0).
  if (_buttonRetry) _buttonRetry->SetInteractable(result_info.open_next_dungeon_id() != 0);
  _winPage->SetActive(true);
  _losePage->SetActive(false);
  PlayExitRemainTimer(static_cast<float>(result_info.exit_duration()) * 0.001f);
  EngineEventExtensions::Play(UISoundType::ItemReward);
}

// A null rankInfo leaves "-" for the rank, an empty grade and no gain mark. The mark is hidden
// first so that a gain from an earlier result does not stay on screen.
void UIInstantMazeResult::SetRankInfo(const KVNF::PCControlInstanceDungeon_PCRnakInfo* rankInfo) {
  _rankGainMark->SetActive(false);
  // A rank is a place (1 is the best), so places gained are the previous
  // place minus the new one; taking the new minus the previous would mark
  // a fall from 10th to 12th as "+2". A player without a previous place
  // (0) gained none.
  if (rankInfo) {
    // From 12th to 10th gives 12 - 10 = 2 and shows "+2"; from 10th to 12th gives -2 and the mark
    // stays hidden.
    const int gain = rankInfo->prev_rank() - rankInfo->cur_rank();
    if (gain > 0 && rankInfo->prev_rank() > 0) {
      _rankGainMark->SetActive(true);
      std::string text = "+";
      text += std::to_string(gain);
      _rankGainLabel->SetText(text);
    }
  }
  // The placeholders are written before the null check, so old text is replaced in either case.
  // The loop ends with the shorter list, which keeps both indexes in range.
  for (std::size_t i = 0; i < _rankLabels.size() && i < _gradeLabels.size(); ++i) {
    _rankLabels[i]->SetText("-");
    _gradeLabels[i]->SetText("");
    if (!rankInfo) continue;
    _rankLabels[i]->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_11"), {rankInfo->cur_rank()}));
    _gradeLabels[i]->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_43"), {rankInfo->cur_grade_value()}));
  }
}

// Without a stored result the view is handed null, whereas SetRewardInfo leaves its view untouched
// in that case.
void UIInstantMazeResult::SetChallengeInfo() {
  UIInstantMazeInfoDungeonChallengeInfo* view = _uiviewDungeonChallengeInfo.Get();
  if (view) view->SetData(_result_info ? &_result_info->clear_challenge() : nullptr);
}

void UIInstantMazeResult::SetRewardInfo() {
  UIInstantMazeInfoDungeonRewardInfo* view = _uiviewDungeonRewardInfo.Get();
  if (view && _result_info) view->SetData(_result_info->clear_challenge_reward());
}

void UIInstantMazeResult::SetClearTime() {
  const std::int64_t seconds = _result_info ? _result_info->clear_time() : 0;
  // The title and the value are children of _clearTime, so a time of 0 hides the whole row.
  _clearTime->SetActive(seconds > 0);
  if (seconds > 0) _clearTimeLabel->SetText(CountdownText::Format(seconds, CountdownText::kHours));
}

// A duration of zero or less means no automatic exit: the label is hidden and a countdown already
// running is stopped, without leaving the dungeon.
void UIInstantMazeResult::PlayExitRemainTimer(float remain_time) {
  _remainTimeLabel->sceneObject()->SetActive(remain_time > 0.0f);
  if (remain_time <= 0.0f) {
    StopExitRemainTimer();
    return;
  }
  // The format is looked up on the first countdown and kept, so the update callback does not ask
  // the string table each time.
  if (remainTimeFormatStr.empty()) remainTimeFormatStr = StringsFace::Text("instant_dungeon_outmsg");
  engine::Ref<UIInstantMazeResult> self(this);
  MirelTimerEvent::Play(
      this, TIMER_HASH, 0.0f, remain_time,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        UIInstantMazeResult* panel = self.Get();
        if (!panel) return;
        // Rounds to the nearest second: with a target of 30, a current value of 0.4 leaves 29.6
        // and shows 30, while 29.6 leaves 0.4 and shows 0.
        const auto left = static_cast<std::int64_t>(std::round(target - current));
        panel->_remainTimeLabel->SetText(UiParts::Format(panel->remainTimeFormatStr, {left}));
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (UIInstantMazeResult* panel = self.Get()) panel->OnClickExit();
      }));
}

void UIInstantMazeResult::StopExitRemainTimer() { MirelTimerEvent::Stop(TIMER_HASH, false); }

// The timer is stopped first so that its finish event cannot send a second exit request after a
// click. The panel closes even when there is no dungeon manager to send through.
void UIInstantMazeResult::OnClickExit() {
  StopExitRemainTimer();
  if (MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get()) manager->SendDungeonExitReq(nullptr);
  Hide();
}

// The floor's slot tells the information screen what to do with it. For group 3 and floor 305, a
// lose gives {3, 305, 0} and a win gives {3, 0, 305}.
std::vector<int> UIInstantMazeResult::RetryArguments(int dungeonGroup, int dungeonId, bool isWin) {
  return isWin ? std::vector<int>{dungeonGroup, 0, dungeonId} : std::vector<int>{dungeonGroup, dungeonId, 0};
}

// The floor comes from the current run and its group from the floor's table row. Without a row the
// click does nothing. The countdown is not stopped here; it ends when the panel is disabled.
void UIInstantMazeResult::OnClickRetry() {
  const auto* run = Data::InstantMaze::Main::DungeonInfo();
  const int dungeonId = run ? run->CurDungeonID : 0;
  const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(dungeonId);
  if (!row) return;
  std::vector<std::any> arguments;
  // The values are stored as int, so whoever reads them must cast back to exactly int.
  for (int value : RetryArguments(row->dungeonGroup, dungeonId, _isWin)) arguments.emplace_back(value);
  UIContentsTopbar::PushContentsOfType(kInfoScreenType, arguments);
}

void UIInstantMazeResult::Hide() { Close(); }
