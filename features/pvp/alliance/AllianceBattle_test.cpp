// The alliance battle's model: group names and refusal texts, the weekly
// windows and their alarm, the team colours and the matching queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "features/pvp/alliance/AllianceBattleInfo_Time.h"
#include "features/pvp/alliance/AllianceMatchingFollower.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/MirelAllianceContext.h"
#include "features/pvp/alliance/MirelAllianceWorldmap.h"
#include "features/pvp/alliance/UIAllianceBattleAlram.h"
#include "features/pvp/alliance/UIAllianceBattleResult.h"
#include "features/pvp/alliance/UIAllianceBattleResultUserItem.h"
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"
#include "features/pvp/alliance/UIHUDAllianceIndicator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

// Builds the fixed UTC moments these tests compare against. The result of FromParts is
// dereferenced unchecked, so the parts must form a real date and time.
DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTime::Kind::Utc);
}

TEST(MirelAllianceContext, GroupNamesRunThroughTheLettersThenCountRounds) {
  // The letter follows (id - 1) % 26 and the number (id - 1) / 26, left out while it is zero. For
  // 27 that is 26 % 26 = 0, "A", and 26 / 26 = 1, so "A1"; 52 gives 25 and 1, "Z1"; 53 gives 0 and
  // 2, "A2". Zero and negative ids have no letter.
  const std::pair<int, const char*> cases[] = {{0, "Invalid"}, {-3, "Invalid"}, {1, "A"},   {26, "Z"},
                                               {27, "A1"},     {52, "Z1"},      {53, "A2"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(MirelAllianceContext::GetAllianceName(id), name) << id;
}

TEST(MirelAllianceBattleReplies, RefusalsNameTheirReasonOrTheNumber) {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  // 2 and 15 are the two ends of the results that have a text of their own. Their neighbours 1 and
  // 16, and a negative result, fall back to the plain message carrying the number.
  EXPECT_EQ(MirelAllianceBattle::ActionResultText(15), StringsFace::Text("alli_war_enter_error_msg15"));
  EXPECT_EQ(MirelAllianceBattle::ActionResultText(2), StringsFace::Text("alli_war_enter_error_msg2"));
  EXPECT_EQ(MirelAllianceBattle::ActionResultText(1), "Occur Error - Result : 1");
  EXPECT_EQ(MirelAllianceBattle::ActionResultText(16), "Occur Error - Result : 16");
  EXPECT_EQ(MirelAllianceBattle::ActionResultText(-1), "Occur Error - Result : -1");
}

TEST(MirelAllianceBattleReplies, ARefusalShowsAModalBoxWithoutBackgroundAndASuccessNothing) {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  KVNF::sc_alliance_battle_action_res reply;
  // A fresh reply carries result 0, which counts as success and opens no box. The handler is
  // called directly, so no connection is needed.
  MirelAllianceBattle::Instance().On_sc_alliance_battle_action_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_TRUE(ui.boxes.empty());
  reply.set_result(3);
  MirelAllianceBattle::Instance().On_sc_alliance_battle_action_res(AGENTTYPE::FIELD, 0, reply);
  // ASSERT rather than EXPECT, because the lines below index boxes[0] and must not run on an empty
  // list.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, StringsFace::Text("alli_war_enter_error_msg3"));
  EXPECT_TRUE(ui.boxes[0].modal);
  EXPECT_FALSE(ui.boxes[0].withBackground);
  EXPECT_EQ(ui.boxes[0].confirmText, StringsFace::Text("popUp_btn_confirm"));
  // The battle is a process-wide instance, so it is dropped here to keep its state out of the next
  // test.
  MirelAllianceBattle::ReleaseDefault();
}

TEST(AllianceBattleWindowBoundary, TheWeekdayFromTodayAndTheEndOfTheDay) {
  const DateTime wednesday = Utc(2024, 1, 3, 10, 0);  // 2024-01-07 is a Sunday
  using T = AllianceBattleInfo_Time;
  // Weekdays count from Sunday as 0. From Wednesday, 3, to Sunday is four days ahead, so January 3
  // becomes January 7.
  EXPECT_EQ(*T::GetUtcDateTimeForTarget(wednesday, 0, "20:00:00"), Utc(2024, 1, 7, 20, 0));
  // Today counts even when the time of day has passed.
  EXPECT_EQ(*T::GetUtcDateTimeForTarget(wednesday, 3, "08:00:00"), Utc(2024, 1, 3, 8, 0));
  // 24:00:00 is not a time within the day, so it becomes the day's last second instead of moving
  // on to January 4.
  EXPECT_EQ(*T::GetUtcDateTimeForTarget(wednesday, 3, "24:00:00"), Utc(2024, 1, 3, 23, 59, 59));
  // A time that cannot be read, or an empty one, gives no moment at all, so callers must check
  // before dereferencing.
  EXPECT_FALSE(T::GetUtcDateTimeForTarget(wednesday, 3, "x").has_value());
  EXPECT_FALSE(T::GetUtcDateTimeForTarget(wednesday, 3, "").has_value());
}

// Runs the schedule without any UI: the clock is pinned to Wednesday 10:00 UTC, and the links
// answer from the flags below and record what the schedule asks for. A test sets the flags first
// and then calls Set or CheckTime, since both may use the links.
class AllianceScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNow(Utc(2024, 1, 3, 10, 0));
    // The lambdas capture the fixture and read its flags at the time of the call, so a test can
    // flip alarmOpen, mayShow or alarmOpens between two steps without linking again.
    schedule.SetLink({
        .isAlarmOpen = [this] { return alarmOpen; },
        .openAlarm =
            [this](int remain) {
              // The seconds are recorded before the answer is given, so a refused opening still
              // leaves its request in the list.
              opened.push_back(remain);
              return alarmOpens;
            },
        .closeAlarms = [this] { ++closed; },
        .mayShowAlarm = [this] { return mayShow; },
        .keepMatching = [this](bool keep) { matching.push_back(keep); },
    });
  }
  // The clock override is global; an empty function takes it away, or later tests would go on
  // living in January 2024.
  void TearDown() override { DateTime::SetClock({}); }
  static void SetNow(DateTime t) {
    // The ticks are captured by value, so time stands still until the next SetNow. CheckTime's
    // argument does not move this clock.
    DateTime::SetClock([ticks = t.Ticks()] { return ticks; });
  }
  // Feeds the schedule through the same record list a server message would carry. Each tuple is
  // weekday, start, end and table index; the play count is the same for all windows because no
  // test here depends on it.
  void Set(std::vector<std::tuple<int, const char*, const char*, int>> windows, bool housing = false) {
    google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time> list;
    for (const auto& [wday, start, end, index] : windows) {
      KVNF::AllianceBattleInfo_Time* w = list.Add();
      w->set_wday(wday);
      w->set_starttime(start);
      w->set_endtime(end);
      w->set_table_index(index);
      w->set_play_count(2);
    }
    schedule.Set(list, housing);
  }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  AllianceBattleInfo_Time schedule;
  bool alarmOpen = false;
  bool mayShow = true;
  bool alarmOpens = true;
  std::vector<int> opened;
  int closed = 0;
  std::vector<bool> matching;
};

