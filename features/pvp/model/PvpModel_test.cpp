// The PvP manager's state and flags, its list and record requests, the
// arena's data records, the stage-control and stage-info replies and the
// opening-hours texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/PvpOpenTime.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/NetworkMain.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "util/DateTime.h"

namespace {

using M = MirelPvpManager;
using UI::PVP::ControlType;
using UI::PVP::PvpState;

// Runs the real manager and reply modules against recording services. The state, the data context
// and the reply callbacks are static, so they are emptied before each test; the state and the data
// are emptied again afterwards. Every state change a subscriber hears lands in seen, in order.
class PvpModelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    M::ResetState();
    MirelPvpDataContext::Reset();
    Network::PVP::ReturnPVPAction::ClearCallbacks();
    Network::PVP::ReturnPVPInformation::ClearCallbacks();
    manager.Init();
    // Must follow ResetState, which clears all subscribers.
    token = M::SubscribePvpState([this](PvpState s) { seen.push_back(s); });
    // Subscribing reports the current state at once; that first None is removed so that seen holds
    // only what the test causes.
    seen.clear();
  }
  void TearDown() override {
    manager.Shutdown();
    M::ResetState();
    MirelPvpDataContext::Reset();
    DateTime::SetClock(nullptr);
    EngineTest::TearDown();
  }
  // Builds a control record as the server would push it. The stadium key 501 is what the HUD's
  // open callback should receive.
  static KVNF::PCControlPvp Push(int status, int rank = 3) {
    KVNF::PCControlPvp p;
    p.set_status(status);
    p.set_rank(rank);
    p.set_stadium_key(501);
    return p;
  }
  // Hands a stage-control reply straight to a fresh module, without the network. A callback given
  // to the static Send is still answered, because the waiting callbacks do not belong to one
  // module object.
  void Control(int result, ControlType type, int matching) {
    KVNF::sc_pvp_stage_control_res res;
    res.set_result(result);
    res.set_control_type(static_cast<int>(type));
    res.set_matching_type(matching);
    Network::PVP::ReturnPVPAction module;
    module.Receive(0, res);
  }

  // Each recorder stands before the ScopedFace that points to it, and the manager after them all,
  // so destruction runs the other way: the manager goes while its services still exist.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  M manager;
  engine::EventToken token;
  std::vector<PvpState> seen;
};

// Of the five requests, two are dropped: the repeated None and the None during PvpEnterWait. The
// other three reach the subscriber.
TEST_F(PvpModelTest, StateRequestsKeepTheirGuardsAndTellSubscribersInOrder) {
  M::SetPvpState(PvpState::None);  // the current state again
  EXPECT_TRUE(seen.empty());
  M::SetPvpState(PvpState::PvpEnterWait);
  M::SetPvpState(PvpState::None);  // ignored while entering
  EXPECT_EQ(M::CurrentState(), PvpState::PvpEnterWait);
  // Another state than None leaves PvpEnterWait, after which None is accepted again.
  M::SetPvpState(PvpState::MatchedCancel);
  M::SetPvpState(PvpState::None);
  EXPECT_EQ(seen, (std::vector<PvpState>{PvpState::PvpEnterWait, PvpState::MatchedCancel, PvpState::None}));
  std::vector<PvpState> late;
  M::SubscribePvpState([&](PvpState s) { late.push_back(s); });
  // A late subscriber hears only the state as it is now, not the changes before it.
  EXPECT_EQ(late, std::vector<PvpState>{PvpState::None});
}

