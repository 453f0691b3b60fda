/*
 * Shows the entry the player is waiting on, with a title, a running time, a fold control and a
 * cancel button. Static events of the control actor bring entries in; the panel keeps its own
 * copy, gives it a state number and tells its subscribers. It listens from Awake to OnDestroy, so
 * entries also arrive while it is hidden, and showing is a separate step that needs an entry. Show
 * fixes a reference time that Update turns into text. Folding moves and scales one panel with two
 * tweens, whose end positions Awake reads from the layout.
 */
#include "features/party/ui/UIPartyMatchingPanel.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/model/MirelPartyManager.h"
#include "net/session/model/DEZExtensions.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "ui/framework/tween/TweenerScale.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"

namespace {

engine::Vector2 PositionOf(const engine::Component* part) {
  const engine::RectTransform* rect = part ? engine::RectTransform::Of(part->sceneObject()) : nullptr;
  // A missing part or one without a RectTransform counts as standing at the origin.
  return rect ? rect->anchoredPosition() : engine::Vector2{};
}

// The entry's title: its own, or its other titles joined with a blank.
std::string TitleOf(KVNF::PCControlWaittingEntry entry) {
  // The entry comes by value because the mutable accessors need a message that is not const; the
  // panel's stored entry is left alone.
  if (entry.has_title()) return DEZExtensions::toString(*entry.mutable_title());
  if (entry.title_ex().empty()) return {};
  return DEZExtensions::toString(*entry.mutable_title_ex(), " ");
}

}  // namespace

void UIPartyMatchingPanel::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive until the fields are filled: Awake binds the buttons and reads the two
  // resting positions once, and would find nothing if it ran when the component is added.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({360, 120});
  auto* panel = root.AddComponent<UIPartyMatchingPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* open =
      UiParts::Panel(t, "_openPanel", {360, 120}, {0, 0}, UITheme::kBackdrop)->sceneObject();
  panel->_openPanel = open;
  panel->_titleText = UiParts::RichLabel(open->transform(), "_titleText", {300, 36}, {0, 30}, UITheme::kFontLarge);
  panel->_timeTexts.emplace_back(
      UiParts::RichLabel(open->transform(), "_timeText", {200, 36}, {-50, -20}, UITheme::kFontLarge));
  panel->_foldButton = UiParts::Button(open->transform(), "_foldButton", {40, 40}, {160, 40}, UITheme::kControl);
  panel->_cancelButton =
      UiParts::Button(open->transform(), "_cancelButton", {100, 40}, {110, -20}, UITheme::kControl);
  panel->_foldedButton = UiParts::Button(t, "_foldedButton", {60, 60}, {150, 0}, UITheme::kControl);
  panel->_tweenMove = open->AddComponent<TweenerMoveUI>();
  panel->_tweenScale = open->AddComponent<TweenerScale>();
  for (TweenerBase* tween : {static_cast<TweenerBase*>(panel->_tweenMove.Get()),
                             static_cast<TweenerBase*>(panel->_tweenScale.Get())}) {
    // The tweens must not start by themselves; PlayTweenAnim sets their ends and starts them. Both
    // get the same duration, so that the move's completion can stand for the scale's as well.
    tween->isAutoPlay_ = false;
    tween->duration_ = kFoldSeconds;
    tween->repeat_ = 1;
    tween->SetEnabled(false);
  }
  root.SetActive(wasActive);
}

