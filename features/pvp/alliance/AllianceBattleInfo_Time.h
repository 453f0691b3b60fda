#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/DateTime.h"

namespace KVNF {
class AllianceBattleInfo_Time;
}

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The alliance battle's weekly opening windows, pushed in UTC with the
// player-control record: their absolute UTC times (converted to the
// device's local time once, for the opening-time text only), whether one
// is running now, and the alarm that a running window shows, at once or
// by a poll every 5 seconds during the 6 hours before a start. Main thread
// only.
class AllianceBattleInfo_Time {
 public:
  // What the schedule asks of the alarm view and of the rest of the
  // feature; the controller sets it.
  struct Link {
    std::function<bool()> isAlarmOpen;
    // Opens the alarm with the window's seconds left; false when it could
    // not open.
    std::function<bool(int remainSec)> openAlarm;
    std::function<void()> closeAlarms;
    // May the alarm show here (not on the war map, not in an uncommon
    // capsule, the content open)?
    std::function<bool()> mayShowAlarm;
    // The matching control made (true) or released (false).
    std::function<void(bool)> keepMatching;
  };

  static constexpr float kPollSeconds = 5.0f;
  static constexpr int kWatchHours = 6;

  void SetLink(Link link) { link_ = std::move(link); }

  // Replaces the windows.
  void Set(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& timeinfos, bool isHousing);
  // The per-frame poll.
  void CheckTime(float deltaTime);
  // The window boundary: the first day from utcNow's date (today
  // included) with the weekday, plus the time of day; an hour of 24 or
  // more is 23:59:59. None for a time text that does not read.
  static std::optional<DateTime> GetUtcDateTimeForTarget(DateTime utcNow, int targetDay, std::string_view time);
  // Shows the alarm when allowed; whether it was shown.
  bool ShowAlaramUI(int remainSec);

  bool IsBattleTime() const { return _isBattleTime; }
  const std::string& OpenTimeStr() const { return _openTimeStr; }
  int TableIndex() const { return _tableIndex; }
  bool IsCheckAlram() const { return _isCheckAlram; }
  std::size_t WindowCount() const { return _startTimes.size(); }

 private:
  void AddWindow(const KVNF::AllianceBattleInfo_Time& info, DateTime now);
  void OnRunningWindow(std::size_t index, DateTime now);

  Link link_;
  bool _isBattleTime = false;
  std::string _openTimeStr;
  int _tableIndex = -1;
  std::vector<DateTime> _startTimes;
  std::vector<DateTime> _endTimes;
  std::vector<int> _tableIndexs;
  bool _isHousing = false;
  bool _isCheckAlram = false;
  float _showCheckTick = 0;
};
