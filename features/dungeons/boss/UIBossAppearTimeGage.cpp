/*
 * Runs the boss gauge from the status, times and ratios its host hands in. Show picks the look,
 * title and description lines for a status; SetTimer starts a timer whose ticks refresh the
 * countdown and, while the boss is awaited, the fill. When that timer finishes, the gauge requests
 * fresh data for the floors stored by SetReReqInfo, so these must be set before the timer ends.
 * The help panel has its own timer and closes itself. The last tick's hours, minutes and seconds
 * are kept for the message button.
 */
#include "features/dungeons/boss/UIBossAppearTimeGage.h"


#include <cmath>

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/CombatFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIBossAppearTimeMessage.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// How long the help panel stays open when the player does not close it.
constexpr float kHelpSeconds = 3.2f;
constexpr const char* kMessageId = "ORDEAL_TIMER";
// The monster grade whose slot frame is the boss's mark.
constexpr int kBossGrade = 3;

// Changes only the alpha and keeps the tint, so a greyed icon stays grey.
void SetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

}  // namespace

UIBossAppearTimeGage& UIBossAppearTimeGage::On(engine::SceneObject& host) {
  // A second call for the same host returns the existing gauge, so the parts are not built twice.
  if (UIBossAppearTimeGage* gauge = host.GetComponent<UIBossAppearTimeGage>()) return *gauge;
  auto* gauge = host.AddComponent<UIBossAppearTimeGage>();
  gauge->Build();
  return *gauge;
}

// The boss timer and the help timer have separate keys, so either can be stopped or restarted
// without touching the other.
UIBossAppearTimeGage::UIBossAppearTimeGage()
    : _bossAppearTimerHash(MirelUtil::GetGuidHashString()), _helpMsgTimerHash(MirelUtil::GetGuidHashString()) {}

void UIBossAppearTimeGage::Build() {
  engine::Transform* top = transform();
  _bossIcon = UiParts::Panel(top, "_bossIcon", {36, 36}, {-130, 0}, UITheme::kNavyPanel);
  _bossDeathIcon = UiParts::Panel(top, "_bossDeathIcon", {36, 36}, {-130, 0}, UITheme::kNavyPanel);
  _bossDeathIcon->SetColor(engine::Color(0.4f, 0.4f, 0.4f, 1.0f));
  _bossGauge = UiParts::Panel(top, "_bossGauge", {200, 14}, {10, -10}, UITheme::kNavyPanel);
  _bossGauge->SetType(engine::Image::Type::Filled);
  _bossGauge->SetFillAmount(0.0f);
  _titleText = UiParts::RichLabel(top, "_titleText", {160, 24}, {-20, 10}, 18);
  _timerText = UiParts::RichLabel(top, "_timerText", {90, 24}, {90, 10}, 18);
  _inactiveObj = UiParts::Panel(top, "_inactiveObj", {300, 40}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  _inactiveObj->SetActive(false);
  _buttonMessage = UiParts::Button(top, "_buttonMessage", {200, 40}, {10, 0}, UITheme::kNavyPanel);
  _helpMessageBtn = UiParts::Button(top, "_helpMessageBtn", {30, 30}, {135, 0}, UITheme::kNavyPanel);
  engine::SceneObject* help =
      UiParts::Panel(top, "_helpMessage", {320, 120}, {0, -90}, UITheme::kNavyPanel)->sceneObject();
  _helpMessgaeCloseBtn =
      UiParts::Button(help->transform(), "_helpMessgaeCloseBtn", {30, 30}, {140, 45}, UITheme::kNavyPanel);
  _helpMessageText = UiParts::RichLabel(help->transform(), "_helpMessageText", {300, 30}, {0, 30}, 16);
  _messagePosition = UiParts::Rect(top, "_messagePosition", {300, 40}, {0, 40})->transform();
  // Comes last because it wires the buttons and labels made above and skips the ones that are
  // still null.
  InitControl();
}

void UIBossAppearTimeGage::InitControl() {
  // Both Build and Show call this. A second pass would attach each click handler twice and put the
  // first help line into the pool again.
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_titleText.Get(), "tower_bossStart");
  if (_timerText) _timerText->SetText("");
  engine::Ref<UIBossAppearTimeGage> self(this);
  if (_helpMessageBtn) EngineEventExtensions::AddListener(_helpMessageBtn->onClick, [self] {
    if (UIBossAppearTimeGage* gauge = self.Get()) gauge->OnClickHelpMessage();
  }, UISoundType::ButtonClick);
  UiParts::Write(_helpMessageText.Get(), "tower_bossWaitMsg");
  if (_helpMessageText) UiParts::Show(_helpMessageText->transform()->parent()->sceneObject(), false);
  if (_helpMessgaeCloseBtn) EngineEventExtensions::AddListener(_helpMessgaeCloseBtn->onClick, [self] {
    if (UIBossAppearTimeGage* gauge = self.Get()) gauge->OnClickHelpMessageCloseBtn();
  }, UISoundType::PopupClose);
  _activatedMessageList.clear();
  if (_helpMessageText) {
    // The first line starts hidden as a free line of the pool; TakeLine shows it when it is used.
    // Its parent, the whole help panel, is hidden separately above.
    UiParts::Show(_helpMessageText, false);
    _messagePool.push_back(_helpMessageText);
  }
  if (_buttonMessage) EngineEventExtensions::AddListener(_buttonMessage->onClick, [self] {
    if (UIBossAppearTimeGage* gauge = self.Get()) gauge->OnClickMessage();
  }, UISoundType::ButtonClick);
}