TEST_F(AllianceScheduleTest, ARunningWindowShowsTheAlarmWithItsSecondsLeft) {
  // At Wednesday 10:00 the Monday window does not apply and the second one is running, so its
  // table index 7 is taken. From 10:00 to 11:00 leaves 3600 seconds.
  Set({{1, "09:00:00", "11:00:00", 4}, {3, "09:00:00", "11:00:00", 7}});
  EXPECT_TRUE(schedule.IsBattleTime());
  EXPECT_EQ(schedule.TableIndex(), 7);
  EXPECT_EQ(opened, std::vector<int>{3600});
  EXPECT_EQ(matching, std::vector<bool>{true});
  EXPECT_EQ(schedule.WindowCount(), 2u);
  // With two windows the opening times are expected to span more than one line.
  EXPECT_NE(schedule.OpenTimeStr().find('\n'), std::string::npos);
}

TEST_F(AllianceScheduleTest, NoAlarmInThePrivateLandOrWhereItMayNotShow) {
  // The window is running, but the housing flag overrides it: alarms are closed once and matching
  // is told to stop, with no attempt to open.
  Set({{3, "09:00:00", "11:00:00", 7}}, true);
  EXPECT_FALSE(schedule.IsBattleTime());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(matching, std::vector<bool>{false});
  // Housing is off again here, so the refusal to show is now the one thing holding the alarm back.
  mayShow = false;
  Set({{3, "09:00:00", "11:00:00", 7}});
  EXPECT_FALSE(schedule.IsBattleTime());
  EXPECT_TRUE(opened.empty());
}

