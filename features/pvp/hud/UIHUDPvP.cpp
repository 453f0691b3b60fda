/*
 * Drives the arena HUD from one PvpState. Party matching events set that state in MirelPvpManager,
 * and the subscription made in Awake brings it to RefreshPvpState, which opens or closes the child
 * panels and switches music, countdown and buttons. Set finds the stadium's type and requests the
 * season and ticket times; TakeTicket stores them with their arrival time, and Update works out
 * what is left. Those results pass through _rankState, whose callback forwards a copy to the match
 * panel. Until Set has found a type, the exit and retry buttons send nothing.
 */
#include "features/pvp/hud/UIHUDPvP.h"

#include <string>
#include <string_view>

#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameStadiumData.h"
#include "data/rows/RowText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/pvp/hud/UIHUDPvPCharacterInformation.h"
#include "features/pvp/hud/UIHUDPvPMatch.h"
#include "features/pvp/hud/UIHUDPvPResult.h"
#include "features/pvp/hud/UIHUDPvPStart.h"
#include "features/pvp/hud/UIPvPBattleTimeLimit.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "services/CombatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerType.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"

namespace UI::HUD::Pvp {

using UI::PVP::ControlType;
using UI::PVP::MatchType;
using UI::PVP::PvpState;

namespace {

constexpr float kSlideSeconds = 0.17f;
// ContentsButtonType::Inventory of the HUD menu's top buttons.
constexpr int kInventoryTopButton = 0;

// MatchedSuccess belongs neither here nor to IsInStadiumState: the match panel is closed by then,
// while the HUD menu is still out.
bool IsQueueState(PvpState s) {
  return s == PvpState::None || s == PvpState::MatchingFriendly || s == PvpState::MatchingRank ||
         s == PvpState::MatchedCancel;
}

bool IsInStadiumState(PvpState s) {
  return s == PvpState::PvpEnterWait || s == PvpState::PvpStartWait || s == PvpState::PvpStart ||
         s == PvpState::PvpFinish;
}

// Gives 0 when the type row is missing; Awake keeps the result as the key that ticket updates are
// compared with.
int RaidTicketKey() {
  const GamePvpTypeData::ConstPtr raid = GamePvpTypeData::Get(NullableString("pvp_raid"));
  return raid ? raid->openItem : 0;
}

// A missing record or one without a result counts as not given up.
bool IsGivenUp(const KVNF::PCControlPvp* record) {
  return record && record->has_result() && record->result().is_give_up() == 1;
}

}  // namespace

void UIHUDPvP::BuildTemplate(engine::SceneObject& root) {
  // The root is inactive while the view is added and its references are filled, and gets its
  // earlier active state back at the end, so it is not live half wired.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1920, 1080});
  auto* view = root.AddComponent<UIHUDPvP>();
  engine::RichTextLabel* caption = nullptr;
  view->_exitButton =
      UiParts::CaptionButton(root.transform(), "_exitButton", {180, 60}, {820, 440}, UITheme::kWineButton,
                             "_exitButtonLabel", UITheme::kFontBody, &caption);
  // The same caption variable serves both buttons, so it has to be stored before the next
  // CaptionButton call overwrites it.
  view->_exitLabel = caption;
  view->_retryButton =
      UiParts::CaptionButton(root.transform(), "_retryButton", {180, 60}, {620, 440}, UITheme::kWineButton,
                             "_retryButtonLabel", UITheme::kFontBody, &caption);
  view->_retryLabel = caption;
  engine::SceneObject* progress =
      UiParts::Panel(root.transform(), "_exitProgress", {240, 16}, {0, -300}, UITheme::VioletPanel(1.0f))->sceneObject();
  view->_exitProgress = progress->AddComponent<engine::Slider>();
  view->_exitCountLabel = UiParts::RichLabel(root.transform(), "_exitCountLabel", {240, 40}, {0, -340}, 26);
  view->_battleTimeLimit = UIPvPBattleTimeLimit::Build(root.transform());
  root.SetActive(wasActive);
}

void UIHUDPvP::Awake() {
  _ticketKey = RaidTicketKey();
  UiParts::Write(_retryLabel.Get(), "pvpHUD_retry");
  UiParts::Write(_exitLabel.Get(), "Exit");
  // Callbacks capture this Ref and not a raw pointer, and check Get() before use, because a click,
  // event or reply may arrive when the view is gone.
  engine::Ref<UIHUDPvP> self(this);
  if (engine::Button* exit = _exitButton.Get()) {
    EngineEventExtensions::AddListener(exit, [self] {
      if (UIHUDPvP* view = self.Get()) view->OnClickExit();
    }, UISoundType::ButtonClick);
  }
  if (engine::Button* retry = _retryButton.Get()) {
    EngineEventExtensions::AddListener(retry, [self] {
      if (UIHUDPvP* view = self.Get()) view->OnClickRetry();
    }, UISoundType::ButtonClick);
  }
  // Storing the callback tells it the default state at once; the ticket line below tells it again
  // only if a ticket is owned.
  _rankState.SetOnChange([self](RankState state) {
    if (UIHUDPvP* view = self.Get()) view->OnRankStateChange(state);
  });
  _rankState.SetOwnedTicket(MirelPlayer::GetHaveCommonItem(_ticketKey) > 0);
  _ticketEvent = ItemsFace::Get().AddUpdateResourceItemsEvent([self](int key, std::int64_t count) {
    if (UIHUDPvP* view = self.Get()) view->RefreshTicketCount(key, count);
  });
  SubscribeWaiting();
  _stateToken = MirelPvpManager::SubscribePvpState([self](PvpState state) {
    if (UIHUDPvP* view = self.Get()) view->RefreshPvpState(state);
  });
}

// While the arena's HUD is up the skill HUD's revive slot and PK setting
// button stay hidden; once it goes the minimap's panel comes back.
void UIHUDPvP::OnEnable() {
  CombatFace& combat = CombatFace::Get();
  combat.SetViewReviveSlot(false);
  combat.SetViewPKSettingButton(false);
}

void UIHUDPvP::OnDisable() {
  CombatFace& combat = CombatFace::Get();
  combat.SetViewReviveSlot(true);
  combat.SetViewPKSettingButton(true);
  MirelTimerEvent::Stop(sceneObject(), false);
  HudFace::Get().ShowMinimapHudPanel();
}

// The party matching panel, when open, tells its waiting entry at once and
// each change of it after.
void UIHUDPvP::SubscribeWaiting() {
  engine::Ref<UIHUDPvP> self(this);
  _waitToken = GuildsPartiesFace::Get().SubscribePartyMatching([self](const KVNF::PCControlWaittingEntry& e, int state) {
    if (UIHUDPvP* view = self.Get()) view->RefreshWaiting(e, state);
  });
}

void UIHUDPvP::OnDestroy() {
  StopExitCountdown();
  GuildsPartiesFace::Get().UnsubscribePartyMatching(_waitToken);
  ItemsFace::Get().RemoveUpdateResourceItemsEvent(_ticketEvent);
  MirelPvpManager::UnsubscribePvpState(_stateToken);
  // Set after unsubscribing, so this view does not react to it: None is a queue state, and
  // RefreshPvpState would open the match panel during destruction.
  MirelPvpManager::SetPvpState(PvpState::None);
  BaseUIView::OnDestroy();
}

// ---- the stadium ----

void UIHUDPvP::Set(int stadium_key) {
  const GameStadiumData::ConstPtr stadium = GameStadiumData::Get(stadium_key);
  _currentPvpType = stadium ? GamePvpTypeData::Get(stadium->pvpType) : nullptr;
  // An unknown stadium or type leaves _currentPvpType null and requests nothing.
  if (!_currentPvpType) return;
  engine::Ref<UIHUDPvP> self(this);
  Network::PVP::ReturnPVPInformation::Send(_currentPvpType->key, [self](const KVNF::sc_pvp_stage_info_res& reply) {
    UIHUDPvP* view = self.Get();
    if (!view) return;
    if (reply.ticket_counts_size() > 0) {
      const KVNF::PvpStageTicketCount& ticket = reply.ticket_counts(0);
      // The open times are taken here and not in TakeTicket, so the later requests from
      // UpdateSeasonTiming leave them as they are.
      view->_rankMatchOpenTimes.emplace(ticket.open_time().begin(), ticket.open_time().end());
    }
    view->TakeTicket(reply);
  });
}

void UIHUDPvP::TakeTicket(const KVNF::sc_pvp_stage_info_res& reply) {
  if (reply.ticket_counts_size() > 0) {
    const KVNF::PvpStageTicketCount& ticket = reply.ticket_counts(0);
    _remainRankTime = ticket.remained_sec();
    _isNextStart = ticket.next_is_open();
    // Has to be up to date before UpdateSeasonTiming passes on the remaining time, since RankState
    // refuses positive seconds while this flag is false.
    _rankState.SetMatchableRankTimeEnd(ticket.next_is_open());
  }
  // Remaining times are kept as received, together with this moment. With 120 seconds received at
  // 1000.0, the clock at 1030.5 gives an elapsed 30 after truncation and so 90 left.
  _remainLeagueTimeStartUp = MirelClock::RealtimeSinceStartup();
  _remainLeagueTime = reply.remain_sec();
  _isInformationSend = false;
}

void UIHUDPvP::RefreshTicketCount(int key, std::int64_t count) {
  if (key == _ticketKey) _rankState.SetOwnedTicket(count > 0);
}

// ---- the state ----

void UIHUDPvP::RefreshPvpState(PvpState state) {
  _pvpState = state;
  // These are two separate changes: going from MatchingFriendly to MatchingRank first tells a
  // state with both flags false, then one with the rank flag true.
  _rankState.SetMatchIngFriendly(state == PvpState::MatchingFriendly);
  _rankState.SetMatchIngRank(state == PvpState::MatchingRank);
  ShowArenaHud(state);
  PlatformFace& platform = PlatformFace::Get();
  const KVNF::PCControlPvp* record = MirelPvpManager::PCControlPvp();
  UIPvPBattleTimeLimit* timeLimit = _battleTimeLimit.Get();
  UiParts::Show(timeLimit, state == PvpState::PvpStart);
  if (state == PvpState::PvpStart) {
    platform.PlayBGMLayer(PlatformFace::MainBGM, "event:/bgm/pvp_bgm");
    UIHUDPvPCharacterInformation::OpenAndGet(this, "");
    if (timeLimit) timeLimit->Set(static_cast<float>(record ? record->remain_sec() : 0));
  } else {
    UIHUDPvPCharacterInformation::CloseAll(false);  // it slides out first
  }
  if (IsQueueState(state)) {
    // The whole rank state is handed over on opening, because OnRankStateChange reaches only a
    // panel that already exists and earlier changes may have passed it by.
    if (UIHUDPvPMatch* match = UIHUDPvPMatch::OpenAndGet(this, "")) match->Set(_currentPvpType)->SetMatchableRank(_rankState);
  } else {
    UIHUDPvPMatch::CloseAll(false);  // it slides out first
  }
  if (state == PvpState::PvpStartWait) {
    if (UIHUDPvPStart* start = UIHUDPvPStart::OpenAndGet(this, "")) start->SetTime(record ? record->remain_sec() : 0);
  } else {
    UIHUDPvPStart::CloseAll(true);
  }
  if (state == PvpState::PvpFinish) {
    platform.StopBGMLayer(PlatformFace::MainBGM);
    // An old countdown is stopped first, so a finish without a record does not leave it running.
    StopExitCountdown();
    if (record) StartExitCountdown(static_cast<float>(record->result().exit_duration()));
    if (UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet(this, ""); result && record) {
      result->Set(record->result(), {record->first_rewards().begin(), record->first_rewards().end()},
                  _currentPvpType ? _currentPvpType->key : 0);
    }
  } else {
    UIHUDPvPResult::CloseAll(true);
  }
  // Has to follow the finish branch above, which starts the countdown for a given-up match as
  // well; this line then cancels it.
  if (state != PvpState::PvpFinish || IsGivenUp(record)) StopExitCountdown();
  // Retry is offered only at the finish, for a type that allows it, and not after giving up; a
  // null type hides the button.
  const bool retry = _currentPvpType && _currentPvpType->isRetry() && state == PvpState::PvpFinish && !IsGivenUp(record);
  UiParts::Show(_retryButton.Get() ? _retryButton->sceneObject() : nullptr, retry);
  UiParts::Show(_exitButton.Get() ? _exitButton->sceneObject() : nullptr,
                state == PvpState::PvpStart || state == PvpState::PvpFinish);
}

void UIHUDPvP::ShowArenaHud(PvpState state) {
  CombatFace& combat = CombatFace::Get();
  HudFace& hud = HudFace::Get();
  // Only None counts as idle, so the item slots, quest and party panels stay away from the first
  // queued state to the last stadium state. The menu and character information follow
  // IsInStadiumState instead and remain during matching.
  const bool idle = state == PvpState::None;
  combat.PlayUseItemSlotAnimation(idle, kSlideSeconds,
                                  static_cast<int>(idle ? engine::Ease::OutCirc : engine::Ease::InCirc));
  hud.PlayQuestAndPartyHudAnimation(
      idle, kSlideSeconds, static_cast<int>(idle ? TweenerType::easeOutCirc : TweenerType::easeInCirc));
  // While queued or matched the bag cannot be opened: its top button greys
  // and a tap on it says why.
  hud.SetHudMenuTopButtonDisabled(kInventoryTopButton, !idle,
                                  [] { HudFace::Get().OpenTopMessageByKey("pvpUI_matching_uiLock"); });
  const bool open = !IsInStadiumState(state);
  hud.PlayHudMenuAnimation(open);
  hud.PlayCharacterInformationEdge(open);
}

void UIHUDPvP::OnRankStateChange(const RankState& state) {
  // Get returns null when the panel is not there, and the change is then skipped; RefreshPvpState
  // supplies the current state when it opens the panel.
  if (UIHUDPvPMatch* match = UIHUDPvPMatch::Get()) match->Set(_currentPvpType)->SetMatchableRank(state);
}

// Translates a waiting entry into a PvpState by its type and state numbers; combinations not
// listed here leave the state alone. It sets the state only through MirelPvpManager, so the HUD
// changes by way of RefreshPvpState.
void UIHUDPvP::RefreshWaiting(const KVNF::PCControlWaittingEntry& entry, int state) {
  if (entry.type() == 4) {
    if (state == 1 || state == 2) {
      // "<kind>#<number>", the number the second part of the id split at '#'.
      const std::string& id = entry.waitting_id();
      const auto hash = id.find('#');
      if (hash == std::string::npos) return;
      const std::string head = id.substr(0, hash);
      const auto next = id.find('#', hash + 1);
      // For "PVP#12#5" the marks are at 3 and 6, so the piece starts at 4 and is 6 - 3 - 1 = 2
      // long: "12". Without a second '#', as in "PVPNORANK#7", it runs to the end.
      const std::string_view second =
          std::string_view(id).substr(hash + 1, next == std::string::npos ? std::string::npos : next - hash - 1);
      // The number only has to parse; its value is not used. An id that fails here, or has another
      // head, changes nothing.
      if (!RowText::ParseInt32(second)) return;
      if (head == "PVPNORANK") MirelPvpManager::SetPvpState(PvpState::MatchingFriendly);
      else if (head == "PVP") MirelPvpManager::SetPvpState(PvpState::MatchingRank);
    } else if (state == 3) {
      MirelPvpManager::SetPvpState(PvpState::MatchedSuccess);
    } else if (state == 4 || state == 5 || state == 100) {
      // MatchedCancel is passed through on the way to None, so the cancel is set as a state of its
      // own before the HUD returns to idle.
      MirelPvpManager::SetPvpState(PvpState::MatchedCancel);
      MirelPvpManager::SetPvpState(PvpState::None);
    }
  } else if (entry.type() == 101 && (state == 1 || state == 2)) {
    MirelPvpManager::SetPvpState(PvpState::PvpEnterWait);
  }
}

// ---- the buttons ----

void UIHUDPvP::OnClickExit() {
  if (!_currentPvpType) return;
  const int key = _currentPvpType->key;
  // After the finish the button acts at once: it withdraws a retry if that was the last action
  // sent, and otherwise quits. In other states leaving means giving up, so a popup asks first.
  if (_pvpState == PvpState::PvpFinish) {
    const ControlType action = MirelPvpManager::LastControlType() == ControlType::RetryRequestOrAccept
                                   ? ControlType::RetryRequestCancle
                                   : ControlType::Quit;
    Network::PVP::ReturnPVPAction::Send(key, action, MatchType::None);
    return;
  }
  using UI::Common::PopupWindow::ContextPopupText;
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("pvpUI_giveUp");
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Cancel);
  // The key is captured by value, so confirming works without the view or its current type.
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Confirm)->SetOnClick([key] {
    Network::PVP::ReturnPVPAction::Send(key, ControlType::Quit, MatchType::None);
  });
  node->Execute();
}