TEST_F(PvpModelTest, APushedRecordMapsItsStatusOpensTheHudAndKeepsTheGrade) {
  std::vector<int> opened;
  M::SetHudLink({.open = [&](int key) { opened.push_back(key); },
                 .closeAll = {},
                 .currentRetryOn = {},
                 .currentPvpTypeKey = {}});
  struct Case {
    int status;
    PvpState expected;
  };
  // The order matters: status 4 has no mapping and comes after 2, so PvpStart must remain. Status
  // 0 can then lead to None because the state is not PvpEnterWait.
  for (const Case& c : {Case{1, PvpState::PvpStartWait}, Case{2, PvpState::PvpStart}, Case{4, PvpState::PvpStart},
                        Case{0, PvpState::None}}) {
    const KVNF::PCControlPvp push = Push(c.status, 4);
    manager.UpdatePCControlPvp(&push);
    EXPECT_EQ(M::CurrentState(), c.expected) << "status " << c.status;
  }
  // Four pushes open the HUD four times, also the one that left the state alone.
  EXPECT_EQ(opened, (std::vector<int>{501, 501, 501, 501}));
  EXPECT_EQ(M::Rank(), 4);
  ASSERT_NE(M::PCControlPvp(), nullptr);
  // A null record is ignored altogether, so the HUD is not opened a fifth time.
  manager.UpdatePCControlPvp(nullptr);
  EXPECT_EQ(opened.size(), 4u);
  // An action is stored first so that the finish can be seen to clear it.
  M::SetControlType(ControlType::RetryRequestOrAccept);
  const KVNF::PCControlPvp finish = Push(3);
  manager.UpdatePCControlPvp(&finish);
  EXPECT_EQ(M::CurrentState(), PvpState::PvpFinish);
  EXPECT_EQ(M::LastControlType(), ControlType::None);
}

// Goes from a waiting room to a stadium to a capsule outside PvP. The first two set opposite room
// flags and leave the HUD open; the last clears the flags and closes it.
TEST_F(PvpModelTest, ARelayStartReadsTheLoadedCapsulesKind) {
  int closed = 0;
  M::SetHudLink({.open = {}, .closeAll = [&] { ++closed; }, .currentRetryOn = {}, .currentPvpTypeKey = {}});
  world.capsuleRecords["wait"].capsuleExType = static_cast<int>(CapsuleExType::PVP_WATING);
  world.capsuleRecords["arena"].capsuleExType = static_cast<int>(CapsuleExType::PVP_AI);
  world.capsuleTable = {"wait", "arena"};
  MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  entry.SetloadedCapsuleGUID("wait");
  M::OnRelayStartRes();
  EXPECT_TRUE(M::IsPvpMap());
  EXPECT_TRUE(M::IsWaitRoom());
  EXPECT_FALSE(M::IsPvpRoom());
  entry.SetloadedCapsuleGUID("arena");
  M::OnRelayStartRes();
  EXPECT_TRUE(M::IsPvpRoom());
  EXPECT_FALSE(M::IsWaitRoom());
  EXPECT_EQ(closed, 0);
  // Without a state other than None, the quiet reset below would not show.
  M::SetPvpState(PvpState::PvpStart);
  seen.clear();
  entry.SetloadedCapsuleGUID("field");  // not in the table
  M::OnRelayStartRes();
  EXPECT_FALSE(M::IsPvpMap());
  EXPECT_EQ(M::CurrentState(), PvpState::None);
  EXPECT_TRUE(seen.empty());  // set quietly
  EXPECT_EQ(closed, 1);
  entry.SetloadedCapsuleGUID("");
}

// The first request has to wait for the reply. The second is answered from the stored list but is
// sent all the same, which gives two answers and two requests.
TEST_F(PvpModelTest, TheRankingSystemListAnswersAtOnceWhenKnownAndStillAsks) {
  int answers = 0;
  manager.SendPvpRank([&] { ++answers; });
  EXPECT_EQ(answers, 0);
  KVNF::sc_ranking_system_list_res list;
  auto& info = *list.add_list();
  info.set_key(77);
  info.set_content_type(2);
  info.add_content_grade(1);
  info.add_content_grade(15);
  manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, list);
  EXPECT_EQ(answers, 1);
  manager.SendPvpRank([&] { ++answers; });
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_system_list_req>().size(), 2u);
  // The second callback was already answered from the stored list, so this reply finds nobody
  // waiting and the count stays at 2.
  manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, list);
  EXPECT_EQ(answers, 2);
  ASSERT_NE(manager.GetRankingSystemInfo(2, 15), nullptr);
  EXPECT_EQ(manager.GetRankingSystemInfo(2, 15)->key(), 77);
  // Both the content type and the grade must match: type 2 covers the grades 1 and 15 but not 3,
  // and no entry has type 1.
  EXPECT_EQ(manager.GetRankingSystemInfo(2, 3), nullptr);
  EXPECT_EQ(manager.GetRankingSystemInfo(1, 1), nullptr);
}