TEST_F(AllianceScheduleTest, AnAlarmThatCannotOpenIsNoBattleTime) {
  alarmOpens = false;
  Set({{3, "09:00:00", "11:00:00", 7}});
  EXPECT_EQ(opened, std::vector<int>{3600});  // it was asked to open
  EXPECT_FALSE(schedule.IsBattleTime());
  EXPECT_EQ(matching, std::vector<bool>{false});
  // The running window is still remembered although its alarm was refused; the table index and the
  // battle time are independent answers.
  EXPECT_EQ(schedule.TableIndex(), 7);
}

TEST_F(AllianceScheduleTest, AWindowEndedTodayIsNeitherRunningNorWatched) {
  // The target for weekday 3 is today even though both times are past at 10:00. The window
  // therefore is not moved to next week and there is no start left to wait for.
  Set({{3, "06:00:00", "08:00:00", 7}});
  EXPECT_FALSE(schedule.IsBattleTime());
  EXPECT_FALSE(schedule.IsCheckAlram());
}

TEST_F(AllianceScheduleTest, AStartWithinSixHoursIsPolledEveryFiveSeconds) {
  // At 10:00 the start is 5 hours 59 minutes away, just inside the limit, so the schedule watches
  // for it.
  Set({{3, "15:59:00", "18:00:00", 9}});
  EXPECT_TRUE(schedule.IsCheckAlram());
  // A full five seconds have gathered, so the time is checked, but the clock still says 10:00 and
  // the window has not begun.
  schedule.CheckTime(5.0f);
  EXPECT_TRUE(opened.empty());
  SetNow(Utc(2024, 1, 3, 16, 0));
  // The window has begun by now, yet four seconds are short of the next check, so nothing opens.
  schedule.CheckTime(4.0f);
  EXPECT_TRUE(opened.empty());
  alarmOpen = true;
  // The fifth second completes the interval, but an alarm that is already open is not opened
  // again. The watch goes on, which is what lets the next step succeed.
  schedule.CheckTime(1.0f);
  EXPECT_TRUE(opened.empty());
  alarmOpen = false;
  schedule.CheckTime(5.0f);
  // From 16:00 to 18:00 is 7200 seconds: the time left is measured when the check succeeds, not
  // from the planned start. Watching ends once the alarm is open.
  EXPECT_EQ(opened, std::vector<int>{7200});
  EXPECT_EQ(schedule.TableIndex(), 9);
  EXPECT_FALSE(schedule.IsCheckAlram());
}

TEST_F(AllianceScheduleTest, AStartBeyondSixHoursIsNotWatched) {
  // 6 hours and 1 minute ahead of 10:00, just past the limit; together with the 15:59 case this
  // brackets the six hours.
  Set({{3, "16:01:00", "18:00:00", 9}});
  EXPECT_FALSE(schedule.IsCheckAlram());
}

TEST_F(AllianceScheduleTest, AWindowCrossingMidnightRunsUntilTheNextDay) {
  SetNow(Utc(2024, 1, 3, 23, 30));
  // The end lies before the start on the clock, so it belongs to January 4. From 23:30 to 01:00 is
  // 90 minutes, or 5400 seconds.
  Set({{3, "23:00:00", "01:00:00", 5}});
  EXPECT_TRUE(schedule.IsBattleTime());
  EXPECT_EQ(opened, std::vector<int>{5400});
}

