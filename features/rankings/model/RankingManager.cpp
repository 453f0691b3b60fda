/*
 * Asks the server for rankings and rewards, stores the answers and hands them out as pointers into
 * its own containers. A request starts the busy indicator and leaves a callback; the handler stops
 * the indicator, stores the data and then runs the callback, which can therefore read the new data
 * through the getters. Rank lists grow page by page within one season, while reward tables belong
 * to one season and content. The pushed season status goes its own way: it is stored with its
 * arrival time and counted down when read.
 */
#include "features/rankings/model/RankingManager.h"

#include <algorithm>
#include <utility>

#include "core/MirelClock.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkRankReturnRankInformation.h"
#include "services/StringsFace.h"
#include "ui/framework/UIThrobber.h"

namespace {

constexpr const char* kTag = "ranking";
constexpr int kClearRankPage = 30;
constexpr int kLevelRankPage = 50;


void StartBusy() { UIThrobber::StartIndicator(true, true, true, 30.0f); }
void StopBusy() { UIThrobber::StopIndicator(); }

// The reward type of the reply's main group.
int MainRewardType(int contentType) {
  // The result is the key under which the tables are stored, so GetRewardByRank has to be asked
  // with the same type: content 4 is found under Ordeal_Clear_Dimension, content 5 under
  // Ordeal_Season.
  switch (contentType) {
    case 4: return RankingManager::Ordeal_Clear_Dimension;
    case 5: return RankingManager::Ordeal_Season;
    case 8: return RankingManager::Instant_Maze;
    default: return RankingManager::Season;
  }
}

}  // namespace

