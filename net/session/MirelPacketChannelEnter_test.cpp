// The channel-enter road: stale and failed answers, the answer wait, the
// entry parameter by game mode and move type, the capsule-load wait, and
// the field set-up with its sound-and-weather routine.
#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWorld.h"

namespace {

// ServerEnterMoveType.
constexpr int kNormal = 0, kNew = 1, kReconnect = 2, kFastMove = 4, kWayPointMove = 5, kShift = 7, kRevive = 8, kNextFloor = 9;

// Builds a successful answer, with result 0, that each test adjusts. The field guid and the
// capsule list are set separately, so a test can enter a capsule the list does not name, such as
// guid cap2 with the list {cap1}. The default duration of 0 asks for no extra wait before the
// entry.
KVNF::sc_channel_enter_res Answer(std::int64_t seq, int movetype, const std::string& guid = "cap1",
                                  std::vector<std::string> list = {"cap1"}, int duration = 0) {
  KVNF::sc_channel_enter_res res;
  res.set_result(0);
  res.set_seq(seq);
  res.set_context(1);
  res.set_movetype(movetype);
  res.set_duration(duration);
  res.set_portal_index(3);
  KVNF::Field& field = *res.mutable_field();
  field.set_guid(guid);
  for (const std::string& id : list) field.add_map_cuid_list(id);
  return res;
}

class ChannelEnterTest : public SessionTestFixture {
 protected:
  // The base set-up runs first, then the defaults of this suite: a capsule manager is present and
  // the game is in Play. A test for another mode changes gameMode before it calls Process.
  void SetUp() override {
    SessionTestFixture::SetUp();
    services.world.capsuleManager = true;
    services.core.gameMode = MirelGameMode::Play;
  }
  // Processing an answer only starts the work in the normal case. The entry itself is recorded
  // some frames later, so a test pumps Frame before it looks at the entries.
  void Process(const KVNF::sc_channel_enter_res& res) {
    enter().ProcessPacket(res, MirelEnterPacketContext::getDefaultShared());
  }
  // Returns the newest recorded entry. EXPECT_FALSE notes a failure without returning, so the list
  // must hold an entry before back() is reached; where one might be missing, tests assert the size
  // first. The reference points into the recorded list, so fetch it again after the list is
  // cleared.
  const MirelEntryCapsuleParam& Entry() {
    EXPECT_FALSE(services.world.entries.empty());
    return services.world.entries.back();
  }

  MirelPacketChannelEnter& enter() { return *MirelPacketChannelEnter::getDefault(); }
  MirelEnterPacketContext& context() { return *MirelEnterPacketContext::getDefault(); }
  // Declared before the scoped face that points at it. Members are destroyed in reverse order, so
  // the face lets go of the double while the double still exists.
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
};

// The two requests show which arguments reach the wire. With type 0 and no capsule id, the type
// and current_cuid are left out and the tag is sent. With type 2 the capsule id is sent and the
// tag is dropped, although the caller passed one.
TEST_F(ChannelEnterTest, SendMarksTheEntryPending) {
  MirelPacketChannelEnter::SendChannelEnter(1, 4, "tag", 0, std::nullopt);
  MirelPacketChannelEnter::SendChannelEnter(1, 4, "tag", 2, std::string("cap9"));
  const auto sent = port.SentOf<KVNF::cs_channel_enter_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->ShortDebugString(), "context: 1 portalidx: 4 tagid: \"tag\"");
  EXPECT_EQ(sent[1]->ShortDebugString(), "context: 1 type: 2 portalidx: 4 current_cuid: \"cap9\"");
  EXPECT_TRUE(context().IsReqChannelEnter());
}

TEST_F(ChannelEnterTest, AStaleAnswerOnlyClearsThePendingFlagAndRefreshesWebEvents) {
  context().SetAccumulateSeq(5);
  context().SetSeq(5);
  context().SetIsReqChannelEnter(true);
  // Sequence 4 is behind the current 5, so the answer is stale. The frames pumped below give a
  // delayed entry time to appear, which makes the empty entry list meaningful.
  Process(Answer(4, kNew));
  EXPECT_FALSE(context().IsReqChannelEnter());
  EXPECT_TRUE(services.Has("UpdateWebEvent(1)"));
  Frame(3);
  EXPECT_EQ(context().Seq(), 5);
  EXPECT_TRUE(services.world.entries.empty());
  // Seq 0 is never stale.
  Process(Answer(0, kFastMove));
  EXPECT_EQ(context().Seq(), 0);
  // Accepting sequence 0 moves Seq from 5 to 0 but leaves the accumulated number at 5, so the two
  // counters are not interchangeable.
  EXPECT_EQ(context().AccumulateSeq(), 5);
}