class AllianceBattleTest : public actortest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    self = SpawnSelf();
  }
  void TearDown() override {
    // The shared instances go before the actor world is torn down, and while the recording faces
    // are still installed: those are members and are destroyed only after TearDown has returned.
    MirelAllianceBattleMatchingControl::ReleaseDefault();
    MirelAllianceWorldmap::ReleaseDefault();
    MirelAllianceBattle::ReleaseDefault();
    ActorTest::TearDown();
  }
  // Builds a queue entry as the server would send it. Both times are in milliseconds, and their
  // difference is the time left.
  static KVNF::PCControlWaittingEntry Entry(int type, int status, std::int64_t duration, std::int64_t expire) {
    KVNF::PCControlWaittingEntry e;
    e.set_type(type);
    e.set_status(status);
    e.set_duration(duration);
    e.set_expire_duration(expire);
    return e;
  }
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  MirelControlActor* self = nullptr;
};

TEST_F(AllianceBattleTest, TheLargerGroupIdIsRedOnBothSides) {
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  KVNF::PCControlAllianceBattle record;
  record.set_enemy_group_id(9);
  battle.OnPrePCControlAllianceBattle(record);
  self->PlayerData().AllianceGroupID = 5;
  // The colour comes from comparing the two group ids, not from whose client asks. With 5 against
  // 9 the larger id gets 2, red, and the smaller gets 1.
  EXPECT_EQ(battle.GetTeamColor(5), 1);
  EXPECT_EQ(battle.GetTeamColor(9), 2);
  EXPECT_TRUE(battle.IsMyTeam(5));
  EXPECT_FALSE(battle.IsMyTeam(9));
  // The same match seen from the other side: own group and enemy swap places, but 9 stays 2 and 5
  // stays 1, so both clients paint alike.
  record.set_enemy_group_id(5);
  battle.OnPrePCControlAllianceBattle(record);
  self->PlayerData().AllianceGroupID = 9;
  EXPECT_EQ(battle.GetTeamColor(9), 2);
  EXPECT_EQ(battle.GetTeamColor(5), 1);
}

TEST_F(AllianceBattleTest, WaitingInformationWithoutAnAlarmChangesNothing) {
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  self->PlayerData().AllianceGroupID = 3;
  KVNF::PCControlAllianceBattle_Waitting info;
  info.set_war_my_group_id(7);
  info.set_war_enemy_group_id(8);
  info.add_counts()->set_group_id(7);
  // No alarm is open, so the message is dropped whole: the player's group is not replaced by 7 and
  // the enemy id keeps its unset value of -1.
  battle.OnAllianceBallteWaittingInfo(info);
  EXPECT_EQ(self->PlayerData().AllianceGroupID, 3);
  EXPECT_EQ(battle.PCControlAliCtrl().enemy_group_id(), -1);
}

TEST_F(AllianceBattleTest, RepliesAreHandledOnlyAfterTheFirstRequest) {
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  EXPECT_FALSE(battle.IsNetworkCombine());
  // The first request is what connects the reply handlers; before it the battle reports them as
  // not combined.
  battle.SendAllianceBattbleActionReq(2);
  EXPECT_TRUE(battle.IsNetworkCombine());
  int told = 0;
  // The callback waits for the info reply and is called once when it arrives. The reply is also
  // kept, so Info_Res can be read later without asking again.
  battle.SendAllianceBattleInfoReq([&told](const KVNF::sc_alliance_battle_info_res&) { ++told; });
  KVNF::sc_alliance_battle_info_res reply;
  reply.add_reward_list()->mutable_item()->set_key(100);
  battle.On_sc_alliance_battle_info_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_EQ(told, 1);
  ASSERT_NE(battle.Info_Res(), nullptr);
  EXPECT_EQ(battle.Info_Res()->reward_list_size(), 1);
}