TEST_F(PvpModelTest, BestRecordsSortTheSeasons) {
  int calls = 0;
  manager.SendPvpRankOfBest(9, [&](const KVNF::sc_pvp_best_rank_res&) { ++calls; });
  const auto sent = connector.SentOf<KVNF::cs_pvp_best_rank_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->pvp_type(), 9);
  KVNF::sc_pvp_best_rank_res res;
  // The reply is for season 5 but its only entry is from season 4, so that entry counts as the
  // previous best and the current one reads zero.
  res.set_season(5);
  auto& older = *res.add_infos();
  older.set_season(4);
  older.set_point(120);
  older.set_rank(2);
  manager.On_sc_pvp_best_rank_res(AGENTTYPE::FIELD, 0, res);
  // The callback is answered once and then forgotten; the repeated reply still writes the record.
  manager.On_sc_pvp_best_rank_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(calls, 1);
  // A reference to the shared record, so it also shows what the later reply writes.
  const auto& best = MirelPvpDataContext::Instance().bestRecord;
  EXPECT_EQ(best.curBestRank, 0);
  EXPECT_FLOAT_EQ(best.curBestPoint, 0);
  EXPECT_EQ(best.prevBestRank, 2);
  EXPECT_FLOAT_EQ(best.prevBestPoint, 120);
  // The reply now lists season 4 and then season 5, so the current entry is found by its season
  // and not by its position.
  auto& current = *res.add_infos();
  current.set_season(5);
  current.set_point(300);
  current.set_rank(3);
  manager.On_sc_pvp_best_rank_res(AGENTTYPE::FIELD, 0, res);  // the current one second
  EXPECT_EQ(best.curBestRank, 3);
  EXPECT_EQ(best.prevBestRank, 2);
}

TEST_F(PvpModelTest, TheRankingRecordKnowsThePlayersOwnEntry) {
  auto& ranking = MirelPvpDataContext::Instance().ranking;
  KVNF::RankingInfo mine;
  mine.mutable_user_info()->set_aid(8);
  mine.mutable_user_info()->set_char_id(2);
  // Before any reply there is no own entry, so even the player's own data does not match.
  EXPECT_FALSE(ranking.IsMyRanking(mine));
  KVNF::sc_rank_list_res res;
  *res.mutable_single_result()->mutable_single_info() = mine;
  res.mutable_range_result()->add_range_info()->set_rank(0);
  res.set_status(2);
  ranking.SetRankingList(res);
  EXPECT_TRUE(ranking.IsMyRanking(mine));
  KVNF::RankingInfo other = mine;
  // Same account, another character: the account alone is not enough.
  other.mutable_user_info()->set_char_id(3);
  EXPECT_FALSE(ranking.IsMyRanking(other));
  ASSERT_TRUE(ranking.rankingList);
  EXPECT_EQ(ranking.rankingList->size(), 1u);
}

// The matching type picks the queue state, 2 for friendly and 1 for rank. Without a HUD link there
// is no retryOn value and the search stays queued.
TEST_F(PvpModelTest, ASuccessfulSearchQueuesAndAHudWithoutRetryGoesStraightToEntering) {
  Control(0, ControlType::MatchSearch, 2);
  EXPECT_EQ(seen, std::vector<PvpState>{PvpState::MatchingFriendly});
  EXPECT_EQ(M::LastControlType(), ControlType::MatchSearch);
  // Leaves the friendly queue so that the second search starts from None; clearing seen then
  // removes that step from the record.
  M::SetPvpState(PvpState::None);
  seen.clear();
  M::SetHudLink(
      {.open = {}, .closeAll = {}, .currentRetryOn = [] { return std::optional<int>(0); }, .currentPvpTypeKey = {}});
  // With a retryOn of 0, this one reply walks through queued, matched and entering, and the
  // subscriber hears all three.
  Control(0, ControlType::MatchSearch, 1);
  EXPECT_EQ(seen, (std::vector<PvpState>{PvpState::MatchingRank, PvpState::MatchedSuccess, PvpState::PvpEnterWait}));
}

