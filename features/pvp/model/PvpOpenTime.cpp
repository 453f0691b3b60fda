/*
 * Converts an opening period's UTC start and end to local time, takes the zone offset from the
 * start alone, and hands the results to a localized format string as positional arguments.
 */
#include "features/pvp/model/PvpOpenTime.h"

#include <cstdint>

#include "services/StringsFace.h"
#include "util/MirelUtil.h"
#include "util/TimeSpan.h"

PvpOpenTime PvpOpenTime::From(const KVNF::PvpStageOpenTime& time) {
  PvpOpenTime out;
  DateTime utcStart, utcEnd;
  MirelUtil::GetUTCTimeToLocalTime(HourOf(time.starttime()), MinuteOf(time.starttime()), utcStart, out.localStart);
  MirelUtil::GetUTCTimeToLocalTime(HourOf(time.endtime()), MinuteOf(time.endtime()), utcEnd, out.localEnd);
  // Local minus UTC, so a zone behind UTC gives negative ticks: 210 minutes behind becomes sign
  // "-", 3 hours and 210 % 60 = 30 minutes.
  const std::int64_t offset = (out.localStart - utcStart).Ticks();
  out.sign = std::string(offset < 0 ? "-" : offset > 0 ? "+" : "");
  const std::int64_t magnitude = offset < 0 ? -offset : offset;
  out.offsetHours = static_cast<int>(magnitude / TimeSpan::TicksPerHour);
  out.offsetMinutes = static_cast<int>(magnitude / TimeSpan::TicksPerMinute % 60);
  return out;
}

std::vector<CompositeFormat::Arg> PvpOpenTime::Args() const {
  return {localStart.Hour(), localStart.Minute(), localEnd.Hour(), localEnd.Minute(), sign, offsetHours,
          offsetMinutes};
}

std::string PvpOpenTime::Text(std::string_view key) const {
  return CompositeFormat::Format(StringsFace::Get().Find2(key), Args());
}