TEST_F(AllianceBattleTest, TheAllianceEntryBecomesTheMatchingState) {
  MirelAllianceBattleMatchingControl* m = MirelAllianceBattleMatchingControl::getDefault();
  std::vector<int> told;
  auto callback = std::make_shared<const std::function<void(int)>>([&told](int s) { told.push_back(s); });
  m->AddRefreshMatchEvent(callback);
  // Adding the same callback twice tells it the current status each time, but registers it once:
  // the status change below reaches it a single time.
  m->AddRefreshMatchEvent(callback);
  EXPECT_EQ(told, (std::vector<int>{-1, -1}));
  told.clear();
  // Type 6 is the alliance queue. The time left is (10500 - 1000) / 1000 = 9.5 seconds, which is
  // given as 10.
  m->EventWaittingEntryAddOrUpdateListener(Entry(6, 1, 1000, 10500));
  EXPECT_EQ(m->Status(), 1);
  EXPECT_EQ(m->RemainSecond(), 10);
  EXPECT_EQ(told, std::vector<int>{1});
  // The duration moved but the status did not, so followers are not told again.
  m->EventWaittingEntryAddOrUpdateListener(Entry(6, 1, 2000, 10500));
  EXPECT_EQ(told, std::vector<int>{1});
  // Another queue's entry leaves the alliance state as it is.
  m->EventWaittingEntryAddOrUpdateListener(Entry(4, 0, 0, 0));
  EXPECT_EQ(m->Status(), 1);
  m->EventWaittingEntryAddOrUpdateListener(Entry(6, 1, 5000, 5000));
  EXPECT_EQ(m->RemainSecond(), 0);
  // Status 3 is not kept as it is but read as no matching, -1, and this counts as a change to be
  // told.
  m->EventWaittingEntryAddOrUpdateListener(Entry(6, 3, 0, 0));
  EXPECT_EQ(m->Status(), -1);
  EXPECT_EQ(told, (std::vector<int>{1, -1}));
  m->EventWaittingEntryAddOrUpdateListener(Entry(6, 0, 0, 0));
  // Deleting the entry also leads back to -1, so a view sees the same end whether the queue
  // finishes or disappears.
  m->EventWaittingEntryDeleteListener(Entry(6, 0, 0, 0), 0);
  EXPECT_EQ(told, (std::vector<int>{1, -1, 0, -1}));
}

TEST_F(AllianceBattleTest, JoiningSendsTheWindowsQueueUnlessThePlayerIsDown) {
  MirelAllianceBattleMatchingControl* m = MirelAllianceBattleMatchingControl::getDefault();
  m->SendAllianceMatching();
  m->SendCancelAllianceMatching();
  // The two requests differ only in the last argument, 1 to join and 2 to cancel; the 6 is the
  // same queue type the entries above carry.
  EXPECT_TRUE(fieldGuildsParties.Has("SendPartyMatching(ALLIANCE#-1,6,1)"));
  EXPECT_TRUE(fieldGuildsParties.Has("SendPartyMatching(ALLIANCE#-1,6,2)"));
}

TEST(MirelAllianceWorldmap, HeadingsComeIntoOneTurn) {
  // The result lies from 0 up to but not including 360. A negative heading is lifted by a turn,
  // -90 + 360 = 270, a full turn becomes 0, and 630 - 360 = 270.
  EXPECT_FLOAT_EQ(MirelAllianceWorldmap::NormalizeDegrees(90), 90);
  EXPECT_FLOAT_EQ(MirelAllianceWorldmap::NormalizeDegrees(-90), 270);
  EXPECT_FLOAT_EQ(MirelAllianceWorldmap::NormalizeDegrees(360), 0);
  EXPECT_FLOAT_EQ(MirelAllianceWorldmap::NormalizeDegrees(630), 270);
}

TEST(UIAllianceBattleAlram, TheTimeLeftShowsHoursOnlyFromAnHour) {
  // 3900 seconds are 1 hour and 5 minutes. One second short of an hour drops the hour part
  // altogether instead of showing 00.
  EXPECT_EQ(UIAllianceBattleAlram::RemainText(3900), "01:05:00");
  EXPECT_EQ(UIAllianceBattleAlram::RemainText(3599), "59:59");
}

}  // namespace

