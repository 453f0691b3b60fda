/*
 * Builds and drives the ordeal tower box of the guild info panel: a season countdown, buttons to
 * travel, see the ranking and call a rally, and a lock overlay. Build lays out the parts, and
 * SetAllianceInfo is the refresh that redoes the box for the player's own or another guild. The
 * refresh starts from the disabled look and then turns on what the season status, the content lock
 * and the member's grade allow. Two timers, kept apart by their hashes, run the season text and
 * the rally cooldown. The cooldown's end time is static, so it outlasts a single box and a refresh
 * can resume it.
 */
#include "features/guilds/ui/UIGuildInfoDetailSubPanelAllianceInfoItem.h"

#include <algorithm>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/DateTime.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {}  // namespace

UIGuildInfoDetailSubPanelAllianceInfoItem* UIGuildInfoDetailSubPanelAllianceInfoItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "AllianceInfoItem", {560, 200});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  root->AddComponent<engine::Image>();
  auto* box = root->AddComponent<UIGuildInfoDetailSubPanelAllianceInfoItem>();
  engine::Transform* t = root->transform();
  box->titleText = UiParts::Label(t, "Title", {520, 36}, {0, 80});
  box->remainTimeText = UiParts::Label(t, "RemainTime", {520, 30}, {0, 45});
  box->enabledGroup = UiParts::Rect(t, "Enabled", {560, 60}, {0, 0});
  box->disabledGroup = UiParts::Rect(t, "Disabled", {560, 60}, {0, 0});
  UiParts::Label(box->disabledGroup->transform(), "Text", {520, 40});
  box->moveButton = UiParts::TextButton(t, "Move", {160, 50}, {-180, -60});
  box->rankingButton = UiParts::TextButton(t, "Ranking", {160, 50}, {0, -60});
  box->rallyButton = UiParts::TextButton(t, "Rally", {160, 50}, {180, -60});
  // The gauge is a child of the rally button with the same 160 by 50 size, so it covers that
  // button exactly.
  box->coolGauge =
      UiParts::Rect(box->rallyButton->sceneObject()->transform(), "Gauge", {160, 50})->AddComponent<engine::Image>();
  box->conditionNotice = UiParts::Rect(t, "Condition", {520, 30}, {0, 15});
  box->conditionText = UiParts::Label(box->conditionNotice->transform(), "Text", {520, 30});
  // Same 560 by 200 size as the box itself, so while shown the lock spans all the controls built
  // before it.
  box->contentLockButton = UiParts::TextButton(t, "Lock", {560, 200}, {});
  root->SetActive(true);
  return box;
}

// The result is added to and compared with COOLTIME and handed on as a timer length, so it has to
// stay in the same unit as those.
double UIGuildInfoDetailSubPanelAllianceInfoItem::NowUtc() {
  return MirelUtil::DateTimeToUnixTimestamp(DateTime::UtcNow(), DateTime::Kind::Utc);
}