// The same failed answer is processed twice, and the game mode alone decides the outcome: silence
// in Play, a message and the return to login in character select.
TEST_F(ChannelEnterTest, AFailedAnswerInCharacterSelectGoesBackToLogin) {
  KVNF::sc_channel_enter_res failed = Answer(1, kNew);
  failed.set_result(5);
  Process(failed);  // in play: dropped
  EXPECT_EQ(services.Count("ShowMessageBox"), 0u);
  services.core.gameMode = MirelGameMode::SelectCharacter;
  Process(failed);
  EXPECT_TRUE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE 2 - result 5,true)"));
  EXPECT_TRUE(services.Has("GoToLoginAndSocialLogOut()"));
  // The log has not been cleared since the start, so this covers both calls: neither failed answer
  // refreshes the web events, unlike the stale answer in the test above.
  EXPECT_FALSE(services.Has("UpdateWebEvent(1)"));
}

TEST_F(ChannelEnterTest, FromCharacterSelectTheEntryIsAFirstEnterTeleport) {
  services.core.gameMode = MirelGameMode::SelectCharacter;
  services.quests.hasQuestManager = true;
  services.actors.SetControlActor(0);
  services.actors.validationCapsule = true;
  // The field guid cap2 is not in the list {cap1}, and the duration of 500 keeps the entry back.
  // Ten frames are too few for it and twenty are enough, as the two Frame calls below show.
  Process(Answer(3, kNormal, "cap2", {"cap1"}, 500));
  // The flag is already down before any frame has run, so it is cleared while the answer is
  // processed and not when the entry happens.
  EXPECT_FALSE(services.actors.validationCapsule);
  EXPECT_EQ(context().CapusleCUID(), "cap2");
  Frame(10);
  EXPECT_TRUE(services.world.entries.empty());  // still waiting the answer's duration
  Frame(10);
  ASSERT_EQ(services.world.entries.size(), 1u);
  const MirelEntryCapsuleParam& e = Entry();
  EXPECT_EQ(e.type, MirelCapsuleEntryType::TelePort);
  EXPECT_TRUE(e.isFirstEnter);
  EXPECT_EQ(e.seq, 3);
  EXPECT_FALSE(e.guid.empty());
  // Only() returns the calls in the order they were made, not in the order of this filter:
  // SetMustHasCapsules stands fifth here and second in the result. The comparison therefore fixes
  // the sequence, with the old scene unloaded before the play scene loads and Excute last. The
  // count of 2 fits cap1 from the list plus the field's own cap2.
  EXPECT_EQ(services.Only({"SetBlockImage", "UnLoadScene", "LoadPlayScene", "SendCompletedQuestsReq",
                           "SetMustHasCapsules", "SendMapDataList", "Excute"}),
            (std::vector<std::string>{"SetBlockImage(false)", "SetMustHasCapsules(2)", "UnLoadScene(2)",
                                      "LoadPlayScene()", "SendCompletedQuestsReq()", "SendMapDataList(2,0)",
                                      "Excute(cap2,1,3,false,true,false,false)"}));
  EXPECT_EQ(context().currentLoadCapsuleGUID(), "cap2");
}

// The first answer would wait 1000 and the second does not wait. Twenty frames outlast a wait of
// 500 in the test above, so forty give capA time to enter if its wait were still running.
TEST_F(ChannelEnterTest, ANewerAnswerReplacesTheOlderWait) {
  Process(Answer(1, kFastMove, "capA", {}, 1000));
  Process(Answer(2, kFastMove, "capB", {}, 0));
  Frame(40);
  ASSERT_EQ(services.world.entries.size(), 1u);
  EXPECT_EQ(Entry().capsuleID, "capB");
}