void UIBossAppearTimeGage::OnDestroy() {
  MirelTimerEvent::Stop(_bossAppearTimerHash, false);
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
}

void UIBossAppearTimeGage::Show(int status, int /*ttowerKey*/) {
  InitControl();
  sceneObject()->SetActive(true);
  _curStatus = status;
  // Status 0 alone gives the waiting look; open, cool time and dead share the health look. Status
  // and type are both set before the calls below, which read them.
  _curGaugeType = status == kStatusAppear ? BossGaugeType::Boss_Appear_Gauge : BossGaugeType::Boss_Hp_Gauge;
  SetState(status);
  SetTitle();
  SetDesc();
}

void UIBossAppearTimeGage::SetState(int status) {
  SetBossIcons();
  SetAlpha(_bossGauge.Get(), 1.0f);
  SetAlpha(_bossIcon.Get(), 1.0f);
  UiParts::Show(_bossDeathIcon, status == kStatusDead);
  // Show passes through here on each status change, so both overlays are switched off again as
  // well as on.
  UiParts::Show(_inactiveObj, status == kStatusCoolTime);
}

// The boss mark and its greyed death copy take the boss grade's icon once the
// play scene's icon tables are in; until then they keep their plain frame.
void UIBossAppearTimeGage::SetBossIcons() {
  engine::Sprite* boss = MirelIconCache::GetMonsterGradeSprite(kBossGrade);
  if (!boss) return;
  for (engine::Image* icon : {_bossIcon.Get(), _bossDeathIcon.Get()}) {
    if (icon) icon->SetSprite(boss);
  }
}

void UIBossAppearTimeGage::SetTitle() {
  if (_curGaugeType == BossGaugeType::Boss_Appear_Gauge) {
    UiParts::Write(_titleText.Get(), "tower_bossStart");
  } else {
    UiParts::Write(_titleText.Get(), _curStatus == kStatusCoolTime ? "ordeal_bosCoolTime" : "map_ordeal_bosstime");
  }
}

// Moves a line from the free pool to the active list and shows it, so a line sits in one list at a
// time. Returns null when the pool is empty and the first line, which serves as the model, is
// gone.
engine::RichTextLabel* UIBossAppearTimeGage::TakeLine() {
  if (_messagePool.empty()) {
    engine::RichTextLabel* model = _helpMessageText.Get();
    if (!model) return nullptr;
    // The pool grows two lines at a time, each a copy of the first line.
    for (int i = 0; i < 2; ++i) {
      engine::RichTextLabel* line =
          UiParts::RichLabel(model->transform()->parent(), "_helpMessageLine", {300, 30},
                             {0, -30.0f * static_cast<float>(_activatedMessageList.size() + i)}, model->fontSize());
      // New lines stay hidden until they are taken, so a spare one does not show in the panel.
      line->sceneObject()->SetActive(false);
      _messagePool.push_back(line);
    }
  }
  engine::Ref<engine::RichTextLabel> line = _messagePool.back();
  _messagePool.pop_back();
  _activatedMessageList.push_back(line);
  UiParts::Show(line, true);
  return line.Get();
}