void UIHUDPvP::OnClickRetry() {
  if (_currentPvpType) {
    Network::PVP::ReturnPVPAction::Send(_currentPvpType->key, ControlType::RetryRequestOrAccept, MatchType::None);
  }
}

// ---- per frame ----

void UIHUDPvP::Update() {
  // Runs before the early return below, because season times must advance even when no exit
  // countdown is running.
  UpdateSeasonTiming();
  if (!_exitCounting) return;
  _exitRemain -= engine::Time::deltaTime();
  // The frame that reaches zero still falls through to the writes below, so the label and slider
  // end on exactly 0 before updates stop.
  if (_exitRemain <= 0) {
    _exitRemain = 0;
    _exitCounting = false;
  }
  // The inner cast drops the fraction, so 4.9 seconds left is shown as 4, while the slider gets
  // the exact value and moves smoothly.
  UiParts::SetText(_exitCountLabel.Get(), CountdownText::Format(static_cast<double>(static_cast<int>(_exitRemain)),
                                                          CountdownText::kRemaining));
  if (engine::Slider* circle = _exitProgress.Get()) circle->SetValue(_exitRemain);
}

// Called every frame, yet the times are whole seconds and RankState ignores equal values, so the
// match panel is told about once a second at most while time simply runs down.
void UIHUDPvP::UpdateSeasonTiming() {
  const auto elapsed = static_cast<std::int64_t>(MirelClock::RealtimeSinceStartup() - _remainLeagueTimeStartUp);
  const std::int64_t league = _remainLeagueTime - elapsed;
  const std::int64_t rank = _remainRankTime - elapsed;
  const int status = MirelPvpDataContext::Instance().pvpData.pvp_status;
  _rankState.SetProgressSeason(status == 1 && league > 0);
  const bool hasOpenTimes = _rankMatchOpenTimes && !_rankMatchOpenTimes->empty();
  // Ranked play is over for the season when the next opening falls after its end: rank 500 against
  // league 300 gives true, 200 against 300 gives false while the status is 1. Without open times
  // or a coming opening it is false.
  _rankState.SetMatchableRankEnd(hasOpenTimes && _isNextStart ? (rank > league || status != 1) : false);
  _rankState.SetMatchableRankRemainTime(rank);
  if (_isInformationSend || !_currentPvpType) return;
  // The test is for below zero, so a time of exactly 0 does not ask yet; the request goes out when
  // the count reaches -1.
  if ((league < 0 && status != 2) || (rank < 0 && status == 1)) {
    // Raised before sending, so the following frames do not repeat the request; TakeTicket lowers
    // it when the reply arrives.
    _isInformationSend = true;
    engine::Ref<UIHUDPvP> self(this);
    Network::PVP::ReturnPVPInformation::Send(_currentPvpType->key, [self](const KVNF::sc_pvp_stage_info_res& reply) {
      if (UIHUDPvP* view = self.Get()) view->TakeTicket(reply);
    });
  }
}

void UIHUDPvP::StartExitCountdown(float seconds) {
  if (engine::Slider* circle = _exitProgress.Get()) {
    circle->SetMinValue(0);
    // A duration of zero or less gets a maximum of 1 to keep the slider's range from being empty;
    // the countdown itself does not start then. The slider's value is first written by the next
    // Update.
    circle->SetMaxValue(seconds > 0 ? seconds : 1);
  }
  _exitRemain = seconds;
  _exitCounting = seconds > 0;
}

// Only the flag is cleared: the remaining time, label and slider keep their last values until
// another countdown runs.
void UIHUDPvP::StopExitCountdown() { _exitCounting = false; }

}  // namespace UI::HUD::Pvp
