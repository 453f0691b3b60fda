/*
 * Feeds the control actor's three waiting entry events into Refresh, which turns an entry into a
 * status and a number of seconds left. While the player is entering, a timer keeps those seconds
 * falling and raises the remaining time event as it updates. Status listeners are told apart from
 * that, and only when the status changes. OnStart must run first, since it makes the timer's hash
 * and subscribes.
 */
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"

#include <algorithm>
#include <cmath>

#include "actor/MirelControlActor.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

MirelAllianceBattleMatchingControl::~MirelAllianceBattleMatchingControl() {
  // The hash stays empty until OnStart has run, and then there is no timer to stop.
  if (!_enteringTimerHash.empty()) MirelTimerEvent::Stop(_enteringTimerHash, false);
  Unsubscribe();
}

void MirelAllianceBattleMatchingControl::OnStart() {
  _enteringTimerHash = MirelUtil::GetGuidHashString();
  if (_isSubscribed) return;
  _addToken = MirelControlActor::EventWaittingEntryAdd().Add(
      [this](const KVNF::PCControlWaittingEntry& e) { EventWaittingEntryAddOrUpdateListener(e); });
  _updateToken = MirelControlActor::EventWaittingEntryUpdate().Add(
      [this](const KVNF::PCControlWaittingEntry& e) { EventWaittingEntryAddOrUpdateListener(e); });
  _deleteToken = MirelControlActor::EventWaittingEntryDelete().Add(
      [this](const KVNF::PCControlWaittingEntry& e, int reason) { EventWaittingEntryDeleteListener(e, reason); });
  _isSubscribed = true;
}

void MirelAllianceBattleMatchingControl::Unsubscribe() {
  if (!_isSubscribed) return;
  MirelControlActor::EventWaittingEntryAdd().Remove(_addToken);
  MirelControlActor::EventWaittingEntryUpdate().Remove(_updateToken);
  MirelControlActor::EventWaittingEntryDelete().Remove(_deleteToken);
  _isSubscribed = false;
}

void MirelAllianceBattleMatchingControl::OnDestroy() {
  MirelTimerEvent::Stop(_enteringTimerHash, false);
  Unsubscribe();
  _refreshMatching.clear();
  _onEnteringRemainTime.Clear();
  _entry.reset();
  _status = -1;
  _remainSecond = 0;
}

std::string MirelAllianceBattleMatchingControl::QueueId() {
  // The queue is named after the schedule's current table index. IsDefault avoids creating the
  // battle controller just to ask; without one the id is ALLIANCE#-1.
  const int index = MirelAllianceBattle::IsDefault() ? MirelAllianceBattle::Instance().TimeInfo().TableIndex() : -1;
  return CompositeFormat::Format("ALLIANCE#{0}", {index});
}

void MirelAllianceBattleMatchingControl::SendAllianceMatching() {
  const MirelControlActor* me = MirelControlActor::Get();
  if (!me) return;
  // A dead or groggy player gets a message and no request is sent. Cancelling has no such test, so
  // the queue can be left in that state.
  if (me->IsDeadOrGrrogy()) {
    HudFace::Get().OpenTopMessageByKey("alli_war_matching_on_faild_msg");
    return;
  }
  GuildsPartiesFace::Get().SendPartyMatching(QueueId(), kAllianceWarWaitting, kRequest);
}

void MirelAllianceBattleMatchingControl::SendCancelAllianceMatching() {
  GuildsPartiesFace::Get().SendPartyMatching(QueueId(), kAllianceWarWaitting, kCancel);
}

void MirelAllianceBattleMatchingControl::AddRefreshMatchEvent(const RefreshCallback& callback) {
  if (!callback) return;
  // Removing first keeps a callback from being held, and called, twice.
  RemoveRefreshMatchEvent(callback);
  _refreshMatching.push_back(callback);
  (*callback)(_status);
}

void MirelAllianceBattleMatchingControl::RemoveRefreshMatchEvent(const RefreshCallback& callback) {
  if (!callback) return;
  // Matches by pointer, not by what the function does, so the caller must keep the same shared
  // pointer it added.
  _refreshMatching.erase(std::remove(_refreshMatching.begin(), _refreshMatching.end(), callback),
                         _refreshMatching.end());
}

void MirelAllianceBattleMatchingControl::Refresh(const KVNF::PCControlWaittingEntry& entry, int packetState) {
  MirelTimerEvent::Stop(_enteringTimerHash, false);
  if (entry.type() != kAllianceWarWaitting) return;
  if (packetState == 1) {
    _entry = entry;
    // Any status other than 0 or 1 is treated as not queued.
    _status = entry.status() == 0 || entry.status() == 1 ? entry.status() : -1;
    const double remaining =
        std::max(0.0, static_cast<double>(entry.expire_duration() - entry.duration()) * 0.001);
    // Rounded up so that a started second still counts: an expiry of 10000 ms with 7500 ms passed
    // leaves 2.5 s and shows 3.
    _remainSecond = static_cast<int>(std::ceil(remaining));
    if (_remainSecond > 0 && entry.status() == 1) PlayEnterRemainTime(remaining);
  } else {
    _entry.reset();
    _status = -1;
    _remainSecond = 0;
    _onEnteringRemainTime.Invoke(0);
  }
  // Updates that leave the status alone stop here. The starting value is the smallest int, so the
  // first entry is always announced.
  if (_status == _lastNotifiedStatus) return;
  _lastNotifiedStatus = _status;
  // The loop runs over a copy, because a callback may add or remove listeners, which would
  // invalidate iterators into the member list.
  const std::vector<RefreshCallback> callbacks = _refreshMatching;
  for (const RefreshCallback& callback : callbacks) (*callback)(_status);
}

void MirelAllianceBattleMatchingControl::PlayEnterRemainTime(double seconds) {
  if (std::ceil(seconds) <= 0) {
    MirelTimerEvent::Stop(_enteringTimerHash, false);
    _remainSecond = 0;
    _onEnteringRemainTime.Invoke(0);
    return;
  }
  MirelTimerEvent::Play(_enteringTimerHash, 0.0f, static_cast<float>(seconds),
                        MirelTimerEvent::UpdateEvent([this](float cur, float target) { OnUpdateEnteringText(cur, target); }),
                        nullptr);
}

void MirelAllianceBattleMatchingControl::OnUpdateEnteringText(float cur, float target) {
  // With a target of 2.5 s, 0.4 s in gives 3 and 1.5 s in gives 1; a timer that overshoots its
  // target gives 0, not a negative number.
  _remainSecond = static_cast<int>(std::ceil(std::max(0.0f, target - cur)));
  _onEnteringRemainTime.Invoke(_remainSecond);
}