const MirelNetworkMethodTable<RankingManager>& RankingManager::NetworkMethods() {
  static const MirelNetworkMethodTable<RankingManager> table = {
      MIREL_NETWORK_METHOD(RankingManager, On_sc_ranking_system_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RankingManager, On_sc_rank_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RankingManager, On_sc_ranking_rewardinfo_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RankingManager, On_sc_rank_list_guildname_search_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RankingManager, On_sc_alliance_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

RankingManager::RankingManager() = default;

// Shutdown is called here because a base class destructor could no longer reach this class's
// OnShutdown. The owner may have called it before; clearing the callbacks twice does no harm.
RankingManager::~RankingManager() { Shutdown(); }

// Drops the callbacks and the waiting flags, so that nothing stored here can call back into a
// window that has gone. The stored lists stay.
void RankingManager::OnShutdown() {
  ClearCallbackEvent();
  EventRankRewardListRes = nullptr;
  EventRankGuildNameSearch = nullptr;
  EventAllianceInfoRes.Clear();
  _awaitingRewardInfo = _awaitingClearRank = false;
}

// ---- the ranking-system list ----

void RankingManager::SendRankingSystemInfList(Callback onResult) {
  // The callback is registered before the stored list is checked, so both ways answer through the
  // same event. With a stored list no request goes out and the busy indicator does not start; an
  // empty list counts as not stored and is asked for again.
  EventRankingSystemInfoListRes.Wait(std::move(onResult));
  if (!_rankingSystemInfoList.empty()) {
    EventRankingSystemInfoListRes.Answer();
    return;
  }
  StartBusy();
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_ranking_system_list_req{});
}

void RankingManager::On_sc_ranking_system_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                   const KVNF::sc_ranking_system_list_res& reply) {
  StopBusy();
  _rankingSystemInfoList.assign(reply.list().begin(), reply.list().end());
  std::stable_sort(_rankingSystemInfoList.begin(), _rankingSystemInfoList.end(),
                   [](const KVNF::RankingSystemInfo& a, const KVNF::RankingSystemInfo& b) { return a.key() < b.key(); });
  // The shared copy keeps the order of the reply, while the manager's own list is sorted by key.
  // Both are in place before the callback runs.
  RefreshRankInformation({reply.list().begin(), reply.list().end()});
  EventRankingSystemInfoListRes.Answer();
}

bool RankingManager::ExistsRankInformation() { return Network::Rank::ReturnRankInformation::Exists(); }

// Returns the first entry of the content type whose grades include the given one, or null when
// there is none or no list has come. The pointer leads into the shared list, so it must not be
// kept across RefreshRankInformation, which replaces that list.
const KVNF::RankingSystemInfo* RankingManager::GetRankInformation(int content_type, int grade) {
  const auto& list = Network::Rank::ReturnRankInformation::List();
  if (!list) return nullptr;
  for (const KVNF::RankingSystemInfo& info : *list) {
    if (info.content_type() != content_type) continue;
    const auto& grades = info.content_grade();
    if (std::find(grades.begin(), grades.end(), grade) != grades.end()) return &info;
  }
  return nullptr;
}

void RankingManager::RefreshRankInformation(std::vector<KVNF::RankingSystemInfo> list) {
  Network::Rank::ReturnRankInformation::SetList(std::move(list));
}

// The keys come out in ascending order because the list was sorted by key when it was stored.
std::vector<int> RankingManager::GetRankingKeyList(int contentType) const {
  std::vector<int> keys;
  for (const KVNF::RankingSystemInfo& info : _rankingSystemInfoList) {
    if (info.content_type() == contentType) keys.push_back(info.key());
  }
  return keys;
}

// ---- rank lists ----

void RankingManager::SendRankingListReq(int rankKey, int season, std::int64_t allyTeam, int reqCount,
                                        int content_grade, Callback onResult, std::int64_t context) {
  StartBusy();
  std::int64_t start = 0;
  const auto stored = _seasonRankingListDic.find(rankKey);
  // Stored entries belong to the current season, so a request for another season starts at 0.
  // Otherwise the next page begins with the last stored place: 30 entries and a reqCount of 30 ask
  // for 29 to 58. The overlap does no harm, since StoreRange replaces an entry of the same rank.
  // An empty stored list would give -1 and is raised to 0.
  if (season == GetCurRankingSeason() && stored != _seasonRankingListDic.end()) {
    start = std::max<std::int64_t>(0, static_cast<std::int64_t>(stored->second.size()) - 1);
  }
  KVNF::cs_rank_list_req req;
  req.set_context(context);
  req.set_rankkey(rankKey);
  req.set_season(season);
  req.set_startrank(start);
  req.set_endrank(start + reqCount - 1);
  req.set_unique_id("");
  req.set_alliance_team(allyTeam);
  req.set_content_grade(content_grade);
  // A request with neither callback nor context leaves the event alone, and with it a callback
  // that another request may have waiting.
  if (onResult || context != 0) EventRankListRes.Wait(std::move(onResult));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void RankingManager::UpdateLevelRankingCacheData() {
  // The context is what lets the reply handler tell this answer from an ordinary rank list.
  SendRankingListReq(Character_Level_Individual, 0, 0, kLevelRankPage, 0, nullptr, kLevelRankingContext);
}

void RankingManager::On_sc_rank_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                         const KVNF::sc_rank_list_res& reply) {
  StopBusy();
  // The context is read from the reply, not from the handler's parameter. A level answer fills the
  // record by name and leaves the season's head data and lists untouched, so a refresh in the
  // background does not disturb an open ranking.
  if (reply.context() == kLevelRankingContext) {
    if (reply.has_single_result() && reply.single_result().has_single_info()) {
      const KVNF::RankingInfo& mine = reply.single_result().single_info();
      _levelRankingRecord[mine.name()] = mine.rank();
    }
    // Runs after the player's own entry, so for a name in both the rank of the range wins.
    for (const KVNF::RankingInfo& info : reply.range_result().range_info()) _levelRankingRecord[info.name()] = info.rank();
  } else {
    // A new season drops the lists of every rank key, as StoreRange would otherwise merge places
    // of two seasons into one list.
    if (reply.season() != res_last_data_season) {
      _seasonRankingListDic.clear();
      res_last_data_season = reply.season();
    }
    RankingListData data;
    data.Copy(reply);
    // One head is kept for all rank keys, so the season, status and time getters speak of the last
    // reply stored here, whichever ranking it was for.
    _curRankingListData = data;
    // There are three cases: no single result keeps the player's earlier entry, a single result
    // without an entry clears it, and one with an entry replaces it.
    if (reply.has_single_result()) {
      std::optional<KVNF::RankingInfo>& mine = _seasonMyRankingDic[reply.rankkey()];
      mine.reset();
      if (reply.single_result().has_single_info()) mine = reply.single_result().single_info();
    }
    if (reply.has_range_result()) StoreRange(reply.rankkey(), reply.range_result());
  }
  EventRankListRes.Answer();
}

void RankingManager::StoreRange(int rankKey, const KVNF::Ranking_GetRankRangeResult& range) {
  // The list is created even when the range is empty. From then on GetRankingDataList returns an
  // empty list and not null, which is how SendRewardInfoReq knows that the answer has come.
  std::vector<KVNF::RankingInfo>& list = _seasonRankingListDic[rankKey];
  for (const KVNF::RankingInfo& info : range.range_info()) {
    if (info.rank() < 0) {
      engine::Log::Warning(kTag, "ranking {}: an entry without a place ({}) is left out", rankKey, info.rank());
      continue;
    }
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&info](const KVNF::RankingInfo& stored) { return stored.rank() == info.rank(); });
    // A later entry takes the place of the stored one with its rank. With ranks 0 to 29 stored and
    // 29 to 58 coming in, rank 29 is renewed and 59 entries remain.
    if (same != list.end()) list.erase(same);
    list.push_back(info);
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const KVNF::RankingInfo& a, const KVNF::RankingInfo& b) { return a.rank() < b.rank(); });
}