namespace {

// The score control and the occupation points against a local player of
// group `own`; the HUD's top info is a component of the test's own.
class AllianceScoreTest : public actortest::ActorTest {
 protected:
  // Supplies the player limits that the count text reads: at most 20 and at least 5.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSystemValueData", R"([{"id": 313, "keyString": "max", "value": 20},
                                     {"id": 314, "keyString": "min", "value": 5}])");
  }
  void SetUp() override {
    ActorTest::SetUp();
    self = SpawnSelf();
  }
  void TearDown() override {
    MirelAllianceWorldmap::ReleaseDefault();
    MirelAllianceBattle::ReleaseDefault();
    ActorTest::TearDown();
  }
  // Builds a score record with fixed counts and points, so that a test varies just the status, the
  // enemy group and the time left, given in milliseconds.
  static KVNF::PCControlAllianceBattle Stage(int status, std::int64_t enemy, std::int64_t remainMs = 0) {
    KVNF::PCControlAllianceBattle r;
    r.set_status(status);
    r.set_enemy_group_id(enemy);
    r.set_remained_time(remainMs);
    r.set_my_team_count(2);
    r.set_enemy_team_count(3);
    r.set_my_team_point(10);
    r.set_enemy_team_point(20);
    r.set_max_point(100);
    return r;
  }
  // Builds the state of one occupation point: status 1 is a capture under way and 2 a point held.
  // `by` is the actor credited with it, and the capture stands at 1000 of 4000 milliseconds.
  static KVNF::PCAllianceBattleOcupancyActorStatus Point(int status, std::int64_t owner, std::int64_t by = 0) {
    KVNF::PCAllianceBattleOcupancyActorStatus s;
    s.set_ocupancy_status(status);
    s.set_owner_group_id(owner);
    s.set_ing_group_id(owner);
    s.set_owner_group_aid(by);
    s.set_stay_time(1000);
    s.set_stay_total_time(4000);
    return s;
  }
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  MirelControlActor* self = nullptr;
};

TEST_F(AllianceScoreTest, TheLargerGroupIsRedAndPlayShowsItsStartMessageOnce) {
  PCControlAlliBattleControl& score = MirelAllianceBattle::Instance().PCControlAliCtrl();
  self->PlayerData().AllianceGroupID = 3;
  score.Set(Stage(3, 8, 600000));
  // Team types start at 0 while the team colours start at 1: type 0 goes with colour 1 and type 1
  // with colour 2.
  EXPECT_EQ(score.myTeamType(), 0);
  EXPECT_EQ(score.enemyTeamType(), 1);
  // One second is taken off the server's time and the result stops at zero: 600 - 1 = 599, while
  // 0.5 - 1 would be negative and becomes 0.
  EXPECT_FLOAT_EQ(score.remained_time(), 599.0f);
  EXPECT_EQ(score.my_team_point(), 10);
  score.Set(Stage(3, 8, 500));
  EXPECT_FLOAT_EQ(score.remained_time(), 0.0f);
  // Two play records have arrived by now, but only the first of them shows the start message.
  EXPECT_EQ(fieldHud.Count("OpenTopMessage(" + StringsFace::Text("alli_war_play_msg2")), 1);
  // Staying on the war map keeps the start as shown; leaving forgets it.
  score.Clear(true);
  score.Set(Stage(3, 8, 1000));
  EXPECT_EQ(fieldHud.Count("OpenTopMessage(" + StringsFace::Text("alli_war_play_msg2")), 1);
  score.Clear(false);
  EXPECT_FALSE(score.IsStartedPlay());
  self->PlayerData().AllianceGroupID = 8;
  // Status 1 is not play. The record does carry 10 points, but they are not taken over, so the
  // value stays at the -1 left by Clear.
  score.Set(Stage(1, 3));
  EXPECT_EQ(score.myTeamType(), 1);
  EXPECT_EQ(score.enemyTeamType(), 0);
  EXPECT_EQ(score.my_team_point(), -1) << "points come only in play";
}