void UIPartyMatchingPanel::Awake() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIPartyMatchingPanel> self(this);
  // One helper binds the three buttons: it skips a missing one and calls the member through a
  // reference that reads null once the panel is gone.
  auto bind = [self](engine::Button* button, void (UIPartyMatchingPanel::*call)()) {
    if (button) button->onClick.Add([self, call] {
      if (UIPartyMatchingPanel* panel = self.Get()) (panel->*call)();
    });
  };
  bind(_foldButton.Get(), &UIPartyMatchingPanel::OnClickFoldingButton);
  bind(_foldedButton.Get(), &UIPartyMatchingPanel::OnClickFoldingButton);
  bind(_cancelButton.Get(), &UIPartyMatchingPanel::OnClickCancelButton);
  // These events are static and outlive the panel, so the tokens are kept for OnDestroy to remove
  // the listeners.
  _addToken = MirelControlActor::EventWaittingEntryAdd().Add(
      [self](const KVNF::PCControlWaittingEntry& e) {
        if (UIPartyMatchingPanel* panel = self.Get()) panel->EventWaittingEntryAddListener(e);
      });
  _updateToken = MirelControlActor::EventWaittingEntryUpdate().Add(
      [self](const KVNF::PCControlWaittingEntry& e) {
        if (UIPartyMatchingPanel* panel = self.Get()) panel->EventWaittingEntryUpdateListener(e);
      });
  _deleteToken = MirelControlActor::EventWaittingEntryDelete().Add(
      [self](const KVNF::PCControlWaittingEntry& e, int reason) {
        if (UIPartyMatchingPanel* panel = self.Get()) panel->EventWaittingEntryDeleteListener(e, reason);
      });
  // Read before any tween has moved the panel. These are the two ends of the fold movement, and
  // PlaceParts returns the panel to the open one.
  _openPosition = PositionOf(_openPanel ? _openPanel->transform() : nullptr);
  _foldPosition = PositionOf(_foldedButton.Get());
  StopTweens();
  // The panel starts hidden even when its template was active; the listeners bound above stay in
  // place.
  Hide();
}

void UIPartyMatchingPanel::OnDestroy() {
  MirelControlActor::EventWaittingEntryAdd().Remove(_addToken);
  MirelControlActor::EventWaittingEntryUpdate().Remove(_updateToken);
  MirelControlActor::EventWaittingEntryDelete().Remove(_deleteToken);
  _subscribers.Clear();
}

// ---- subscribers and entries ----

engine::EventToken UIPartyMatchingPanel::Subscribe(Listener listener) {
  // A late subscriber hears of the current entry at once instead of waiting for the next change.
  // The call has to come before the line below moves the listener away.
  if (_entry && listener) listener(_entry.get(), _waitingState);
  return _subscribers.Add(std::move(listener));
}

void UIPartyMatchingPanel::Unsubscribe(engine::EventToken token) { _subscribers.Remove(token); }

// Subscribers get a pointer to the panel's own copy. The next add or update replaces it and a
// deletion frees it, so it must not be kept after the call.
void UIPartyMatchingPanel::Tell() { _subscribers.Invoke(_entry.get(), _waitingState); }

void UIPartyMatchingPanel::EventWaittingEntryAddListener(const KVNF::PCControlWaittingEntry& entry) {
  _entry = std::make_unique<KVNF::PCControlWaittingEntry>(entry);
  // State 1 stands for a new entry and 2 for an updated one. Neither listener shows the panel;
  // that is left to a call of Show.
  _waitingState = 1;
  Tell();
}

void UIPartyMatchingPanel::EventWaittingEntryUpdateListener(const KVNF::PCControlWaittingEntry& entry) {
  _entry = std::make_unique<KVNF::PCControlWaittingEntry>(entry);
  _waitingState = 2;
  Tell();
}

void UIPartyMatchingPanel::EventWaittingEntryDeleteListener(const KVNF::PCControlWaittingEntry& entry, int reasonCode) {
  // A deletion that names another waiting id must not close the entry on show.
  if (!_entry || _entry->waitting_id() != entry.waitting_id()) return;
  // Reasons 1, 2 and 3 become states 3, 4 and 5, clear of the 1 and 2 used for add and update. Any
  // other reason, such as 0 or 7, becomes 100.
  _waitingState = reasonCode >= 1 && reasonCode <= 3 ? reasonCode + 2 : 100;
  Hide();
  // The subscribers are told before the entry is dropped, so they can still read which one ended.
  Tell();
  _entry.reset();
}

// ---- showing ----