// Null means that no range has been stored for the key this season. The pointer ends with the next
// change of season, which clears the lists, and a further page changes the list it leads to. The
// alliance team does not affect the result.
const std::vector<KVNF::RankingInfo>* RankingManager::GetRankingDataList(int rankKey,
                                                                         std::int64_t /*alliance_team*/) const {
  const auto it = _seasonRankingListDic.find(rankKey);
  return it == _seasonRankingListDic.end() ? nullptr : &it->second;
}

const KVNF::RankingInfo* RankingManager::GetMyRankingData(int rankKey) const {
  const auto it = _seasonMyRankingDic.find(rankKey);
  // A key without a reply and a reply without an entry for the player both read as null.
  return it == _seasonMyRankingDic.end() || !it->second ? nullptr : &*it->second;
}

int RankingManager::GetCurRankingSeason() const { return _curRankingListData ? _curRankingListData->season : 0; }

int RankingManager::GetRankingLastSeason() const {
  return _curRankingListData ? _curRankingListData->last_season : 0;
}

// Reads 1 before the first reply, unlike the other head getters, which read 0.
int RankingManager::GetCurSeasonStatus() const { return _curRankingListData ? _curRankingListData->status : 1; }

std::int64_t RankingManager::GetSeasonRemainTime() const {
  return _curRankingListData ? _curRankingListData->remain_time : 0;
}

std::optional<std::int64_t> RankingManager::GetPreLevelRanking(const std::string& name) const {
  const auto it = _levelRankingRecord.find(name);
  if (it == _levelRankingRecord.end()) return std::nullopt;
  return it->second;
}

void RankingManager::ClearCallbackEvent() {
  // The reward callback stays in place here; OnShutdown drops that one separately.
  EventRankingSystemInfoListRes.Clear();
  EventRankListRes.Clear();
  // The clear ranking's callback has gone: reward answers wait for it no more.
  _awaitingClearRank = false;
}

// ---- rewards ----

// The tables of one reply are kept until a reply for another season or
// another content comes: a table of one content never answers for another.
bool RankingManager::RewardsStored(int season, int contentType, int rewardType) const {
  return _rankingRewardListData && _rankingRewardListData->season == season &&
         _rankingRewardListData->contentype == contentType && _rewardRankingListDic.count(rewardType) != 0;
}

