#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/connector/records/pvp_ranking.pb.h"
#include "util/CompositeFormat.h"
#include "util/DateTime.h"

// One daily opening period of the arena, from the server's UTC HHMMSS
// numbers to local time (today's date), with the zone offset shown beside
// it. Every opening-hours text of the arena is made here, so that server
// times are converted once, by one rule.
struct PvpOpenTime {
  DateTime localStart, localEnd;
  // "-", "+" or "" for UTC; the offset's hours and minutes, never negative.
  std::string sign;
  int offsetHours = 0, offsetMinutes = 0;

  static PvpOpenTime From(const KVNF::PvpStageOpenTime& time);
  // The hour and minute of an HHMMSS number.
  static int HourOf(int hhmmss) { return hhmmss / 10000; }
  static int MinuteOf(int hhmmss) { return hhmmss / 100 % 100; }

  // The seven arguments of the opening-hours texts: local start hour and
  // minute, local end hour and minute, sign, offset hours and minutes.
  std::vector<CompositeFormat::Arg> Args() const;
  // The text of the key formatted with Args().
  std::string Text(std::string_view key) const;
  // Local now lies strictly inside the period (an end before the start
  // never does).
  bool IsOpenAt(const DateTime& localNow) const { return localStart < localNow && localNow < localEnd; }
};