TEST_F(AllianceScoreTest, ACaptureJustCompletedIsAnnouncedOnceAndColoursCountForTheirSide) {
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  self->PlayerData().AllianceGroupID = 3;
  KVNF::PCControlAllianceBattle pre;
  pre.set_enemy_group_id(8);
  // The enemy group must be known first, because a point's colour comes from comparing both ids: 3
  // is below 8, so its points get colour 1.
  battle.OnPrePCControlAllianceBattle(pre);
  const std::int64_t me = self->InstanceID();
  const std::string announced = "OpenTopMessage(" + StringsFace::Text("alli_war_play_msg1");
  battle.OnPCAllianceBattleOcupancyActorStatus(701, Point(1, 3));
  // The gauge gets the point, its colour, and the elapsed and total time in seconds: 1000 and 4000
  // milliseconds become 1 and 4.
  EXPECT_TRUE(fieldPresentation.Has("PlayFlagGauge(701,1,1,4)"));
  // The announcement needs both a capture seen on this point and the local player as the one
  // credited. The gauge is cleared as soon as the point is held.
  battle.OnPCAllianceBattleOcupancyActorStatus(701, Point(2, 3, me));
  EXPECT_TRUE(fieldPresentation.Has("ClearFlagGauge(701,1)"));
  EXPECT_EQ(fieldHud.Count(announced), 1);
  EXPECT_EQ(fieldChat.Count("PushChatingItemContext(8,"), 1);
  // Taken again by the same player: coloured, not announced.
  battle.OnPCAllianceBattleOcupancyActorStatus(701, Point(1, 3));
  battle.OnPCAllianceBattleOcupancyActorStatus(701, Point(2, 3, me));
  EXPECT_EQ(fieldHud.Count(announced), 1);
  // Straight to held, without a capture seen: not announced.
  battle.OnPCAllianceBattleOcupancyActorStatus(702, Point(2, 3, me));
  // Held by the other group: it is coloured 2 and not announced.
  battle.OnPCAllianceBattleOcupancyActorStatus(703, Point(2, 8, 99));
  EXPECT_EQ(fieldHud.Count(announced), 1);
  const auto& items = battle.OcupancyStatusCtrl().ActorStatusDatas();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items.at(701).teamColor, 1);
  EXPECT_EQ(items.at(703).teamColor, 2);
  // The world map is told of each point once, however many updates that point had: 701 got four.
  EXPECT_EQ(MirelAllianceWorldmap::getDefault()->OcupancyActors(), (std::vector<std::int64_t>{701, 702, 703}));
  // A relay start elsewhere forgets the points.
  battle.OnRelayStartRes();
  EXPECT_TRUE(battle.OcupancyStatusCtrl().ActorStatusDatas().empty());
  EXPECT_FALSE(battle.IsAllianceMap());
}

TEST_F(AllianceScoreTest, ThePlayerCountTurnsRedBelowTheMinimum) {
  engine::SceneObject* root = engine::SceneObject::Create("top");
  auto* top = root->AddComponent<UIAllianceBattleTopInfo>();
  // Team 0 is written to the blue label, so that one alone is wired up here.
  top->blueTeamUserRemainText = root->AddComponent<engine::RichTextLabel>();
  // 4 is below the minimum of 5 and turns red; 5 itself is enough. Only the count is coloured, not
  // the maximum.
  top->SetReadyRemainUser(0, 4);
  EXPECT_EQ(top->blueTeamUserRemainText->text(), "(<color=red>4</color>/20)");
  top->SetReadyRemainUser(0, 5);
  EXPECT_EQ(top->blueTeamUserRemainText->text(), "(5/20)");
  engine::SceneObject::DestroyImmediate(root);
}

TEST_F(AllianceScoreTest, APointCountWaitsForTheWinningTotal) {
  engine::SceneObject* root = engine::SceneObject::Create("top");
  auto* top = root->AddComponent<UIAllianceBattleTopInfo>();
  top->blueTeamPointText = root->AddComponent<engine::RichTextLabel>();
  // A total of -1 means it is not known yet. The call then leaves the label as it was, empty at
  // first and later still showing 50/100 rather than 60.
  top->SetTeamPoint(0, 50, -1);
  EXPECT_EQ(top->blueTeamPointText->text(), "");
  top->SetTeamPoint(0, 50, 100);
  EXPECT_EQ(top->blueTeamPointText->text(), "50/100");
  top->SetTeamPoint(0, 60, -1);
  EXPECT_EQ(top->blueTeamPointText->text(), "50/100");
  engine::SceneObject::DestroyImmediate(root);
}

TEST(UIAllianceBattleResult, TheWinnersSideFollowsTheResultAndThePlayersSide) {
  // The first argument is the result, 1 for won and 2 for lost; the second is the player's side, 0
  // for blue and 1 for red. A win names the player's own side and a loss the other one.
  EXPECT_TRUE(UIAllianceBattleResult::IsWinnerBlue(1, 0));
  EXPECT_FALSE(UIAllianceBattleResult::IsWinnerBlue(1, 1));
  EXPECT_TRUE(UIAllianceBattleResult::IsWinnerBlue(2, 1)) << "the red player lost to blue";
  EXPECT_FALSE(UIAllianceBattleResult::IsWinnerBlue(2, 0));
  // Result 0 gives blue even for a red player, so here the side does not matter.
  EXPECT_TRUE(UIAllianceBattleResult::IsWinnerBlue(0, 1));
}

}  // namespace