// Runs one answer per row and checks the entry it gives. A reconnect fades out when the capsule is
// not loaded and skips the fade when it is, while a fast move fades even with the capsule loaded.
// The values 10 and -1 have no named move type here and end as a fading teleport.
TEST_F(ChannelEnterTest, PlayModeEntryByMoveType) {
  struct Case {
    int movetype;
    bool capsuleLoaded;
    MirelCapsuleEntryType type;
    bool fade, reconnect, nextFloor;
  };
  const std::vector<Case> cases = {
      {kReconnect, false, MirelCapsuleEntryType::TelePort, true, true, false},
      {kReconnect, true, MirelCapsuleEntryType::TelePort, false, true, false},
      {kFastMove, true, MirelCapsuleEntryType::TelePort, true, false, false},
      {kShift, false, MirelCapsuleEntryType::Shift, false, false, false},
      {kNextFloor, false, MirelCapsuleEntryType::TelePort, false, false, true},
      {10, false, MirelCapsuleEntryType::TelePort, true, false, false},
      {-1, false, MirelCapsuleEntryType::TelePort, true, false, false},
      {kNormal, false, MirelCapsuleEntryType::TelePort, true, false, false},  // no previous capsule in the table
  };
  // The number rises with each row, from 11 upwards, so no answer is taken as stale after the one
  // before it.
  std::int64_t seq = 10;
  for (const Case& c : cases) {
    // Entries and loaded capsules are reset for each row. Otherwise cap1, loaded for one row,
    // would still count as loaded in the next and change its fade.
    services.world.entries.clear();
    services.world.loadedCapsules.clear();
    if (c.capsuleLoaded) services.world.loadedCapsules.insert("cap1");
    Process(Answer(++seq, c.movetype));
    Frame(2);
    ASSERT_EQ(services.world.entries.size(), 1u) << c.movetype;
    const MirelEntryCapsuleParam& e = Entry();
    EXPECT_EQ(e.type, c.type) << c.movetype;
    EXPECT_EQ(e.isFadeOut, c.fade) << c.movetype;
    EXPECT_EQ(e.isReconnect, c.reconnect) << c.movetype;
    EXPECT_EQ(e.isNextFloor, c.nextFloor) << c.movetype;
    EXPECT_FALSE(e.isFirstEnter);
  }
  // Checked once after the loop, so it shows that some row made this call without tying it to a
  // move type.
  EXPECT_TRUE(services.Has("SetBossReadyCutSceneActive()"));
}

// For a normal move the last portal decides the entry. Portal 2, the jump portal, gives a fading
// teleport even though cap1 is loaded; portal 4 gives a portal-to-portal entry without a fade.
TEST_F(ChannelEnterTest, ThePortalRule) {
  context().SetloadedCapsuleGUID("prev");
  // The previous capsule has to be in the table for the portal to count. The last row of the
  // move-type test lacks it and ends as a fading teleport.
  services.world.capsuleTable = {"prev", "cap1"};
  services.world.portals[{"prev", 2}] = MirelPortalRecord{true, 1};  // a jump portal
  services.world.portals[{"prev", 4}] = MirelPortalRecord{true, 3};
  auto withPortal = [](std::int64_t seq, int movetype, int index) {
    KVNF::sc_channel_enter_res res = Answer(seq, movetype);
    res.mutable_lastportal()->set_cuid("prev");
    res.mutable_lastportal()->set_portal_index(index);
    return res;
  };
  services.world.loadedCapsules.insert("cap1");
  Process(withPortal(1, kNormal, 2));
  Frame(2);
  EXPECT_EQ(Entry().type, MirelCapsuleEntryType::TelePort);
  EXPECT_TRUE(Entry().isFadeOut);

  Process(withPortal(2, kNormal, 4));
  Frame(2);
  EXPECT_EQ(Entry().type, MirelCapsuleEntryType::PortalToPortal);
  EXPECT_FALSE(Entry().isFadeOut);

  // Without a last portal: housing capsules go and missing map data is asked for.
  services.ClearLog();
  Process(Answer(3, kNormal, "cap1", {"cap1", "cap7"}));
  Frame(2);
  EXPECT_TRUE(services.Has("RemoveAllHousingCapsule()"));
  // The first argument of 1 fits cap7: cap1 is in the table and loaded, cap7 is neither.
  EXPECT_EQ(services.Count("SendMapDataList(1,0)"), 2u);  // the Play step and the portal rule
  services.ClearLog();
  // A revive carries no last portal either, yet it keeps the housing capsules, so their removal
  // depends on the move type as well as on the missing portal.
  Process(Answer(4, kRevive));
  Frame(2);
  EXPECT_FALSE(services.Has("RemoveAllHousingCapsule()"));
  EXPECT_EQ(Entry().type, MirelCapsuleEntryType::TelePort);
}