void UIBossAppearTimeGage::SetDesc() {
  // The old lines go back before new ones are taken, so repeated status changes reuse them instead
  // of growing the pool.
  for (const engine::Ref<engine::RichTextLabel>& line : _activatedMessageList) {
    UiParts::Show(line, false);
    _messagePool.push_back(line);
  }
  _activatedMessageList.clear();
  if (_curGaugeType == BossGaugeType::Boss_Appear_Gauge) {
    UiParts::Write(TakeLine(), "tower_bossWaitMsg");
    return;
  }
  // Starting from the single pooled line, the first notice takes it, the second makes the pool
  // grow by two, and the third uses up the last.
  for (const char* key : {"ordeal_noti01", "ordeal_noti02", "ordeal_noti03"}) UiParts::Write(TakeLine(), key);
}

std::vector<std::string> UIBossAppearTimeGage::DescLines() const {
  std::vector<std::string> lines;
  // Lists the texts in the order the lines were taken and skips labels that no longer exist.
  for (const engine::Ref<engine::RichTextLabel>& line : _activatedMessageList) {
    if (line) lines.push_back(line->text());
  }
  return lines;
}

// Both values are in seconds: cur is the time already passed and max the whole span. With cur = 30
// and max = 120 the timer text starts from 90 seconds left.
void UIBossAppearTimeGage::SetTimer(int cur, int max) {
  UiParts::Show(_timerText, true);
  _curStartTime = cur;
  _maxTime = max;
  engine::Ref<UIBossAppearTimeGage> self(this);
  MirelTimerEvent::Play(
      this, _bossAppearTimerHash, static_cast<float>(cur), static_cast<float>(max),
      MirelTimerEvent::UpdateEvent([self](float c, float t) {
        if (UIBossAppearTimeGage* gauge = self.Get()) gauge->UpdateTimer(c, t);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (UIBossAppearTimeGage* gauge = self.Get()) gauge->FinishTimer();
      }));
}

void UIBossAppearTimeGage::SetGauge(int cur, int max) {
  // A maximum of 0 gives an empty gauge instead of a division by zero. The casts keep the
  // fraction: 50 of 200 gives 0.25, where integer division would give 0.
  SetGauge(max == 0 ? 0.0f : static_cast<float>(static_cast<double>(cur) / static_cast<double>(max)));
}

void UIBossAppearTimeGage::SetGauge(float ratio) {
  if (_bossGauge) _bossGauge->SetFillAmount(ratio);
}

// Only stores the range; the request goes out from FinishTimer.
void UIBossAppearTimeGage::SetReReqInfo(int tower_key, int req_begin_floor, int req_end_floor) {
  _tower_key = tower_key;
  _req_begin_floor = req_begin_floor;
  _req_end_floor = req_end_floor;
}

void UIBossAppearTimeGage::Hide() {
  MirelTimerEvent::Stop(_bossAppearTimerHash, false);
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
  sceneObject()->SetActive(false);
  // A begin floor of 0 makes AskGaugesAgain send nothing, so after a Hide the range must be set
  // again before a timer can trigger a request.
  _req_begin_floor = 0;
  _req_end_floor = 0;
}

std::string UIBossAppearTimeGage::TimerText(int seconds) {
  return CountdownText::Format(seconds, CountdownText::kMinutesOrHours);
}

