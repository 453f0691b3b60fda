/*
 * Turns the arena's server replies into the records that views read from one shared instance. Each
 * setter copies what it needs from its reply, so nothing points into a message afterwards. The
 * stage record also notes the clocks at arrival, from which the remaining time and the season's
 * dates are worked out later. The instance is made on first access and emptied in place.
 */
#include "features/pvp/model/MirelPvpDataContext.h"

#include <cmath>

#include "core/MirelClock.h"
#include "services/StringsFace.h"
#include "util/SingleInstance.h"

namespace {

std::vector<KVNF::RankingInfo> Copy(const google::protobuf::RepeatedPtrField<KVNF::RankingInfo>& list) {
  return {list.begin(), list.end()};
}

// A literal inside a date pattern: quoted, its own quotes escaped.
std::string Quoted(const std::string& text) {
  // Each quote in the text closes the literal, adds an escaped quote and opens the literal again,
  // so d' becomes 'd'\'''.
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

}  // namespace

// ---- PvPData ----

void MirelPvpDataContext::PvPData::SetData(const KVNF::sc_pvp_stage_info_res& reply) {
  pvp_type = reply.pvp_type();
  pvp_status = reply.pvp_status();
  // Only the first entry is kept, and a reply without entries leaves the earlier ticket count
  // standing.
  if (reply.ticket_counts_size() > 0) ticket_count = reply.ticket_counts(0);
  rank = reply.rank();
  point = reply.point();
  point_min = reply.point_min();
  point_max = reply.point_max();
  remain_sec = reply.remain_sec();
  total_sec = reply.total_sec();
  end_time = DateTime::Now().AddSeconds(static_cast<double>(remain_sec));
  // The start is counted back from the end: with 3600 of 7200 seconds remaining, the season ends
  // in an hour and began an hour ago.
  start_time = end_time.AddSeconds(-static_cast<double>(total_sec));
  realtimeSinceStartup = MirelClock::RealtimeSinceStartup();
}

std::int64_t MirelPvpDataContext::PvPData::RemainSeconds() const {
  // The cast cuts off the fraction, so 2.9 seconds gone count as 2. The result is not clamped and
  // falls below zero once the time has run out.
  const auto elapsed = static_cast<std::int64_t>(MirelClock::RealtimeSinceStartup() - realtimeSinceStartup);
  return remain_sec - elapsed;
}

std::string MirelPvpDataContext::PvPData::GetSeasonDuration() const {
  StringsFace& strings = StringsFace::Get();
  const std::string pattern =
      SeasonDatePattern(strings.Find2("pvpUI_year"), strings.Find2("pvpUI_month"), strings.Find2("pvpUI_day"));
  return strings.Find2("pvpUI_period") + " : " + start_time.Format(pattern) + " ~ " + end_time.Format(pattern);
}

std::string MirelPvpDataContext::SeasonDatePattern(const std::string& year, const std::string& month,
                                                   const std::string& day) {
  return "yyyy" + Quoted(year) + " MM" + Quoted(month) + " dd" + Quoted(day);
}

// ---- PvPBestRecord ----

void MirelPvpDataContext::PvPBestRecord::SetRecords(const KVNF::sc_pvp_best_rank_res& reply) {
  season = reply.season();
  pvp_type = reply.pvp_type();
  const auto& infos = reply.infos();
  if (infos.size() == 2) {
    // The two entries may come in either order; the one whose season equals the reply's is current
    // and the other is previous.
    const int current = infos[0].season() == reply.season() ? 0 : 1;
    const KVNF::Pvp_Rank& cur = infos[current];
    const KVNF::Pvp_Rank& prev = infos[1 - current];
    curBestPoint = cur.point();
    curBestRank = cur.rank();
    prevBestPoint = prev.point();
    prevBestRank = prev.rank();
  } else if (infos.size() == 1) {
    const KVNF::Pvp_Rank& only = infos[0];
    // A single entry fills only its own side, and the other side is set to zero so that no older
    // value remains.
    const bool isCurrent = only.season() == reply.season();
    curBestPoint = isCurrent ? only.point() : 0;
    curBestRank = isCurrent ? only.rank() : 0;
    prevBestPoint = isCurrent ? 0 : only.point();
    prevBestRank = isCurrent ? 0 : only.rank();
  }
}

// ---- PVPRanking ----

void MirelPvpDataContext::PVPRanking::SetRankingList(const KVNF::sc_rank_list_res& reply) {
  season = reply.season();
  rankkey = reply.rankkey();
  startRank = reply.startrank();
  endRank = reply.endrank();
  last_season = reply.last_season();
  remain_time = reply.remain_time();
  status = reply.status();
  myRankingInfo.reset();
  if (reply.has_single_result()) myRankingInfo = reply.single_result().single_info();
  // No value means the reply had no range result, which differs from a range result with an empty
  // list.
  rankingList.reset();
  if (reply.has_range_result()) rankingList = Copy(reply.range_result().range_info());
}

bool MirelPvpDataContext::PVPRanking::IsMyRanking(const KVNF::RankingInfo& info) const {
  // Without an own entry from the last reply, nothing counts as the player's.
  if (!myRankingInfo) return false;
  return myRankingInfo->user_info().aid() == info.user_info().aid() &&
         myRankingInfo->user_info().char_id() == info.user_info().char_id();
}

// ---- PVPExtraRanking ----

void MirelPvpDataContext::PVPExtraRanking::SetExtraRankingList(const KVNF::sc_pvp_extra_rank_list_res& reply) {
  season = reply.season();
  pvp_type = reply.pvp_type();
  rank_type = reply.rank_type();
  extra_rankingList.reset();
  if (reply.has_result_info()) extra_rankingList = Copy(reply.result_info().range_info());
}

// ---- the instance ----

MirelPvpDataContext& MirelPvpDataContext::Instance() {
  using Slot = SingleInstance<MirelPvpDataContext>;
  if (!Slot::Has()) Slot::Set(std::make_shared<MirelPvpDataContext>());
  return *Slot::Get();
}

// The same object, emptied: references taken before stay valid.
void MirelPvpDataContext::Reset() { Instance() = MirelPvpDataContext{}; }