// A way-point move from a validated capsule has two stages: the departure teleport of the control
// actor, then the usual answer wait. The second stage starts when the departure reports its end
// through the callback.
TEST_F(ChannelEnterTest, AWayPointMoveFromAValidatedCapsuleWaitsForTheTeleportDeparture) {
  services.actors.SetControlActor(0);
  services.actors.validationCapsule = true;
  Process(Answer(1, kWayPointMove));
  const std::string departure = "DoTeleport(" + std::to_string(services.actors.ControlActorId()) + ",0)";
  EXPECT_TRUE(services.actors.Has(departure));
  EXPECT_FALSE(enter().IsWaitingChannelEnterRes()) << "the answer waits for the departure";
  Frame(5);
  EXPECT_TRUE(services.world.entries.empty());
  ASSERT_EQ(services.actors.teleportFinishes.size(), 1u);
  // The double keeps the callback instead of playing anything, so the test decides when the
  // departure ends. Five frames without this call produced no entry.
  services.actors.teleportFinishes[0]();
  EXPECT_TRUE(enter().IsWaitingChannelEnterRes());
  Frame(3);
  ASSERT_EQ(services.world.entries.size(), 1u);
  EXPECT_EQ(Entry().type, MirelCapsuleEntryType::TelePort);
  // Twenty-one seconds go past the twenty-second limit, so a departure guard still running after
  // the callback would show its message here.
  frames.StepSeconds(21);
  EXPECT_FALSE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 3,true)")) << "the guard stopped";
}

// Here the capsule flag must outlive Process and fall only with the finish callback, whereas moves
// without a departure clear it at once.
TEST_F(ChannelEnterTest, ADepartingPlayerKeepsItsCapsuleUntilTheTeleportStartHasPlayed) {
  services.actors.SetControlActor(0);
  services.actors.validationCapsule = true;
  Process(Answer(1, kWayPointMove));
  EXPECT_TRUE(services.actors.validationCapsule) << "an actor outside a valid capsule is not updated, so its start never ends";
  ASSERT_EQ(services.actors.teleportFinishes.size(), 1u);
  services.actors.teleportFinishes[0]();
  EXPECT_FALSE(services.actors.validationCapsule) << "the entry validates the capsule again";
}

TEST_F(ChannelEnterTest, ATeleportDepartureThatNeverEndsIsReportedAfterTwentySeconds) {
  services.actors.SetControlActor(0);
  services.actors.validationCapsule = true;
  Process(Answer(1, kWayPointMove));
  // The two steps bracket the limit: 19.5 seconds are silent, and one more second makes 20.5 and
  // brings the message.
  frames.StepSeconds(19.5);
  EXPECT_FALSE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 3,true)"));
  frames.StepSeconds(1.0);
  EXPECT_TRUE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 3,true)"));
}

TEST_F(ChannelEnterTest, ANewerAnswerDropsTheDepartureOfTheOlderOne) {
  services.actors.SetControlActor(0);
  services.actors.validationCapsule = true;
  Process(Answer(1, kWayPointMove, "cap1"));
  Process(Answer(2, kFastMove, "cap2"));
  // One callback after two answers shows that the fast move started no departure of its own.
  ASSERT_EQ(services.actors.teleportFinishes.size(), 1u);
  Frame(3);
  // The callback of answer 1 arrives late, after answer 2 has entered. It must have no effect: if
  // it still started the answer wait, cap1 would appear as a second entry.
  services.actors.teleportFinishes[0]();
  Frame(3);
  ASSERT_EQ(services.world.entries.size(), 1u);
  EXPECT_EQ(Entry().capsuleID, "cap2");
  frames.StepSeconds(21);
  EXPECT_FALSE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 3,true)"));
}