void UIBossAppearTimeGage::UpdateTimer(float cur, float tot) {
  const CountdownText::Span left = CountdownText::Split(tot - cur);
  const int remain = static_cast<int>(left.total);
  _day = static_cast<int>(left.days);
  // Takes the total hours, not the hours within the day: with 93600 seconds left, _day is 1 and
  // _hour is 26.
  _hour = static_cast<int>(left.totalHours);
  _minute = static_cast<int>(left.minutes);
  _second = static_cast<int>(left.seconds);
  if (_timerText) _timerText->SetText(TimerText(remain));
  // Only the waiting look fills with time, so 30 of 120 seconds gives 0.25. In the health look the
  // fill belongs to SetGauge's callers and a tick must not overwrite it. The zero check guards the
  // division.
  if (_curGaugeType == BossGaugeType::Boss_Appear_Gauge && tot != 0.0f) SetGauge(cur / tot);
}

void UIBossAppearTimeGage::FinishTimer() {
  // Zeroed so that a message opened after the end shows no leftover time from the last tick.
  _day = _hour = _minute = _second = 0;
  AskGaugesAgain(_tower_key, _req_begin_floor, _req_end_floor);
}

void UIBossAppearTimeGage::AskGaugesAgain(int towerKey, int beginFloor, int endFloor) {
  if (beginFloor <= 0) return;
  WorldMapFace::Get().SendTTowerBossGaugeReq(towerKey, beginFloor, endFloor);
}

bool UIBossAppearTimeGage::IsHelpMessageShown() const {
  if (!_helpMessageText) return false;
  // Tests the panel rather than the text line, because SetDesc shows and hides lines even while
  // the panel is closed.
  const engine::Transform* group = _helpMessageText->transform()->parent();
  return group && group->sceneObject()->activeSelf();
}

void UIBossAppearTimeGage::OnClickHelpMessage() {
  CombatFace::Get().HideRewardBoxHelpMsg();
  if (!_helpMessageText) return;
  UiParts::Show(_helpMessageText->transform()->parent()->sceneObject(), true);
  // Stopping first restarts the full 3.2 seconds when the button is pressed while the panel is
  // already open.
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
  engine::Ref<UIBossAppearTimeGage> self(this);
  MirelTimerEvent::Play(this, _helpMsgTimerHash, 0.0f, kHelpSeconds, nullptr, MirelTimerEvent::FinishEvent([self] {
                          if (UIBossAppearTimeGage* gauge = self.Get()) gauge->OnClickHelpMessageCloseBtn();
                        }));
}

void UIBossAppearTimeGage::OnClickHelpMessageCloseBtn() {
  if (_helpMessageText) UiParts::Show(_helpMessageText->transform()->parent()->sceneObject(), false);
  // A close by hand must also end the timer, or it could shut a panel that was reopened in the
  // meantime.
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
}

std::string UIBossAppearTimeGage::RemainTimeMessage() {
  // The two prefixes are looked up on first use and then kept; if either is still empty, both are
  // fetched again.
  if (STR_PREFIX_MESSAGE_REMAINTIME_TO_END.empty() || STR_PREFIX_MESSAGE_REMAINTIME_TO_START.empty()) {
    STR_PREFIX_MESSAGE_REMAINTIME_TO_END = StringsFace::Text("ordeal_UI_tower_open_close");
    STR_PREFIX_MESSAGE_REMAINTIME_TO_START = StringsFace::Text("ordeal_UI_tower_close_open");
  }
  // The hours count the days' hours too.
  const int remain = _hour * 3600 + _minute * 60 + _second;
  // _day is left out of the sum on purpose: 26 hours already make 93600 seconds, and adding the
  // day would count 24 of them twice.
  const std::string time = CountdownText::Format(remain, CountdownText::UnitStyle{.seconds = true});
  const std::string& prefix =
      _curStatus == kStatusOpen ? STR_PREFIX_MESSAGE_REMAINTIME_TO_END : STR_PREFIX_MESSAGE_REMAINTIME_TO_START;
  return prefix + " " + time;
}

void UIBossAppearTimeGage::OnClickMessage() {
  // Uses the time of the last tick, so before the first tick, or after the timer has finished, it
  // reports zero seconds left.
  const std::string message = RemainTimeMessage();
  if (UI::Message::UIBossAppearTimeMessage* view =
          UI::Message::UIBossAppearTimeMessage::OpenAndGet(_messagePosition.Get(), kMessageId)) {
    view->Set(message, 3.0f);
  }
}