namespace {

class AllianceIndicatorTest : public actortest::ActorTest {};

TEST_F(AllianceIndicatorTest, MarksAreTakenInOrderAndGivenBackFromTheLast) {
  engine::SceneObject* root = engine::SceneObject::Create("indicator");
  UIHUDAllianceIndicator::BuildTemplate(*root);
  auto* panel = root->GetComponent<UIHUDAllianceIndicator>();
  ASSERT_NE(panel, nullptr);
  Frame();
  panel->SetEnemyPostion(0, 10, 20);
  panel->SetEnemyPostion(1, 30, 40);
  // With two marks active the next free index is 2, so 3 would leave a gap and the count stays at
  // 2.
  panel->SetEnemyPostion(3, 0, 0);  // past the next free mark: refused
  EXPECT_EQ(panel->ActiveCount(), 2);
  // An index already in use moves its mark and does not take another.
  panel->SetEnemyPostion(0, 11, 21);
  EXPECT_EQ(panel->ActiveCount(), 2);
  // Setting the count gives back all active marks, so placing starts again from index 0.
  panel->SetEnemyCount(5);
  EXPECT_EQ(panel->ActiveCount(), 0);
  engine::SceneObject::DestroyImmediate(root);
}

}  // namespace

namespace {

TEST_F(AllianceBattleTest, AFollowerIsToldTheStatusAtOnceAndStopsEvenAfterARelease) {
  AllianceMatchingFollower follower;
  std::vector<int> statuses, seconds;
  follower.Follow([&](int s) { statuses.push_back(s); }, [&](int s) { seconds.push_back(s); });
  EXPECT_EQ(statuses, std::vector<int>{-1});
  // Status 0 brings the seconds as well: both times are 0, so 0 is reported. The later delete
  // changes the status without sending seconds.
  MirelAllianceBattleMatchingControl::getDefault()->EventWaittingEntryAddOrUpdateListener(Entry(6, 0, 0, 0));
  MirelAllianceBattleMatchingControl::getDefault()->EventWaittingEntryDeleteListener(Entry(6, 0, 0, 0), 0);
  EXPECT_EQ(statuses, (std::vector<int>{-1, 0, -1}));
  EXPECT_EQ(seconds, std::vector<int>{0});
  follower.Stop();
  MirelAllianceBattleMatchingControl::getDefault()->EventWaittingEntryAddOrUpdateListener(Entry(6, 0, 0, 0));
  EXPECT_EQ(statuses.size(), 3u);
  follower.Follow([&](int s) { statuses.push_back(s); }, [](int) {});
  MirelAllianceBattleMatchingControl::ReleaseDefault();
  // The control is already gone. Stop must not bring it back just to unregister, which the check
  // below confirms.
  follower.Stop();
  EXPECT_FALSE(MirelAllianceBattleMatchingControl::IsDefault());
}

}  // namespace

namespace {

TEST(UIAllianceBattleResult, APlayersNameIsShownAsTextNeverAsMarkup) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Rows");
  auto* row = UIAllianceBattleResultUserItem::Build(root->transform())->GetComponent<UIAllianceBattleResultUserItem>();
  KVNF::PCControlAllianceBattle_PlayerResult player;
  player.set_name("<color=red>Boss</color>");
  player.set_total_point(7);
  row->SetData(player);
  // The tags stay in the text letter by letter, and with rich text switched off the label draws
  // them as typed, so a player cannot colour or resize the row through a name.
  EXPECT_EQ(row->nickNameText->text(), "<color=red>Boss</color>");
  EXPECT_FALSE(row->nickNameText->supportRichText());
  EXPECT_EQ(row->totalPointText->text(), "7");
  engine::SceneObject::Destroy(root);
  // Released here because this test has no fixture to do it.
  MirelAllianceBattle::ReleaseDefault();
}

}  // namespace