// A departure needs both a validated capsule and a way-point move. The first case lacks the
// validated capsule, the other two lack the move type.
TEST_F(ChannelEnterTest, OtherAnswersGoStraightToTheAnswerWait) {
  struct Case {
    bool validated;
    int movetype;
  };
  for (const Case c : {Case{false, kWayPointMove}, Case{true, kFastMove}, Case{true, kNormal}}) {
    // A new double for each case, in place of the fixture's, starts with an empty callback list
    // and its own capsule flag, so no case sees the state of another.
    RecordingActors actors;
    ScopedFace<ActorsFace> provided(&actors);
    actors.SetControlActor(0);
    actors.validationCapsule = c.validated;
    // Sequence 1 is used in all three cases and the flag check below holds in each, so a number
    // equal to the current one is still processed; staleness needs a smaller one.
    Process(Answer(1, c.movetype));
    EXPECT_TRUE(actors.teleportFinishes.empty()) << c.validated << " " << c.movetype;
    EXPECT_TRUE(enter().IsWaitingChannelEnterRes()) << c.validated << " " << c.movetype;
    EXPECT_FALSE(actors.validationCapsule) << "cleared at once: " << c.validated << " " << c.movetype;
  }
}

TEST_F(ChannelEnterTest, ACapsuleLoadWaitEntersWhenLoadedAndGuardsTwentySeconds) {
  context().SetloadedCapsuleGUID("prev");
  services.world.capsuleTable = {"prev", "cap1"};
  services.world.portals[{"prev", 4}] = MirelPortalRecord{true, 3};
  // Listed but not loaded is what starts the load wait. Portal 4 leads to the same kind of entry
  // in the portal test, where cap1 is loaded and goes in without waiting.
  services.world.listedCapsules.insert("cap1");
  KVNF::sc_channel_enter_res res = Answer(1, kNormal);
  res.mutable_lastportal()->set_cuid("prev");
  res.mutable_lastportal()->set_portal_index(4);
  Process(res);
  Frame(2);
  EXPECT_TRUE(services.world.entries.empty());
  EXPECT_TRUE(enter().IsWaitingForCapsuleLoad());
  // Passing the limit only reports the delay. The wait goes on, and once cap1 is marked loaded
  // below, the entry still happens with the type and sequence of the original answer.
  frames.StepSeconds(20.5);
  EXPECT_TRUE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 4,true)"));
  services.world.loadedCapsules.insert("cap1");
  Frame(2);
  ASSERT_EQ(services.world.entries.size(), 1u);
  EXPECT_EQ(Entry().type, MirelCapsuleEntryType::PortalToPortal);
  EXPECT_EQ(Entry().seq, 1);
}

// A capsule that finishes loading but is missing from the capsule table is
// reported and not entered.
TEST_F(ChannelEnterTest, ACapsuleLoadedOutsideTheCapsuleTableIsReportedAndNotEntered) {
  context().SetloadedCapsuleGUID("prev");
  // Unlike in the test above, the table holds the previous capsule but not cap1. The load wait
  // still starts, and the table is what stops the entry after loading ends.
  services.world.capsuleTable = {"prev"};
  services.world.portals[{"prev", 4}] = MirelPortalRecord{true, 3};
  services.world.listedCapsules.insert("cap1");
  KVNF::sc_channel_enter_res res = Answer(1, kNormal);
  res.mutable_lastportal()->set_cuid("prev");
  res.mutable_lastportal()->set_portal_index(4);
  Process(res);
  Frame(2);
  ASSERT_TRUE(enter().IsWaitingForCapsuleLoad());
  services.world.loadedCapsules.insert("cap1");
  Frame(2);
  EXPECT_TRUE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 5,true)"));
  EXPECT_TRUE(services.world.entries.empty());
  frames.StepSeconds(21);
  EXPECT_FALSE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 4,true)")) << "the load guard stopped";
}

TEST_F(ChannelEnterTest, ANewerAnswerCancelsACapsuleLoadWait) {
  context().SetloadedCapsuleGUID("prev");
  services.world.capsuleTable = {"prev", "cap1"};
  services.world.portals[{"prev", 4}] = MirelPortalRecord{true, 3};
  services.world.listedCapsules.insert("cap1");
  KVNF::sc_channel_enter_res res = Answer(1, kNormal);
  res.mutable_lastportal()->set_cuid("prev");
  res.mutable_lastportal()->set_portal_index(4);
  Process(res);
  Frame(2);
  ASSERT_TRUE(enter().IsWaitingForCapsuleLoad());
  Process(Answer(2, kFastMove, "cap2"));
  EXPECT_FALSE(enter().IsWaitingForCapsuleLoad());
  // The time passes first and cap1 is marked loaded afterwards, so one run checks both remains of
  // the older answer: its guard would show a message, and its wait would enter cap1.
  frames.StepSeconds(21);
  services.world.loadedCapsules.insert("cap1");
  Frame(2);
  ASSERT_EQ(services.world.entries.size(), 1u);  // only the newer entry
  EXPECT_EQ(Entry().capsuleID, "cap2");
  EXPECT_FALSE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE : 4,true)"));
}