void RankingManager::RaiseRewardFlag(PacketStatusFlag flag) {
  _clearRankFlagForReward |= flag;
  constexpr int all = BestClearRank | MyClearRank | RewardRank;
  if ((_clearRankFlagForReward & all) != all) return;
  // The flags are reset before the callback runs, so a callback that asks for rewards again starts
  // with an empty set.
  _clearRankFlagForReward = None;
  if (EventRankRewardListRes) EventRankRewardListRes();
}

// Stored rewards are answered at once, before this method returns, and without a request. For
// CONTENT_TYPE the total clear ranking has to be stored as well; if just that is missing, it alone
// is asked for. Otherwise the rewards are requested, and for CONTENT_TYPE the clear ranking with
// them when it is not stored. One reward callback is held, so a new request takes the place of the
// one before.
void RankingManager::SendRewardInfoReq(int season, int contentType, int rewardType, Callback onResult) {
  EventRankRewardListRes = std::move(onResult);
  // A flag left from an earlier request would make the reward handler hold back the callback of
  // this one.
  _awaitingClearRank = false;
  const bool clearRankStored = GetRankingDataList(Ordeal_Clear_Total) != nullptr;
  if (RewardsStored(season, contentType, rewardType)) {
    if (contentType != CONTENT_TYPE || clearRankStored) {
      if (EventRankRewardListRes) EventRankRewardListRes();
      return;
    }
    RaiseRewardFlag(RewardRank);
    SendRankingListReq(Ordeal_Clear_Total, season, 0, kClearRankPage, 0, EventRankRewardListRes, CONTENT_TYPE);
    return;
  }
  StartBusy();
  _awaitingRewardInfo = true;
  _ranking_rewardinfo_req.set_contentype(contentType);
  _ranking_rewardinfo_req.set_season(season);
  MirelNetwork::Send(AGENTTYPE::FIELD, _ranking_rewardinfo_req);
  if (contentType != CONTENT_TYPE) return;
  if (clearRankStored) {
    RaiseRewardFlag(BestClearRank);
    return;
  }
  // The clear rewards name the clears of their floors: the callback runs
  // once both answers are in, whichever comes first.
  _awaitingClearRank = true;
  // If the list comes first, _awaitingRewardInfo is still set and the reward handler runs the
  // callback later. If the rewards come first, their handler returns early and the callback runs
  // from here. The lambda holds this, so it must be dropped before the manager goes, which
  // OnShutdown does through ClearCallbackEvent.
  SendRankingListReq(Ordeal_Clear_Total, season, 0, kClearRankPage, 0, [this] {
    _awaitingClearRank = false;
    if (!_awaitingRewardInfo && EventRankRewardListRes) EventRankRewardListRes();
  }, CONTENT_TYPE);
}

void RankingManager::On_sc_ranking_rewardinfo_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                  const KVNF::sc_ranking_rewardinfo_res& reply) {
  StopBusy();
  // Replies for the same season and content are merged into the stored tables. The comparison
  // needs the previous reply's data, so it has to come before that data is replaced below.
  if (!_rankingRewardListData || _rankingRewardListData->season != reply.season() ||
      _rankingRewardListData->contentype != reply.contentype()) {
    _rewardRankingListDic.clear();
    _allianceRewardRankingListDic.clear();
  }
  _rankingRewardListData = RankingRewardListData::From(reply);
  const int content = reply.contentype();
  const RankingRewardListData& data = *_rankingRewardListData;
  StoreRewards(_rewardRankingListDic, data.rewardInfo, MainRewardType(content), true);
  // The order of these calls matters where two groups share a table. With content 5 the main and
  // the guild group both go to Ordeal_Season, and a guild reward replaces a main one of the same
  // grade and rank. With content 4 the alliance group follows the main group into
  // Ordeal_Clear_Dimension.
  StoreRewards(_rewardRankingListDic, data.rewardInfo_guild, content == 5 ? Ordeal_Season : Ordeal_Clear_Guild, true);
  StoreRewards(_rewardRankingListDic, data.rewardInfo_alliance, Ordeal_Clear_Dimension, false);
  // The alliance's victory rewards, by the reply's main reward type.
  StoreRewards(_allianceRewardRankingListDic, data.rewardInfo_victory_alliance, MainRewardType(content), true);
  _awaitingRewardInfo = false;
  // The flag above is cleared first, so the clear ranking's callback finds the rewards in and runs
  // the waiting callback itself.
  if (_awaitingClearRank) return;
  if (EventRankRewardListRes) EventRankRewardListRes();
}