TEST_F(PvpModelTest, QuitAndFailuresChangeNoState) {
  Control(0, ControlType::Quit, 0);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(M::LastControlType(), ControlType::Quit);
  // A failed reply does not replace the last action either, which therefore remains Quit from the
  // successful reply before.
  Control(4, ControlType::MatchSearch, 1);  // INVALID_STATE: silent
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(M::LastControlType(), ControlType::Quit);
}

// Checks that the stadium key, the action and the matching type each land in their own request
// field. Two replies follow one request, and only the first finds the callback.
TEST_F(PvpModelTest, StageControlSendsItsActionAndAnswersTheCallback) {
  int answers = 0;
  Network::PVP::ReturnPVPAction::Send(3, ControlType::MatchSearch, UI::PVP::MatchType::Rank,
                                      [&](const KVNF::sc_pvp_stage_control_res&) { ++answers; });
  const auto sent = connector.SentOf<KVNF::cs_pvp_stage_control_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->control_type(), 3);
  EXPECT_EQ(sent[0]->matching_type(), 1);
  EXPECT_EQ(sent[0]->stadium_key(), 3);
  Control(0, ControlType::MatchSearch, 1);
  Control(0, ControlType::MatchSearch, 1);
  EXPECT_EQ(answers, 1);
}

// One reply feeds two places: the season data in the data context and the grade in the manager.
TEST_F(PvpModelTest, StageInformationFillsTheDataAndTheGrade) {
  KVNF::sc_pvp_stage_info_res res;
  res.set_pvp_type(1);
  res.set_pvp_status(1);
  res.set_rank(2);
  res.set_point(1200);
  res.set_point_max(1500);
  res.set_remain_sec(3600);
  res.set_total_sec(7200);
  res.add_ticket_counts()->set_stadium_key(501);
  Network::PVP::ReturnPVPInformation module;
  module.Receive(0, res);
  const auto& data = MirelPvpDataContext::Instance().pvpData;
  EXPECT_EQ(M::Rank(), 2);
  EXPECT_EQ(data.pvp_status, 1);
  ASSERT_TRUE(data.ticket_count);
  EXPECT_EQ(data.ticket_count->stadium_key(), 501);
  // The start is derived from the end, so their distance is exactly total_sec: 7200 seconds of
  // 10,000,000 ticks each.
  EXPECT_EQ((data.end_time - data.start_time).Ticks(), 7200LL * 10'000'000);
  // The same reply without tickets must not wipe the count already stored.
  res.clear_ticket_counts();
  module.Receive(0, res);  // no ticket entry: the old one stays
  EXPECT_EQ(data.ticket_count->stadium_key(), 501);
}

// Unquoted, the word M would read as a month field; quoted, it follows 03 as plain text. The day
// word ends in a quote to exercise the escaping.
TEST_F(PvpModelTest, TheSeasonDatePatternQuotesTheLocalisedWords) {
  const std::string pattern = MirelPvpDataContext::SeasonDatePattern("y.", "M", "d'");
  const DateTime date = *DateTime::FromParts(2026, 3, 4, 0, 0, 0, 0, DateTime::Kind::Local);
  EXPECT_EQ(date.Format(pattern), "2026y. 03M 04d'");
}