TEST_F(ChannelEnterTest, NoEntryForAReconnectWhileClosingOrInOtherModes) {
  services.core.closingApp = true;
  Process(Answer(1, kReconnect));
  Frame(2);
  EXPECT_TRUE(services.world.entries.empty());
  services.core.closingApp = false;
  // In Loading mode a fast move becomes a portal-to-portal entry without a fade, while the same
  // move in Play is a fading teleport.
  services.core.gameMode = MirelGameMode::Loading;
  Process(Answer(2, kFastMove));
  Frame(2);
  ASSERT_EQ(services.world.entries.size(), 1u);
  EXPECT_EQ(Entry().type, MirelCapsuleEntryType::PortalToPortal);
  EXPECT_FALSE(Entry().isFadeOut);
  // Without a routine host the wait cannot be run. The message is expected straight after Process,
  // with no frame pumped, and its text has no colon before the 5, unlike the message for a capsule
  // outside the table.
  services.core.routineHost = nullptr;
  Process(Answer(3, kFastMove));
  EXPECT_TRUE(services.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE 5,true)"));
}

TEST_F(ChannelEnterTest, TheFieldSetUpAndItsSoundWaitForPlayStart) {
  services.core.gameMode = MirelGameMode::SelectCharacter;
  services.world.dayControl = true;
  // The last two numbers of the guid are read back below: 30 as the tower key and 12 as the player
  // floor.
  KVNF::sc_channel_enter_res res = Answer(1, kNew, "ttower_1_30_12");
  res.set_room_type(7);
  KVNF::EcoSystem& eco = *res.mutable_field()->mutable_ecosystem();
  eco.mutable_skybox()->set_name("sky");
  eco.set_se_hour(13.0f);
  eco.add_weather()->set_fvalue(0.4f);
  eco.add_weather()->set_fvalue(0.9f);
  eco.set_season_key(2);
  Process(res);
  Frame(2);
  // Filtering by these names also proves an absence: ResumeDayConrol is in the filter but not in
  // the result, so a field with an ecosystem sets its own day instead of resuming the day control.
  EXPECT_EQ(services.Only({"SendSearchGuildJoinList", "SetPlayerFloor", "ClearFriendList", "ClearDay",
                           "StopDayControl", "SetDay", "ResumeDayConrol", "SetPrivateLandCapsule"}),
            (std::vector<std::string>{"SendSearchGuildJoinList(false)", "SetPlayerFloor(12)", "ClearFriendList()",
                                      "ClearDay(true)", "StopDayControl()", "StopDayControl()", "SetDay(sky,2,0.1)",
                                      "SetPrivateLandCapsule(true)"}));
  EXPECT_EQ(context().currentTowerKey(), 30);
  EXPECT_TRUE(context().IsWaitEcoSystemSound);
  // The scene, the control actor and the validated capsule are made ready first, so the play-start
  // answer is the one condition still open during the next second.
  services.core.playScene = true;
  services.actors.SetControlActor(0);
  services.actors.validationCapsule = true;
  frames.StepSeconds(1);
  EXPECT_EQ(services.Count("PlayWeather"), 0u);  // the play-start answer has not come
  context().OnPlayStartRes();
  frames.StepSeconds(0.3);
  // Of the two weather values, only the first, 0.4, reaches PlayWeather; 0.9 does not appear. The
  // hour of 13 arrives as a layer parameter after the music has started.
  EXPECT_EQ(services.Only({"PlayCapsuleBGM", "SetBGMLayerParameter", "PlayWeather"}),
            (std::vector<std::string>{"PlayCapsuleBGM()", "SetBGMLayerParameter(1,Hour,13)",
                                      "PlayWeather(2,0,0,0.4,0)"}));
}

TEST_F(ChannelEnterTest, WithoutEcosystemTheDayResumesAndNoSoundWaits) {
  services.world.dayControl = true;
  services.world.blockWeather = true;
  Process(Answer(1, kFastMove));
  Frame(2);
  EXPECT_TRUE(services.Has("ResumeDayConrol()"));
  EXPECT_FALSE(context().IsWaitEcoSystemSound);
  // No routine may be left running: the entry routine has ended, and without an ecosystem there is
  // no sound routine waiting for play start.
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

}  // namespace