void UIPartyMatchingPanel::Show() {
  // Without an entry there is no status or title to read, so a call to show ends as a hide.
  if (!_entry) return Hide();
  sceneObject()->SetActive(true);
  sceneObject()->transform()->SetAsLastSibling();
  // Switched on first, because an earlier showing with status 2 may have left the button off.
  if (_cancelButton) _cancelButton->SetInteractable(true);
  const float now = MirelClock::RealtimeSinceStartup();
  switch (_entry->status()) {
    case 2:
      if (_titleText) _titleText->SetText(TitleOf(*_entry));
      if (_cancelButton) _cancelButton->SetInteractable(false);
      _timeCountType = kCountRemaining;
      // Here the field holds the moment of expiry: at 100 seconds with 30000 milliseconds left it
      // becomes 130.
      _entryReceiveStartTime = now + static_cast<float>(_entry->expire_duration()) / 1000.0f;
      break;
    case 1:
      _timeCountType = kCountElapsed;
      engine::Log::Error("UIPartyMatchingPanel", "ERROR SELECT JOIN");
      break;
    default:
      if (_titleText) _titleText->SetText(TitleOf(*_entry));
      _timeCountType = kCountElapsed;
      // Here it holds the moment the wait began, moved back by the time already spent: at 100
      // seconds with 15000 milliseconds waited it becomes 85, and the text starts at 15 seconds.
      _entryReceiveStartTime = now - static_cast<float>(_entry->duration()) / 1000.0f;
      break;
  }
  // Keeps the current fold state, so a second Show leaves a folded panel folded. After Hide, which
  // resets the state, it opens whole.
  SwitchState(_state, false);
}

void UIPartyMatchingPanel::Hide() {
  _state = State::Open;
  // A tween left running could finish later and switch the parts of a hidden panel.
  StopTweens();
  MirelTimerEvent::Stop(sceneObject(), false);
  sceneObject()->SetActive(false);
}

bool UIPartyMatchingPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

std::string UIPartyMatchingPanel::TimeText() const {
  // Counted from a start time this grows from zero; counted towards an expiry it is negative until
  // then. With now at 100 and expiry at 130 it is -30, which the remaining branch turns into 30
  // with fabs, dropping fractions.
  const float d = MirelClock::RealtimeSinceStartup() - _entryReceiveStartTime;
  if (_timeCountType == kCountRemaining) {
    return CompositeFormat::Format(StringsFace::Text("comn_RemainingTime_Second_limit"),
                                   {static_cast<std::int64_t>(std::fabs(d))});
  }
  return CountdownText::Format(d, CountdownText::kMinutes);
}

void UIPartyMatchingPanel::Update() {
  // The text is worked out from the clock each time and nothing is counted up, so missed updates
  // cause no drift.
  if (!_entry) return;
  const std::string text = TimeText();
  for (engine::Ref<engine::RichTextLabel>& label : _timeTexts) {
    if (label) label->SetText(text);
  }
}

// ---- folding ----

void UIPartyMatchingPanel::PlaceParts(bool openShown) {
  if (_openPanel) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(_openPanel.Get())) {
      // Place and scale are restored even when the panel is about to be folded away: a stopped
      // tween may have left it halfway, and its next appearance without a tween must be whole.
      rect->SetAnchoredPosition(_openPosition);
      rect->SetLocalScale({1, 1, 1});
    }
    _openPanel->SetActive(openShown);
  }
  if (_foldedButton) _foldedButton->sceneObject()->SetActive(!openShown);
  if (_titleText) _titleText->SetEnabled(openShown);
}

// The state changes at once and not when the tween ends, so a click during the movement turns it
// round. The title follows the state too and disappears as folding begins.
void UIPartyMatchingPanel::SwitchState(State state, bool tween) {
  if (tween) {
    PlayTweenAnim(state == State::Open);
  } else {
    StopTweens();
    PlaceParts(state == State::Open);
  }
  if (_titleText) _titleText->SetEnabled(state == State::Open);
  _state = state;
}

void UIPartyMatchingPanel::StopTweens() {
  // Stopped and disabled together, each through its own component; a missing tween is passed over.
  for (TweenerBase* tween : {static_cast<TweenerBase*>(_tweenMove.Get()), static_cast<TweenerBase*>(_tweenScale.Get())}) {
    if (!tween) continue;
    tween->TweenStop();
    tween->SetEnabled(false);
  }
}