// Opening hours in a zone west and east of UTC, and at UTC.
class PvpOpenTimeTest : public ::testing::Test {
 protected:
  // Notes whether TZ was set as well as its value, so that TearDown can remove it again instead of
  // leaving it empty. The clock is fixed at noon UTC, which makes the date and the opening checks
  // repeatable.
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    if (tz) oldTz_ = tz;
    hadTz_ = tz != nullptr;
    DateTime::SetClock([] { return DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0, DateTime::Kind::Utc)->Ticks(); });
  }
  void TearDown() override {
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    // The C library takes up a changed TZ only here, so tzset follows each change.
    tzset();
    DateTime::SetClock(nullptr);
  }
  // Takes a POSIX zone string, where the offset is what must be added to local time to reach UTC:
  // a minus sign means east and a plain number means west.
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  // Times are whole numbers read as HHMMSS, so 113000 is 11:30:00 and a morning hour loses its
  // leading zero.
  static KVNF::PvpStageOpenTime Time(int start, int end) {
    KVNF::PvpStageOpenTime t;
    t.set_starttime(start);
    t.set_endtime(end);
    return t;
  }
  std::string oldTz_;
  bool hadTz_ = false;
};

TEST_F(PvpOpenTimeTest, TimesBeforeTenAndZoneOffsetsReadAsTheyShould) {
  Zone("UTC0");
  PvpOpenTime utc = PvpOpenTime::From(Time(93000, 113000));  // 09:30 has five digits
  EXPECT_EQ(utc.localStart.Hour(), 9);
  EXPECT_EQ(utc.localStart.Minute(), 30);
  EXPECT_EQ(utc.sign, "");
  EXPECT_EQ(utc.offsetHours, 0);
  EXPECT_EQ(utc.offsetMinutes, 0);
  Zone("XST-5:30");  // five and a half hours east
  PvpOpenTime east = PvpOpenTime::From(Time(93000, 113000));
  // 09:30 UTC plus 5:30 is 15:00 local time.
  EXPECT_EQ(east.localStart.Hour(), 15);
  EXPECT_EQ(east.localStart.Minute(), 0);
  EXPECT_EQ(east.sign, "+");
  EXPECT_EQ(east.offsetHours, 5);
  EXPECT_EQ(east.offsetMinutes, 30);
  Zone("YST3:30");  // three and a half hours west: the parts after the sign stay positive
  PvpOpenTime west = PvpOpenTime::From(Time(93000, 113000));
  // 09:30 UTC less 3:30 is 06:00 local time.
  EXPECT_EQ(west.localStart.Hour(), 6);
  EXPECT_EQ(west.sign, "-");
  EXPECT_EQ(west.offsetHours, 3);
  EXPECT_EQ(west.offsetMinutes, 30);
}

TEST_F(PvpOpenTimeTest, TheClosedArenaMessageListsEachPeriod) {
  Zone("UTC0");
  RecordingStrings strings;
  ScopedFace<StringsFace> face{&strings};
  strings.texts = {{"pvpUI_openTime_info", "Open hours:"},
                   {"pvpUI_openTime_popup", "{0:00}:{1:00}~{2:00}:{3:00} (UTC{4}{5}:{6:00})"}};
  KVNF::sc_pvp_stage_control_res res;
  // Without periods, only the heading remains, with no line break after it.
  EXPECT_EQ(Network::PVP::ReturnPVPAction::OpenTimeMessage(res), "Open hours:");
  *res.add_open_time() = Time(93000, 113000);
  *res.add_open_time() = Time(200000, 220000);
  // Placeholders 0 to 3 take the start and end hours and minutes, and 4 to 6 the sign, hours and
  // minutes of the offset. At UTC the sign is empty, which gives UTC0:00.
  EXPECT_EQ(Network::PVP::ReturnPVPAction::OpenTimeMessage(res),
            "Open hours:\n09:30~11:30 (UTC0:00)\n20:00~22:00 (UTC0:00)");
}

TEST_F(PvpOpenTimeTest, AnEndBeforeItsStartIsNeverOpen) {
  Zone("UTC0");
  // Reads as 23:00 to 01:00, so the end lies before the start.
  const PvpOpenTime night = PvpOpenTime::From(Time(230000, 10000));
  EXPECT_FALSE(night.IsOpenAt(DateTime::Now()));
  // The clock stands at 12:00 and the zone is UTC, so 11:00 to 13:00 includes the present.
  const PvpOpenTime noon = PvpOpenTime::From(Time(110000, 130000));
  EXPECT_TRUE(noon.IsOpenAt(DateTime::Now()));
}

}  // namespace
