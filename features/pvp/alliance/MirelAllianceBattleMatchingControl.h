#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "net/connector/records/control.pb.h"
#include "util/Default.h"

// The player's place in the alliance war's waiting queue: joins and
// leaves it, and follows the waiting entry of type ALLIANCE_WAR as the
// server adds, updates and deletes it: -1 not queued, 0 searching, 1
// entering, with the seconds left before the move onto the war map.
// Made while a battle window runs; released by the schedule when none
// does. Main thread only.
class MirelAllianceBattleMatchingControl : public Default<MirelAllianceBattleMatchingControl> {
 public:
  using RefreshCallback = std::shared_ptr<const std::function<void(int)>>;
  static constexpr int kAllianceWarWaitting = 6;
  static constexpr int kRequest = 1;
  static constexpr int kCancel = 2;

  ~MirelAllianceBattleMatchingControl() override;

  void SendAllianceMatching();
  void SendCancelAllianceMatching();
  static std::string QueueId();

  // Held once; told the current status at once.
  void AddRefreshMatchEvent(const RefreshCallback& callback);
  void RemoveRefreshMatchEvent(const RefreshCallback& callback);
  engine::Event<int>& OnEnteringRemainTimeEvent() { return _onEnteringRemainTime; }

  void EventWaittingEntryAddOrUpdateListener(const KVNF::PCControlWaittingEntry& entry) { Refresh(entry, 1); }
  void EventWaittingEntryDeleteListener(const KVNF::PCControlWaittingEntry& entry, int /*reason*/) { Refresh(entry, 2); }
  void Init() {}

  int Status() const { return _status; }
  int RemainSecond() const { return _remainSecond; }
  const std::string& EnteringTimerHash() const { return _enteringTimerHash; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Refresh(const KVNF::PCControlWaittingEntry& entry, int packetState);
  void PlayEnterRemainTime(double seconds);
  void OnUpdateEnteringText(float cur, float target);
  void Unsubscribe();

  std::string _enteringTimerHash;
  std::optional<KVNF::PCControlWaittingEntry> _entry;
  int _status = -1;
  int _remainSecond = 0;
  engine::Event<int> _onEnteringRemainTime;
  std::vector<RefreshCallback> _refreshMatching;
  bool _isSubscribed = false;
  engine::EventToken _addToken{}, _updateToken{}, _deleteToken{};
  int _lastNotifiedStatus = std::numeric_limits<int>::min();
};