void UIPartyMatchingPanel::PlayTweenAnim(bool open) {
  // Kept for OnCompletedTweenAnim, which is called without arguments and has to know which way the
  // movement went.
  _isTweenOpen = open;
  TweenerMoveUI* move = _tweenMove.Get();
  TweenerScale* scale = _tweenScale.Get();
  if (!move || !scale) {
    // Without its tweens the panel takes the end state at once.
    PlaceParts(open);
    return;
  }
  // The panel has to be visible in both directions, as it is the part that moves. The folded
  // button stays off until a fold has finished.
  if (_openPanel) _openPanel->SetActive(true);
  if (_foldedButton) _foldedButton->sceneObject()->SetActive(false);
  const engine::Vector3 openAt{_openPosition.x, _openPosition.y, 0};
  const engine::Vector3 foldAt{_foldPosition.x, _foldPosition.y, 0};
  const engine::Vector3 whole{1, 1, 1};
  const engine::Vector3 folded{kFoldedScale, kFoldedScale, kFoldedScale};
  // Opening runs from the folded button's place and the small scale to the open place and full
  // size; folding swaps the ends.
  move->from_ = open ? foldAt : openAt;
  move->to_ = open ? openAt : foldAt;
  scale->from_ = open ? folded : whole;
  scale->to_ = open ? whole : folded;
  // Both tweens animate the one panel, and each clears its target's
  // tweens as it starts: the running ones are stopped here by their own
  // handles, so that starting one does not stop the other.
  StopTweens();
  move->_rt = nullptr;
  scale->_go = nullptr;
  engine::Ref<UIPartyMatchingPanel> self(this);
  move->SetEnabled(true);
  scale->SetEnabled(true);
  // Only the move reports its end. With a callback on both, the completion would run twice for one
  // fold.
  move->OnStart(nullptr, [self] {
    if (UIPartyMatchingPanel* panel = self.Get()) panel->OnCompletedTweenAnim();
  });
  scale->OnStart(nullptr, nullptr);
}

void UIPartyMatchingPanel::OnCompletedTweenAnim() {
  // Folding swaps the panel for the small button only now, after the movement has been seen.
  // Opening needs no swap, since PlayTweenAnim already set both parts.
  if (!_isTweenOpen) {
    if (_openPanel) _openPanel->SetActive(false);
    if (_foldedButton) _foldedButton->sceneObject()->SetActive(true);
  }
  if (_tweenMove) _tweenMove->SetEnabled(false);
  if (_tweenScale) _tweenScale->SetEnabled(false);
}

void UIPartyMatchingPanel::OnClickFoldingButton() {
  SwitchState(_state == State::Open ? State::Fold : State::Open, true);
}

// ---- cancelling ----

// "PVP#<stadium>" waits for a ranked match, "PVPNORANK#<stadium>" for a
// friendly one (parts after the stadium are not read); any other id names
// no PvP search.
void UIPartyMatchingPanel::CancelPvpMatchSearch(const std::string& waittingId) {
  // For "PVP#12#x" the first mark is at 3, which gives the kind "PVP" and the rest "12#x"; the
  // next cut leaves "12", so a cancel goes out for stadium 12 as a ranked match.
  const std::size_t hash = waittingId.find('#');
  if (hash == std::string::npos) return;
  const std::string kind = waittingId.substr(0, hash);
  std::string_view key = std::string_view(waittingId).substr(hash + 1);
  // Without a second mark find returns npos and substr keeps the whole rest.
  key = key.substr(0, key.find('#'));
  int stadium = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), stadium);
  // The whole key must be a number: "12a" stops before its end and is refused, as are an empty key
  // and a value too large for int.
  if (error != std::errc() || end != key.data() + key.size() || key.empty()) return;
  int matchType = 0;
  if (kind == "PVP") matchType = kRankMatch;
  if (kind == "PVPNORANK") matchType = kFriendlyMatch;
  if (matchType == 0) return;
  PvpFace::Get().SendPvpStageControl(stadium, kMatchSearchCancel, matchType);
}

void UIPartyMatchingPanel::OnClickCancelButton() {
  if (!_entry) return;
  MirelPartyManager* party = MirelPartyManager::Get();
  switch (_entry->type()) {
    case kPartyBoard:
      // A party member who is not the leader cannot withdraw the party from the board and gets a
      // message; the leader, or a player outside a party, sends the cancel.
      if (party && party->isPartyMember(MirelPlayer::instanceId) && !party->isLeader(MirelPlayer::instanceId)) {
        HudFace::Get().OpenTopMessageByKey("party_board_msg_00");
      } else if (party) {
        party->SendPartyBoardCancel();
      }
      return;
    case kPvp:
      CancelPvpMatchSearch(_entry->waitting_id());
      return;
    // The button does nothing for this type: no request and no message.
    case kStadiumEntry:
      return;
    default:
      // All other types are cancelled through the party manager, which gets the waiting id and the
      // type. The entry itself stays until the deletion event arrives.
      if (party) party->SendPartyMatching(_entry->waitting_id(), _entry->type(), kCancel);
      return;
  }
}