// With byGrade a reward is known by grade and rank together and the table is sorted by rank;
// without it the grade alone counts and the highest grade comes first. Two rewards of grade 3 for
// ranks 1 and 2 both stay in the first case, while in the second the later one replaces the
// earlier.
void RankingManager::StoreRewards(RewardTables& tables, const std::shared_ptr<RankingRewardListData::Group>& group,
                                  int rewardType, bool byGrade) {
  // A missing group creates no table, so RewardsStored goes on reporting that type as not stored.
  // A group without rewards does create an empty one.
  if (!group) return;
  std::vector<KVNF::RewardByRank>& table = tables[rewardType];
  for (const KVNF::RewardByRank& reward : group->rankreward) {
    const auto same = std::find_if(table.begin(), table.end(), [&](const KVNF::RewardByRank& stored) {
      return stored.content_grade() == reward.content_grade() && (!byGrade || stored.rank() == reward.rank());
    });
    if (same != table.end()) table.erase(same);
    table.push_back(reward);
  }
  if (byGrade) {
    std::stable_sort(table.begin(), table.end(),
                     [](const KVNF::RewardByRank& a, const KVNF::RewardByRank& b) { return a.rank() < b.rank(); });
  } else {
    std::stable_sort(table.begin(), table.end(), [](const KVNF::RewardByRank& a, const KVNF::RewardByRank& b) {
      return a.content_grade() > b.content_grade();
    });
  }
}

// Null means that no table was stored for the type. A reply for another season or content clears
// the tables and ends the pointer.
const std::vector<KVNF::RewardByRank>* RankingManager::GetRewardByRank(int rewardType) const {
  const auto it = _rewardRankingListDic.find(rewardType);
  return it == _rewardRankingListDic.end() ? nullptr : &it->second;
}

const std::vector<KVNF::RewardByRank>* RankingManager::GetAllianceRewardByRank(int rewardType) const {
  const auto it = _allianceRewardRankingListDic.find(rewardType);
  return it == _allianceRewardRankingListDic.end() ? nullptr : &it->second;
}

int RankingManager::GetRewardSeason() const { return _rankingRewardListData ? _rankingRewardListData->season : 0; }

int RankingManager::GetRewardContentType() const {
  return _rankingRewardListData ? _rankingRewardListData->contentype : 0;
}

// ---- guild-name search ----

void RankingManager::SendRankGuildNameSearchReq(int rankkey, int season, const std::string& name,
                                                SearchCallback onResult) {
  StartBusy();
  // One search callback is held, so a second search before the answer takes the place of the first
  // one's.
  EventRankGuildNameSearch = std::move(onResult);
  _rank_guildname_search_req.set_search_name(name);
  _rank_guildname_search_req.set_rankkey(rankkey);
  _rank_guildname_search_req.set_season(season);
  MirelNetwork::Send(AGENTTYPE::FIELD, _rank_guildname_search_req);
}

void RankingManager::On_sc_rank_list_guildname_search_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                          const KVNF::sc_rank_list_guildname_search_res& reply) {
  StopBusy();
  if (reply.result() != 0) {
    // Null tells the caller that the search was refused. The result of the search before stays
    // stored.
    if (EventRankGuildNameSearch) EventRankGuildNameSearch(nullptr);
    return;
  }
  if (!reply.has_range_result()) return;
  _rankGuildNameSearchList.assign(reply.range_result().range_info().begin(), reply.range_result().range_info().end());
  // The callback gets the manager's own list, which the next successful search overwrites. A
  // search without hits passes an empty list here, not null.
  if (EventRankGuildNameSearch) EventRankGuildNameSearch(&_rankGuildNameSearchList);
}