// Runs from SetAllianceInfo and does its work on the first call. It has to come before any timer
// call there, since it creates the hashes that the timers are stopped and played by.
void UIGuildInfoDetailSubPanelAllianceInfoItem::InitOnce() {
  if (_isInit) return;
  _isInit = true;
  TIMER_HASH = MirelUtil::GetGuidHashString();
  COOL_HASH = MirelUtil::GetGuidHashString();
  COOLTIME = static_cast<float>(GameSystemValueData::GetValueByKeystring("ordeal_rally_cooltime"));
  GUILD_ATTENDANCE_COUNT = GameSystemValueData::GetValueByKeystring("ordeal_condition_guild_checkin");
  // The listeners hold a Ref and test it before use, because a callback may fire after the
  // component is gone.
  engine::Ref<UIGuildInfoDetailSubPanelAllianceInfoItem> self(this);
  EngineEventExtensions::ReplaceListener(moveButton.Get(), [self] {
    if (self) self->OnClickMoveToOrdeal();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(rankingButton.Get(), [self] {
    if (self) self->OnClickOpenRanking();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(rallyButton.Get(), [self] {
    if (self) self->OnClickPushAssemble();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(contentLockButton.Get(), [self] {
    if (self) self->OnClickContentLock();
  }, UISoundType::ButtonClick);
  UiParts::Show(contentLockButton.Get(), false);
  UiParts::SetText(titleText.Get(), StringsFace::Text("tower_ordeal"));
  UiParts::SetText(UiParts::CaptionOf(rallyButton.Get()), StringsFace::Text("ordeal_UI_rally_request"));
  if (coolGauge) {
    // Filled mode is what makes SetFillAmount show as a partial image, which the cooldown sweep
    // relies on.
    coolGauge->SetType(engine::Image::Type::Filled);
    coolGauge->SetFillAmount(0);
    UiParts::Show(coolGauge->sceneObject(), false);
  }
  UiParts::SetText(conditionText.Get(), CompositeFormat::Format(StringsFace::Text("guild_checkin_ordeal_condition"),
                                                                {GUILD_ATTENDANCE_COUNT}));
  ShowDisabled();
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::ShowDisabled() {
  UiParts::Show(enabledGroup.Get(), false);
  UiParts::Show(moveButton.Get(), false);
  UiParts::Show(rankingButton.Get(), false);
  UiParts::Show(disabledGroup.Get(), true);
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::ShowEnabled() {
  UiParts::Show(enabledGroup.Get(), true);
  UiParts::Show(moveButton.Get(), true);
  UiParts::Show(rankingButton.Get(), true);
  UiParts::Show(disabledGroup.Get(), false);
}

// The notice shows while the count is below the requirement: with 10 required, 9 shows it and 10
// hides it. The requirement is loaded in InitOnce, so SetAllianceInfo should have run first.
void UIGuildInfoDetailSubPanelAllianceInfoItem::SetAttendanceCountNotice(bool isMyGuild,
                                                                         std::int64_t guildAttendanceCount) {
  UiParts::Show(conditionNotice.Get(), isMyGuild && guildAttendanceCount < GUILD_ATTENDANCE_COUNT);
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::SetAllianceInfo(bool isMyGuild) {
  _isMyGuild = isMyGuild;
  InitOnce();
  timerHeaderStr.clear();
  // Ends the countdown of the previous guild before the text is reset; otherwise its next tick
  // would overwrite the dash.
  MirelTimerEvent::Stop(TIMER_HASH, false);
  UiParts::SetText(remainTimeText.Get(), "-");
  ShowDisabled();
  // Without a pushed status the season counts as not running, with no
  // time left.
  PvpFace::RankingStatus ranking;
  if (!PvpFace::Get().TryGetRankingStatus(kOrdealRankType, ranking)) ranking = {};
  const bool ongoing = ranking.status == kStatusOngoing;
  const double remaining = static_cast<double>(ranking.remainSeconds);
  const std::string header = StringsFace::Text(ongoing ? "unionRanking_ui_12" : "unionRanking_ui_13");
  if (isMyGuild) {
    StartCountdown(header, remaining);
    // The enabled look needs both the player's own guild and a running season. Another guild's box
    // keeps the disabled look but still counts down.
    if (ongoing) ShowEnabled();
    CheckContentLock();
  } else {
    UiParts::Show(rallyButton.Get(), false);
    UiParts::Show(contentLockButton.Get(), false);
    StartCountdown(header, remaining);
  }
  GameGuildManager* manager = GameGuildManager::Instance();
  const KVNF::JoinedGuildInfo* joined = manager ? manager->JoinedGuildInfo() : nullptr;
  const bool captain = joined && isMyGuild && joined->member_grade() == static_cast<int>(GuildGradeType::Captain);
  // This has the last word on the rally button in both branches: it shows for the captain of the
  // player's own guild, and a missing manager or joined guild record hides it.
  UiParts::Show(rallyButton.Get(), captain);
  // Picks up a cooldown begun earlier. An end time already past gives zero or less, which
  // StartCooldown turns into a ready button.
  if (captain) StartCooldown(_cooldownEndUtc - NowUtc());
}

// A header with a brace is used as a format with the time as its argument; any other gets the time
// appended after a space. With time T, "Left {0}" and "Left" both give "Left T".
std::string UIGuildInfoDetailSubPanelAllianceInfoItem::CountdownText(const std::string& header, double seconds) {
  const std::string time = CountdownText::Format(seconds, CountdownText::kRemainingHours);
  if (header.find('{') != std::string::npos) return CompositeFormat::Format(header, {time});
  return header + " " + time;
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::StartCountdown(const std::string& header, double seconds) {
  timerHeaderStr = header;
  // With no time left no timer starts, and the dash set by SetAllianceInfo stays.
  if (seconds == 0) return;
  engine::Ref<UIGuildInfoDetailSubPanelAllianceInfoItem> self(this);
  MirelTimerEvent::Play(this, TIMER_HASH, 0.0f, static_cast<float>(seconds),
                        MirelTimerEvent::UpdateEvent([self](float current, float target) {
                          // The timer counts up from 0 to the full length, so the difference is
                          // what remains: 30 of 90 seconds gone shows 60.
                          if (self)
                            UiParts::SetText(self->remainTimeText.Get(),
                                             CountdownText(self->timerHeaderStr, target - current));
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (self) UiParts::SetText(self->remainTimeText.Get(), "-");
                        }));
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::CheckContentLock() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  std::shared_ptr<GameContentsMapData> row = tutorials.FindFirstContentsMapData(kOrdealContentType);
  if (!_contentsMapFetched) {
    _contentsMapFetched = true;
    if (row) _contentsMapDesc = tutorials.GetOpeningConditionString(row.get());
  }
  // Despite its name, the flag is true while the content is still locked, and it shows the lock
  // button. A missing row counts as not locked.
  _isContentsMapOpen = row && !tutorials.IsOpenContentsMapData(row.get());
  UiParts::Show(contentLockButton.Get(), _isContentsMapOpen);
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::OnClickMoveToOrdeal() {
  WorldMapFace& map = WorldMapFace::Get();
  if (map.IsEnableFloor(kOrdealTower, 1, kFieldArea)) {
    map.OnMoveReqWayPoint(kOrdealTower, 1, kFieldArea, 0);
  } else {
    HudFace::Get().OpenTopMessageByKey("comn_waypoint_down");
  }
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::OnClickOpenRanking() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  std::shared_ptr<GameContentsMapData> row = tutorials.FindFirstContentsMapData(kDimensionContentType);
  // The ranking has its own opening condition, looked up by a different content type than the
  // box's lock. Without a row the panel opens.
  if (row && !tutorials.IsOpenContentsMapData(row.get())) {
    HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), 3.0f, 100);
    return;
  }
  UIContentsTopbar::PushContentsOfType("UIRankingPanel", {std::any(1), std::any(kOrdealRankingKey)});
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::OnClickContentLock() {
  if (!_contentsMapDesc.empty()) HudFace::Get().OpenTopMessage(_contentsMapDesc, 3.0f, 100);
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::OnClickPushAssemble() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // Disabled before sending so that a second click cannot send another request while the answer is
  // pending. A failed result enables it again, and a successful one leaves that to the cooldown.
  UiParts::SetInteractable(rallyButton.Get(), false);
  engine::Ref<UIGuildInfoDetailSubPanelAllianceInfoItem> self(this);
  manager->SendGuildRequestPushAssembleOrdealTower([self](GuildActionType, int result) {
    if (!self) return;
    if (result != 0) {
      UiParts::SetInteractable(self->rallyButton.Get(), true);
      return;
    }
    const double now = NowUtc();
    // A cooldown still running keeps its end. With COOLTIME 60 and now 1000, an end of 990 becomes
    // 1060 and runs 60, while an end of 1030 stays and runs 30.
    if (now >= _cooldownEndUtc) _cooldownEndUtc = now + self->COOLTIME;
    self->StartCooldown(_cooldownEndUtc - now);
  });
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::StartCooldown(double remain) {
  UiParts::SetInteractable(rallyButton.Get(), false);
  if (coolGauge) {
    UiParts::Show(coolGauge->sceneObject(), true);
    coolGauge->SetFillAmount(1);
  }
  // Nothing left to wait for: EndCooldown undoes the disabling and the gauge shown just above.
  if (remain <= 0) {
    EndCooldown();
    return;
  }
  // Stops a run already under this hash, so that two runs do not both write the gauge.
  MirelTimerEvent::Stop(COOL_HASH, false);
  engine::Ref<UIGuildInfoDetailSubPanelAllianceInfoItem> self(this);
  const float total = static_cast<float>(remain);
  MirelTimerEvent::Play(
      this, COOL_HASH, 0.0f, total,
      MirelTimerEvent::UpdateEvent([self, total](float current, float) {
        if (self && self->coolGauge)
          self->coolGauge->SetFillAmount(total > 0 ? 1 - std::min(current / total, 1.0f) : 1.0f);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) self->EndCooldown();
      }));
}

void UIGuildInfoDetailSubPanelAllianceInfoItem::EndCooldown() {
  if (coolGauge) {
    coolGauge->SetFillAmount(0);
    UiParts::Show(coolGauge->sceneObject(), false);
  }
  UiParts::SetInteractable(rallyButton.Get(), true);
}

// Stopping the timer here does not end the cooldown, because the end time is kept; the next
// SetAllianceInfo restarts the gauge for a captain with what is left.
void UIGuildInfoDetailSubPanelAllianceInfoItem::OnDisable() { MirelTimerEvent::Stop(COOL_HASH, false); }
