/*
 * Turns the pushed weekly windows into UTC start and end times and an opening-time text in local
 * time, and decides whether a battle is running. Set rebuilds everything and handles a window that
 * is already open at once; for one that starts soon it arms the poll, which CheckTime carries out.
 * Both ways meet in OnRunningWindow, which tries to show the alarm and takes the battle state from
 * the result. The link's functions connect this to the alarm view and the matching control.
 */
#include "features/pvp/alliance/AllianceBattleInfo_Time.h"

#include <cctype>

#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/TimeSpan.h"

namespace {

// 0 Sunday to 6 Saturday; day 1 of year 1 was a Monday.
int WeekdayOf(DateTime t) { return static_cast<int>((t.Ticks() / TimeSpan::TicksPerDay + 1) % 7); }

// Needs two leading digits: "24:00:00" gives 24, while "7:00" gives no value because its second
// character is a colon.
std::optional<int> HourOf(std::string_view time) {
  if (time.size() < 2 || !std::isdigit(static_cast<unsigned char>(time[0])) ||
      !std::isdigit(static_cast<unsigned char>(time[1])))
    return std::nullopt;
  return (time[0] - '0') * 10 + (time[1] - '0');
}

std::string LocalClock(DateTime local) {
  return CompositeFormat::Format("{0:D2}:{1:D2}", {local.Hour(), local.Minute()});
}

}  // namespace

std::optional<DateTime> AllianceBattleInfo_Time::GetUtcDateTimeForTarget(DateTime utcNow, int targetDay,
                                                                       std::string_view time) {
  const std::optional<int> hour = HourOf(time);
  if (!hour) return std::nullopt;
  const std::optional<TimeSpan> ofDay = *hour >= 24 ? TimeSpan::Parse("23:59:59") : TimeSpan::Parse(time);
  // Keeps the offset within one day, so adding it cannot move the result off the weekday found
  // below.
  if (!ofDay || ofDay->Ticks() < 0 || ofDay->Ticks() >= TimeSpan::TicksPerDay) return std::nullopt;
  DateTime day(utcNow.Date().Ticks(), DateTime::Kind::Utc);
  // Today counts as a match. From a Wednesday (3) to a Monday (1) the loop takes five steps. The
  // bound of 7 ends it even for a targetDay outside 0 to 6.
  for (int step = 0; step < 7 && WeekdayOf(day) != targetDay; ++step) day = day.AddTicks(TimeSpan::TicksPerDay);
  return day.Add(*ofDay);
}

void AllianceBattleInfo_Time::Set(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& timeinfos,
                                  bool isHousing) {
  _openTimeStr = StringsFace::Text("alli_war_opentime3");
  _startTimes.clear();
  _endTimes.clear();
  _tableIndexs.clear();
  // The flags are cleared before the loop, because AddWindow sets them as it meets windows that
  // are near or running.
  _isCheckAlram = false;
  _isBattleTime = false;
  _isHousing = isHousing;
  const DateTime now = DateTime::UtcNow();
  for (const KVNF::AllianceBattleInfo_Time& info : timeinfos) AddWindow(info, now);
  if (_isBattleTime) {
    if (link_.keepMatching) link_.keepMatching(true);
    return;
  }
  if (link_.closeAlarms) link_.closeAlarms();
  if (link_.keepMatching) link_.keepMatching(false);
}

void AllianceBattleInfo_Time::AddWindow(const KVNF::AllianceBattleInfo_Time& info, DateTime now) {
  // The remainder of a negative number is negative in C++, hence the second step: -1 becomes 6, 7
  // becomes 0 and 8 becomes 1.
  const int day = ((info.wday() % 7) + 7) % 7;
  const std::optional<DateTime> start = GetUtcDateTimeForTarget(now, day, info.starttime());
  std::optional<DateTime> end = GetUtcDateTimeForTarget(now, day, info.endtime());
  // A window with an unreadable time is left out whole, before anything is stored, and the others
  // are still added.
  if (!start || !end) {
    engine::Log::Warning("alliance", "alliance battle window {} refused: times \"{}\" - \"{}\"", info.table_index(),
                         info.starttime(), info.endtime());
    return;
  }
  // A window that crosses midnight ends on the next day.
  if (*end < *start) end = end->AddTicks(TimeSpan::TicksPerDay);
  // The three lists grow together, so one index names the same window in each of them.
  _startTimes.push_back(*start);
  _endTimes.push_back(*end);
  _tableIndexs.push_back(info.table_index());
  const DateTime localStart = start->ToLocalTime();
  const DateTime localEnd = end->ToLocalTime();
  if (!_openTimeStr.empty()) _openTimeStr += "\n";
  _openTimeStr += CompositeFormat::Format(
      StringsFace::Text("alli_war_opentime2"),
      {LocalClock(localStart), GameStringData::GetDayString(WeekdayOf(localStart)), LocalClock(localEnd),
       GameStringData::GetDayString(WeekdayOf(localEnd)), info.play_count()});
  // One near window is enough to arm the poll. For a start at 20:00 the watch runs from 14:00 to
  // 20:00, both ends included.
  if (!_isCheckAlram) {
    const DateTime watchFrom = start->AddTicks(-kWatchHours * TimeSpan::TicksPerHour);
    _isCheckAlram = watchFrom <= now && now <= *start;
  }
  if (*start <= now && now <= *end) OnRunningWindow(_startTimes.size() - 1, now);
}

void AllianceBattleInfo_Time::OnRunningWindow(std::size_t index, DateTime now) {
  const int remainSec = static_cast<int>((_endTimes[index] - now).TotalSeconds());
  _isBattleTime = ShowAlaramUI(remainSec);
  // The poll ends here whether or not the alarm opened; a later Set can arm it again.
  _isCheckAlram = false;
  _tableIndex = _tableIndexs[index];
}

void AllianceBattleInfo_Time::CheckTime(float deltaTime) {
  if (!_isCheckAlram) return;
  // Frame times add up to the poll interval: at 0.5 seconds a frame, the windows are checked on
  // every tenth frame.
  _showCheckTick += deltaTime;
  if (_showCheckTick < kPollSeconds) return;
  _showCheckTick = 0;
  if (link_.isAlarmOpen && link_.isAlarmOpen()) return;
  const DateTime now = DateTime::UtcNow();
  for (std::size_t i = 0; i < _startTimes.size(); ++i) {
    if (_startTimes[i] <= now && now <= _endTimes[i]) {
      OnRunningWindow(i, now);
      return;
    }
  }
}

// A link function that is not set counts as a refusal, so an unconnected schedule reports no
// battle time.
bool AllianceBattleInfo_Time::ShowAlaramUI(int remainSec) {
  if (_isHousing) return false;
  if (!link_.mayShowAlarm || !link_.mayShowAlarm()) return false;
  if (!link_.openAlarm) return false;
  // An alarm that could not open is no battle time: the panel's play
  // button would otherwise wait on an alarm nobody sees.
  return link_.openAlarm(remainSec);
}