const std::vector<KVNF::RankingInfo>* RankingManager::GetSearchDataList() const {
  // Unlike the callback, this getter reports an empty result as null.
  return _rankGuildNameSearchList.empty() ? nullptr : &_rankGuildNameSearchList;
}

// ---- alliance groups ----

void RankingManager::SendAllianceInfoReq(Callback onResult) {
  StartBusy();
  EventAllianceInfoRes.Wait(std::move(onResult));
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_alliance_info_req{});
}

// The answer ends the busy indicator of the request and runs its callback.
void RankingManager::On_sc_alliance_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                             const KVNF::sc_alliance_info_res& reply) {
  StopBusy();
  // A refusal still runs the callback, so the one who asked is not left waiting, but the refusal
  // itself shows in the log alone.
  if (reply.result() != 0) engine::Log::Warning(kTag, "the alliance groups were refused ({})", reply.result());
  EventAllianceInfoRes.Answer();
}

// ---- pushed status ----

void RankingManager::SetData(const KVNF::PCControlRankingStatus& status) {
  const int type = status.rank_type();
  // The type becomes an array index below, so a value from the server outside 0 to MAX - 1 is
  // dropped.
  if (type < 0 || type >= MAX) {
    engine::Log::Warning(kTag, "a ranking status for rank type {} is left out", type);
    return;
  }
  RankingStatusData& slot = _rankingStatusDatas[static_cast<std::size_t>(type)];
  slot._rank_status = status.rank_status();
  slot._remaind_time = static_cast<float>(status.remained_time());
  // The server sends the time left once. The arrival time is kept with it so that readers can work
  // out what remains without a further message.
  slot._remaindStartupTime = MirelClock::RealtimeSinceStartup();
}

const RankingManager::RankingStatusData* RankingManager::Slot(int rank_type) const {
  if (rank_type < 0 || rank_type >= MAX) return nullptr;
  return &_rankingStatusDatas[static_cast<std::size_t>(rank_type)];
}

bool RankingManager::TryGetRankingStatus(int rank_type, int& rankStatus, std::string& rankStatusStr,
                                         float& remainTime) const {
  static const RankingStatusData none;
  // A type outside the range reads like a slot in its default state, so the outputs are filled in
  // that case too.
  const RankingStatusData& slot = Slot(rank_type) ? *Slot(rank_type) : none;
  rankStatusStr.clear();
  remainTime = 0;
  rankStatus = slot._rank_status;
  // Without a positive status the result is false, with a text to show and no time left.
  if (slot._rank_status <= 0) {
    rankStatusStr = StringsFace::Text("unionRanking_ui_26");
    return false;
  }
  switch (slot._rank_status) {
    // A running season leaves the text empty, so the caller has the remaining time to show
    // instead.
    case TYPE_RANKSYSTEM_STATUS_ONGOINNG: break;
    case TYPE_RANKSYSTEM_STATUS_END_CONFIRMING: rankStatusStr = StringsFace::Text("unionRanking_ui_27"); break;
    case TYPE_RANKSYSTEM_STATUS_END_CONFIRM_COMPLETE: rankStatusStr = StringsFace::Text("comn_seasonEnd"); break;
    case TYPE_RANKSYSTEM_STATUS_MAINTENANCE: rankStatusStr = StringsFace::Text("comn_checking"); break;
    // A positive status not listed gets the same text as no status, yet the method goes on to
    // return true with the time left.
    default: rankStatusStr = StringsFace::Text("unionRanking_ui_26"); break;
  }
  const float passed = MirelClock::RealtimeSinceStartup() - slot._remaindStartupTime;
  // With 100 seconds received at 50, a call at 80 gives 70 and a call at 200 gives 0, as the
  // result does not go below zero.
  remainTime = std::max(0.0f, slot._remaind_time - passed);
  return true;
}

bool RankingManager::IsRemaindTime(int rank_type) const {
  const RankingStatusData* slot = Slot(rank_type);
  if (!slot) return false;
  // Looks at the time alone and not at the status. At the very moment the time runs out the result
  // is already false.
  return MirelClock::RealtimeSinceStartup() - slot->_remaindStartupTime < slot->_remaind_time;
}
