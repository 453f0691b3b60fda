// Relay start and play start: the readiness routine, the once-per-seq
// requests, the answer's pre-processing and processing, play start on fade-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketRelayStart.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/ChatFace.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingWorld.h"

namespace {

// Drives the shared relay and context objects against recording services, so a test checks what
// was sent and which service calls were made, in order.
class RelayStartTest : public SessionTestFixture {
 protected:
  // Sets the seq and the accumulated seq both to 4, which makes the entry current. Raising the
  // accumulated one alone makes it stale.
  void SetUp() override {
    SessionTestFixture::SetUp();
    context().SetSeq(4);
    context().SetAccumulateSeq(4);
    context().SetCapusleCUID("cap1");
  }
  // Meets all three waits of the readiness routine at once; tests that need a waiting routine call
  // it late or not at all.
  void Ready() {
    services.world.mustHaveLoaded = true;
    services.world.loadedCapsules.insert("cap1");
    services.core.playSceneReady = true;
  }
  MirelPacketRelayStart& relay() { return *MirelPacketRelayStart::getDefault(); }
  MirelEnterPacketContext& context() { return *MirelEnterPacketContext::getDefault(); }
  std::vector<const KVNF::cs_channel_relaystart_req*> Relays() { return port.SentOf<KVNF::cs_channel_relaystart_req>(); }
};

TEST_F(RelayStartTest, NothingWithoutFlagsOrCapsule) {
  // Ready() isn't called, so this routine keeps waiting and the refused calls below have something
  // they could wrongly stop.
  relay().SendCheckRelayStartReq(true, true);
  ASSERT_TRUE(relay().IsWaitingToSendRelayStart());
  relay().SendCheckRelayStartReq(false, false);
  EXPECT_TRUE(relay().IsWaitingToSendRelayStart());
  context().SetCapusleCUID("");
  relay().SendCheckRelayStartReq(true, true);
  EXPECT_TRUE(relay().IsWaitingToSendRelayStart());  // the running routine is left alone
}

TEST_F(RelayStartTest, TheReadinessRoutineWaitsThenSendsOnceAndArmsPlayStart) {
  // Meets the first wait only. The other two are released one at a time below, to show that each
  // holds the request back by itself.
  services.world.mustHaveLoaded = true;
  relay().SendCheckRelayStartReq(true, true);
  Frame(3);
  EXPECT_TRUE(Relays().empty());  // the entered capsule and the play scene are not ready
  services.world.loadedCapsules.insert("cap1");
  Frame(3);
  EXPECT_TRUE(Relays().empty());
  services.core.playSceneReady = true;
  Frame(2);
  ASSERT_EQ(Relays().size(), 1u);
  // The seq comes from the context as it was when the routine started.
  EXPECT_EQ(Relays()[0]->seq(), 4);
  EXPECT_TRUE(services.Has("SendRelayStarReqSubscribe()"));
  EXPECT_TRUE(context().IsSendedInitSubscribe());
  EXPECT_TRUE(context().IsReqPlayStart());
  // Armed but not yet sent: play start waits for the fade-in further down.
  EXPECT_TRUE(relay().isSendPlayStartReqFadeIn());
  EXPECT_FALSE(relay().IsWaitingToSendRelayStart());

  // Not again for the same seq, and without the subscription list.
  relay().SendRelayStartReq(-1);
  EXPECT_EQ(Relays().size(), 1u);
  // Seq 0 is not held to once per seq. The -1 call resolves to 0 and sends, and so does the
  // explicit 0: one request for seq 4 plus these two makes 3.
  context().SetSeq(0);
  relay().SendRelayStartReq(-1);
  relay().SendRelayStartReq(0);
  EXPECT_EQ(Relays().size(), 3u);
  // Still one after three requests, because the first send marked the subscription as sent.
  EXPECT_EQ(services.Count("SendRelayStarReqSubscribe"), 1u);

  // The arming holds seq 4 and the accumulated seq is still 4, so the check passes although the
  // context's seq is now 0. The second call finds the flag spent.
  relay().OnFadeInPlayScene();
  relay().OnFadeInPlayScene();
  EXPECT_EQ(port.SentOf<KVNF::cs_channel_playstart_req>().size(), 1u);
  EXPECT_FALSE(relay().isSendPlayStartReqFadeIn());
}

TEST_F(RelayStartTest, TheReadinessRoutineEndsWithThePlayScene) {
  relay().SendCheckRelayStartReq(true, true);
  Frame(2);
  ASSERT_TRUE(relay().IsWaitingToSendRelayStart());
  // Goes through the context rather than the relay, so the test also covers that the context
  // passes the event on.
  context().OnDestroyPlayScene();
  EXPECT_FALSE(relay().IsWaitingToSendRelayStart());
  // The entry is made current and ready again, so a routine that had survived would send now.
  // Without this, an empty list would prove little.
  context().SetSeq(4);
  context().SetCapusleCUID("cap1");
  Ready();
  Frame(3);
  EXPECT_TRUE(Relays().empty());
}

TEST_F(RelayStartTest, AStaleEntrySendsNothing) {
  relay().SendCheckRelayStartReq(true, true);
  // Comes after the routine has started with seq 4, so the routine finds itself stale once its
  // waits end.
  context().SetAccumulateSeq(5);  // a newer channel-enter answer
  Ready();
  Frame(3);
  EXPECT_TRUE(Relays().empty());
  // Arming sits behind the same seq check as the request, so neither happens.
  EXPECT_FALSE(relay().isSendPlayStartReqFadeIn());
}

TEST_F(RelayStartTest, AFadeInAfterANewerEntryLeavesPlayStartToThatEntry) {
  Ready();
  relay().SendCheckRelayStartReq(true, true);
  // One frame is enough, since Ready() met the waits beforehand.
  Frame();
  ASSERT_TRUE(relay().isSendPlayStartReqFadeIn());
  // The next channel-enter answer comes before this entry's fade-in.
  context().SetSeq(5);
  // The arming still holds 4 while the accumulated seq is 5, so the fade-in below must not send.
  context().SetAccumulateSeq(5);
  relay().OnFadeInPlayScene();
  EXPECT_TRUE(port.SentOf<KVNF::cs_channel_playstart_req>().empty());
  // The old arming is spent even though nothing was sent.
  EXPECT_FALSE(relay().isSendPlayStartReqFadeIn());

  // The newer entry's own play start still goes out, once.
  relay().SendCheckRelayStartReq(true, true);
  Frame();
  relay().OnFadeInPlayScene();
  const auto plays = port.SentOf<KVNF::cs_channel_playstart_req>();
  ASSERT_EQ(plays.size(), 1u);
  // Sent under the newer entry's seq 5, not the 4 of the entry that was replaced.
  EXPECT_EQ(plays[0]->seq(), 5);
}

TEST_F(RelayStartTest, ACutSceneThatSyncsAfterItKeepsPlayStartForItself) {
  Ready();
  // Relay start is switched off here, which shows that play start is armed without it.
  relay().SendCheckRelayStartReq(false, true);
  Frame();
  EXPECT_TRUE(Relays().empty());
  EXPECT_TRUE(relay().isSendPlayStartReqFadeIn());
  services.inputCamera.syncAfter = true;
  relay().OnFadeInPlayScene();
  // Put back before the checks; the flag was already spent during the fade-in, so play start
  // doesn't follow from here.
  services.inputCamera.syncAfter = false;
  EXPECT_TRUE(port.SentOf<KVNF::cs_channel_playstart_req>().empty());
  EXPECT_FALSE(relay().isSendPlayStartReqFadeIn());
}

// Builds an answer with two actors in cap1, one extra actor in cap2, two cutscenes and a control
// record. Tests change the result or add fields to reach other branches.
KVNF::sc_channel_relaystart_res RelayAnswer(int result) {
  KVNF::sc_channel_relaystart_res res;
  res.set_result(result);
  res.set_cuid("cap1");
  res.set_ciid("inst1");
  res.set_timestamp(1000);
  KVNF::PC* self = res.add_pc();
  self->set_id(77);
  // Only x is set, so y and z read as 0 and the expected camera call ends in 5,0,0.
  self->mutable_pos()->mutable_current_pos()->set_x(5);
  res.add_pc()->set_id(78);
  KVNF::Extra_RelayStart* extra = res.add_extra_fieldinfo();
  extra->set_cuid("cap2");
  extra->add_pc()->set_id(90);
  // Two entries, so that a test can see that just the first is queued.
  res.add_cutscene("intro");
  res.add_cutscene("other");
  res.mutable_control()->mutable_charinfo()->set_random_seed(42);
  return res;
}

// Result 3 stands for any non-zero result: the reset calls and the cutscene appear, but no actor
// is added and the finishing call is missing.
TEST_F(RelayStartTest, AFailedAnswerIsOnlyPreProcessed) {
  relay().ProcessPacket(RelayAnswer(3));
  EXPECT_TRUE(services.Has("CheckRemoveActor()"));
  EXPECT_TRUE(services.Has("PushPlayRelayStartAfter(intro)"));
  EXPECT_EQ(services.Count("CheckCapsuleAndAddActor"), 0u);
  EXPECT_EQ(services.Count("OnFinishProcessRelayStartRes"), 0u);
  EXPECT_TRUE(port.calls.empty());  // no control record applied
}

TEST_F(RelayStartTest, TheAnswerAddsActorsAndAppliesTheControlRecordInOrder) {
  // Matches the first actor of the answer, which the teleport branch needs to find a position.
  services.actors.SetControlActor(77);
  // cap2 is left out, so actor 90 is checked but gets no Relaystart_Res_AddActor call in the
  // expected list.
  services.core.actorCapsulesLoaded = {"cap1"};
  services.world.prevEntryType = MirelCapsuleEntryType::TelePort;
  services.parties.hasPartyManager = true;
  services.core.dimensionLoaded = false;
  KVNF::sc_channel_relaystart_res res = RelayAnswer(0);
  res.mutable_fieldupdate()->mutable_custom_navi()->set_filename("nav1");
  res.mutable_fieldupdate()->mutable_custom_navi()->set_buffer("abc");
  // Makes the mesh count as loaded, so a destroy must come before the load. The 3 in the expected
  // load is the size of "abc".
  services.world.navMeshes.insert("nav1");
  int raised = 0;
  context().OnRelayStartResEvent.Add([&] { ++raised; });
  relay().ProcessPacket(res);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(context().currentLaodCapsuleCIID(), "inst1");
  // Only keeps the named calls in their logged order, so this checks the sequence across services
  // and leaves unrelated calls out.
  EXPECT_EQ(services.Only({"ClearLoadEffect", "ShowCutSceneSkip", "ClearPKTarget", "CheckRemoveActor",
                           "PushPlayRelayStartAfter", "RemoveWaitAddActor", "DestoryNavMesh", "LoadNavMesh",
                           "OnTeleportArriveCameraAttention", "CheckCapsuleAndAddActor", "Relaystart_Res_AddActor",
                           "BossReadyCutSceneHideActors", "ApplyFieldUpdate", "PartyInit", "SendRefreshDimensionData",
                           "OnFinishProcessRelayStartRes", "OnCheckConnectDimensionChat"}),
            (std::vector<std::string>{
                "ClearLoadEffect()", "ShowCutSceneSkip(false)", "ClearPKTarget()", "CheckRemoveActor()",
                "PushPlayRelayStartAfter(intro)", "RemoveWaitAddActorRelayStartRes()", "DestoryNavMesh(nav1)",
                "LoadNavMesh(nav1,3)", "OnTeleportArriveCameraAttention(1,5,0,0)", "CheckCapsuleAndAddActor(77,cap1,false)",
                "Relaystart_Res_AddActor(77,cap1,false)", "CheckCapsuleAndAddActor(78,cap1,false)",
                "Relaystart_Res_AddActor(78,cap1,false)", "BossReadyCutSceneHideActors()",
                "CheckCapsuleAndAddActor(90,cap2,true)", "ApplyFieldUpdate()", "PartyInit(false)",
                "SendRefreshDimensionData()", "OnFinishProcessRelayStartRes()", "OnCheckConnectDimensionChat()"}));
  // The 42 is the random seed in the answer's control record, so this shows that the record was
  // applied, and once.
  EXPECT_EQ(port.calls, std::vector<std::string>{"InitRandom(42,0)"});
}

// A stage that takes more than one summon has the party list check the
// instant dungeon and tells the chat so; only with the play scene, the
// capsule manager, the party manager and the party list all there.
TEST_F(RelayStartTest, AStageOfSeveralSummonsTellsThePartyList) {
  services.actors.SetControlActor(77);
  services.core.actorCapsulesLoaded = {"cap1"};
  services.core.playScene = true;
  services.world.capsuleManager = true;
  services.world.overSummon = true;
  services.parties.hasPartyManager = true;
  for (bool listShown : {true, false}) {
    SCOPED_TRACE(listShown);
    services.hud.hasPartyMemberList = listShown;
    // Drops the first pass's calls; otherwise the pass without a list would still see them.
    services.ClearLog();
    relay().ProcessPacket(RelayAnswer(0));
    const std::vector<std::string> told =
        listShown ? std::vector<std::string>{"CheckInstantDungeonPartyList()",
                                             "PushLocalSystemMessage(" + std::to_string(ChatFace::kCategorySystem) +
                                                 ",W!smUI_message_summonCount)"}
                  : std::vector<std::string>{};
    EXPECT_EQ(services.Only({"CheckInstantDungeonPartyList", "PushLocalSystemMessage"}), told);
  }
}

TEST_F(RelayStartTest, AReconnectFinishesTheLoadingScreenWhilePreProcessing) {
  services.world.reconnected = true;
  // The result is 1, so these calls can only come from the reset step, which doesn't depend on
  // success.
  relay().ProcessPacket(RelayAnswer(1));
  EXPECT_EQ(services.Only({"RefreshContentsTopbar", "RefreshLayeredContents", "FinishLoadingScreen", "Stop("}),
            (std::vector<std::string>{"RefreshContentsTopbar()", "RefreshLayeredContents()", "FinishLoadingScreen()",
                                      "Stop()"}));
}

TEST_F(RelayStartTest, SubscriptionResultsReplaceTheSubscriptionStates) {
  services.items.hasItemQueryManager = true;
  KVNF::sc_channel_relaystart_res res = RelayAnswer(0);
  res.add_subscribe()->set_subscribe_id(1);
  res.add_subscribe()->set_subscribe_id(2);
  relay().ProcessPacket(res);
  // Clearing first is what makes the two new results replace the old ones. Each result is stored
  // by itself, then the icons are set once for the whole list.
  EXPECT_EQ(services.Only({"ClearSubscribeID", "SetSubscribeData", "SetRelayStartIcons"}),
            (std::vector<std::string>{"ClearSubscribeID()", "SetSubscribeData(true)", "SetSubscribeData(true)",
                                      "SetRelayStartIcons()"}));
}

TEST_F(RelayStartTest, AnAnswerWithoutSubscriptionsForgetsTheEarlierOnes) {
  services.items.hasItemQueryManager = true;
  relay().ProcessPacket(RelayAnswer(0));
  // With an empty list the clear and the icon update still run, so icons get an empty set rather
  // than keeping the old one.
  EXPECT_EQ(services.Only({"ClearSubscribeID", "SetSubscribeData", "SetRelayStartIcons"}),
            (std::vector<std::string>{"ClearSubscribeID()", "SetRelayStartIcons()"}));
}

}  // namespace
