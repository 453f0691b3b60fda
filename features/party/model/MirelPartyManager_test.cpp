#include "core/MirelClock.h"
#include "features/party/model/MirelPartyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "features/party/model/PartyInviteTimerData.h"
#include "features/party/model/testing/MirelPartyManagerTest.h"
#include "net/session/model/KVNFCopyClassPartyMember.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIRichText.h"

namespace {

// Party id 0 is stored as -1, with no party info. Members and invitations are still taken over, so
// membership can hold while leadership and leaving are refused, even though the data names the
// player as leader.
TEST_F(MirelPartyManagerTest, APartyWithIdZeroKeepsItsPeopleButIsNoParty) {
  KVNF::Party party = Party(0, kMe, {Member(kMe, "Me"), Member(kPeer, "Peer")});
  *party.add_invited() = Invited(kThird);
  manager.PartyInit(&party);
  EXPECT_EQ(manager.PartyInstanceID(), -1);
  EXPECT_EQ(manager.PartyInfo(), nullptr);
  EXPECT_TRUE(manager.isPartyMember(kPeer));
  EXPECT_TRUE(manager.IsInvited(kThird));
  EXPECT_FALSE(manager.isAvailablePartyLeave());
  EXPECT_FALSE(manager.isLeader(kMe));

  // A null party, in contrast, drops the members and the invitations too.
  manager.PartyInit(nullptr);
  EXPECT_FALSE(manager.isPartyMember(kPeer));
  EXPECT_FALSE(manager.IsInvited(kThird));
}

TEST_F(MirelPartyManagerTest, QueriesFollowMembershipAndLeadership) {
  InParty();
  EXPECT_EQ(manager.PartyInstanceID(), 77);
  EXPECT_TRUE(manager.isLeader(kMe));
  EXPECT_TRUE(manager.isAvailablePartyBan(kPeer));
  // Leading is not enough for a ban: the target must be in the party and must not be the player.
  EXPECT_FALSE(manager.isAvailablePartyBan(kMe));
  EXPECT_FALSE(manager.isAvailablePartyBan(kThird));
  EXPECT_TRUE(manager.isAvailableInviteParty(kThird));
  EXPECT_FALSE(manager.isAvailableInviteParty(kPeer));
  EXPECT_FALSE(manager.isAvailableInviteParty(kMe));
  ASSERT_EQ(manager.GetPartyMembersWithoutMe().size(), 1u);
  EXPECT_EQ(manager.GetPartyMembersWithoutMe()[0]->record().id(), kPeer);
  // Compares pointers, so the lookups by guid and by id must reach the same record and not two
  // equal copies.
  EXPECT_EQ(manager.GetPartyMember("guid5000"), manager.GetPartyMember(kPeer));

  // A member who does not lead may not invite.
  KVNF::PartyUpdate newLeader;
  newLeader.set_id(77);
  // Only the leader changes; the member list stays as it was. Both permissions must therefore be
  // worked out from the current leader, not remembered from when the party was set up.
  newLeader.mutable_update_info()->set_leader_id(kPeer);
  Push(newLeader);
  EXPECT_FALSE(manager.isAvailableInviteParty(kThird));
  EXPECT_FALSE(manager.isAvailablePartyBan(kPeer));
}

TEST_F(MirelPartyManagerTest, TheControlledActorIsNoMemberOfItsOwnParty) {
  InParty();
  // The actor form leaves out the actor under the player's control, so the controlled id must be
  // set for the difference to show. Code that counts companions depends on which form it calls.
  actors.controlActorId = kMe;
  auto actorOf = [](std::int64_t id) {
    engine::SceneObject* o = engine::SceneObject::Create("Actor" + std::to_string(id));
    o->SetActive(false);
    auto* actor = o->AddComponent<MirelActor>();
    actor->SetInstanceID(id);
    return actor;
  };
  EXPECT_TRUE(manager.isPartyMember(kMe)) << "the id form counts the player's own entry";
  EXPECT_FALSE(manager.isPartyMember(*actorOf(kMe)));
  EXPECT_TRUE(manager.isPartyMember(*actorOf(kPeer)));
  EXPECT_FALSE(manager.isPartyMember(*actorOf(kThird)));
}

TEST_F(MirelPartyManagerTest, UpdatesApplyWhileTheHudViewsAreNotLoaded) {
  // No HUD party list, no portrait: the state still follows the server.
  InParty();
  KVNF::PartyUpdate update;
  update.set_id(77);
  *update.add_add_members() = Member(kThird, "Third");
  // One update both adds and removes. From two members, the removal leaves one and the addition
  // makes two again.
  update.add_del_members(kPeer);
  Push(update);
  EXPECT_TRUE(manager.isPartyMember(kThird));
  EXPECT_FALSE(manager.isPartyMember(kPeer));
  ASSERT_EQ(manager.GetPartyMembers().size(), 2u);
  EXPECT_EQ(manager.AddedPartyMemberCnt(), 2) << "the leaver goes before the newcomer comes";

  KVNF::PartyUpdate exit;
  // No party id is set here: the exit flag alone is enough to clear the party.
  exit.set_exit(true);
  Push(exit);
  EXPECT_EQ(manager.PartyInstanceID(), -1);
  EXPECT_TRUE(manager.GetPartyMembers().empty());
}

TEST_F(MirelPartyManagerTest, RepeatedInvitationRestartsItsTimersAndKeepsItsRecord) {
  InParty();
  KVNF::PartyUpdate first;
  first.set_id(77);
  *first.add_add_invited() = Invited(kThird, 30000);
  Push(first);
  // The elapsed 4.2 seconds put the invitation's start at 10.0 on this clock. The invitation's
  // 30000 is in milliseconds and reads back as 30 seconds.
  MirelClock::SetRealtimeSinceStartup(14.2f);
  PartyInviteTimerData timer;
  ASSERT_TRUE(manager.GetInviteRemainTime(kThird, timer));
  EXPECT_NEAR(timer.GetElapseTime(), 4.2f, 1e-4);
  EXPECT_FLOAT_EQ(timer.totalRemainTime, 30.0f);
  // The same invitation is also found by its string key, and that index has to be kept in step
  // with the one by id.
  ASSERT_TRUE(manager.GetInviteRemainTime("1@5001", timer));

  KVNF::PartyUpdate again;
  again.set_id(77);
  KVNF::PartyInvited renamed = Invited(kThird, 20000);
  // The new name is there to show what a repeat does not do: the timers restart with 20 seconds,
  // but the stored record is still the first one, named "inv5001", and no second entry appears.
  renamed.set_name("renamed");
  *again.add_add_invited() = renamed;
  Push(again);
  ASSERT_TRUE(manager.GetInviteRemainTime(kThird, timer));
  EXPECT_FLOAT_EQ(timer.GetElapseTime(), 0.0f);
  EXPECT_FLOAT_EQ(timer.totalRemainTime, 20.0f);
  ASSERT_EQ(manager.GetInvitePartyMembers().size(), 1u);
  EXPECT_EQ(manager.GetInvitePartyMembers()[0]->name(), "inv5001");

  KVNF::PartyUpdate gone;
  gone.set_id(77);
  gone.add_del_invited(kThird);
  Push(gone);
  EXPECT_FALSE(manager.GetInviteRemainTime(kThird, timer));
  EXPECT_FALSE(manager.GetInviteRemainTime("1@5001", timer));
  // A failed lookup also resets the timer passed in, so the 20 seconds from the earlier call do
  // not linger in it.
  EXPECT_FLOAT_EQ(timer.totalRemainTime, 0.0f);
}

// Open places are counted against members alone, so one member leaves two, and a first invitation
// does not lower that. With a second invitation the party counts as full, and the number drops
// straight to 0, not to 1.
TEST_F(MirelPartyManagerTest, BoardPlacesCountMembersOnlyAndPureMovesLeaveThem) {
  KVNF::Party party = Party(77, kMe, {Member(kMe, "Me")});
  party.mutable_info()->add_party_status(MirelPartyManager::kStatusBoardWaiting);
  manager.PartyInit(&party);
  manager.PartyUIInit();
  EXPECT_TRUE(manager.IsBoardWaiting());
  EXPECT_EQ(manager.PartyDummyCount(), 2);

  KVNF::PartyUpdate invite;
  invite.set_id(77);
  *invite.add_add_invited() = Invited(kPeer);
  Push(invite);
  EXPECT_EQ(manager.PartyDummyCount(), 2) << "one member and one invitation: two places";

  KVNF::PartyUpdate second;
  second.set_id(77);
  *second.add_add_invited() = Invited(kThird);
  Push(second);
  EXPECT_EQ(manager.PartyDummyCount(), 0) << "full with two invitations";

  struct Case {
    bool moves, lists;
    bool need;
  };
  // A position update alone must not rebuild the places, since moves change no membership. A list
  // change asks for it, whether or not moves come along.
  for (const Case& c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}}) {
    KVNF::PartyUpdate u;
    if (c.moves) u.add_moves()->set_id(kPeer);
    if (c.lists) u.add_del_members(42);
    EXPECT_EQ(MirelPartyManager::NeedDummyUpdate(u), c.need) << c.moves << c.lists;
  }
}

TEST_F(MirelPartyManagerTest, TheWaitingMessageRepeatsAfterEachNewStatusOnceWaiting) {
  // Each pair is a status list and the expected number of messages. In {1, 5}, the 1 starts the
  // wait and the 5 is new while waiting, which gives two. In {5, 1}, the 5 comes too early, which
  // gives one. In {1, 1}, the repeat is not new, which also gives one.
  for (const auto& [statuses, messages] :
       std::vector<std::pair<std::vector<int>, int>>{{{1, 5}, 2}, {{5, 1}, 1}, {{1, 1}, 1}}) {
    // Both the statuses and the recorded calls are cleared, or a status left from the previous
    // pair would count as a repeat.
    manager.ResetParty();
    hud.calls.clear();
    google::protobuf::RepeatedField<std::int32_t> list(statuses.begin(), statuses.end());
    manager.AddPartyStatus(list);
    EXPECT_EQ(hud.Count("OpenTopMessageByKey(System_party_match_5)"), messages) << statuses[0] << statuses[1];
  }
  // Checks the state left by the last pair: the repeated status is stored once.
  EXPECT_EQ(manager.PartyStatus(), std::vector<int>{1});
}

// Each relay start hands the party over afresh: its board wait is announced
// again, as is another party's, and a wait after no party.
TEST_F(MirelPartyManagerTest, EachRelayStartAnnouncesTheBoardWaitItNames) {
  auto waiting = [](std::int64_t id) {
    KVNF::Party party = Party(id, kMe, {Member(kMe, "Me")});
    party.mutable_info()->add_party_status(MirelPartyManager::kStatusBoardWaiting);
    return party;
  };
  const auto messages = [this] { return hud.Count("OpenTopMessageByKey(System_party_match_5)"); };
  const KVNF::Party first = waiting(77);
  manager.PartyInit(&first);
  EXPECT_EQ(messages(), 1) << "the first entry announces the wait";
  // The same party handed over three more times adds three messages to the first, giving four. A
  // repeat through PartyInit is announced, whereas a repeated status within AddPartyStatus is not.
  for (int entry = 0; entry < 3; ++entry) manager.PartyInit(&first);
  EXPECT_EQ(messages(), 4) << "each later entry of the waiting party too";
  EXPECT_TRUE(manager.IsBoardWaiting());

  const KVNF::Party other = waiting(78);
  manager.PartyInit(&other);
  EXPECT_EQ(messages(), 5) << "another party's wait";
  // Ending the party announces nothing, so the total goes from 5 to 6 through the next call alone.
  manager.PartyInit(nullptr);
  manager.PartyInit(&other);
  EXPECT_EQ(messages(), 6) << "a wait after no party";
}

TEST_F(MirelPartyManagerTest, RemovingAStatusOutsideTheIntRangeRemovesNothing) {
  google::protobuf::RepeatedField<std::int32_t> waiting;
  waiting.Add(1);
  manager.AddPartyStatus(waiting);
  google::protobuf::RepeatedField<std::int64_t> removed;
  // The value is 4294967297. Statuses are held as 32-bit numbers but removals arrive as 64-bit
  // ones, so the comparison has to be made at the wider size.
  removed.Add((std::int64_t{1} << 32) + 1);  // would read as 1 if cut to 32 bits
  manager.RemovePartyStatus(removed);
  EXPECT_TRUE(manager.IsBoardWaiting());
  removed.Clear();
  // The plain 1 does remove the status, which shows that the first attempt failed because of its
  // value.
  removed.Add(1);
  manager.RemovePartyStatus(removed);
  EXPECT_FALSE(manager.IsBoardWaiting());
}

TEST_F(MirelPartyManagerTest, RefusalReasonsPickTheirTexts) {
  // Covers both ends of the table and the values just outside them. Value 1 shares its text with
  // the fallback and so cannot show that the table was read; 2, 4, 11, 14 and 15 do that, and
  // would fail if the index were off by one.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "party_invite_cancel"},         {-3, "party_invite_cancel"},  {16, "party_invite_cancel"},
      {1, "party_invite_cancel"},         {2, "party_system_otherParty"}, {4, "systemMsg_chasearch_offline"},
      {11, "party_err_msg_01"},           {14, "comn_diff_alliance_impossible"}, {15, "party_err_msg_04"}};
  for (const auto& [value, key] : cases) {
    EXPECT_EQ(MirelPartyManager::RefuseReasonKey(value), key) << value;
  }
  manager.ProcessPartyCommand(Command(Type::InviteRefuse, 2));
  // The layer is the command's id plus 1001, here 4 + 1001 = 1005.
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!party_system_otherParty,3,1005)"));
}

TEST_F(MirelPartyManagerTest, LeavesShowTheirTextsByReason) {
  InParty();
  manager.ProcessPartyCommand(Command(Type::PartyLeave, 4, kPeer));
  EXPECT_EQ(hud.Count("OpenTopMessage"), 0) << "dissolved after at most one added member";
  // The owner is neither the player nor a known member, so there is no name to show and neither
  // HUD nor chat is used.
  manager.ProcessPartyCommand(Command(Type::PartyLeave, 2, kThird));
  EXPECT_EQ(hud.Count("OpenTopMessage"), 0) << "a member not held";
  EXPECT_EQ(chat.Count("PushLocalSystemMessage"), 0);
  // Reason 9 lies just past the known range and gets the general text, although the owner is a
  // member who could have been named.
  manager.ProcessPartyCommand(Command(Type::PartyLeave, 9, kPeer));
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!party_system_partyOut,3,1007)"));

  // Two commands of one push run in order before its update: the leaver
  // is still named.
  KVNF::PartyMember tricky = Member(kThird, "<color=red>SYSTEM</color>{0}");
  KVNF::PartyUpdate join;
  join.set_id(77);
  *join.add_add_members() = tricky;
  Push(join);
  EXPECT_EQ(manager.AddedPartyMemberCnt(), 3);
  KVNF::PartyUpdate leave;
  leave.set_id(77);
  leave.add_del_members(kThird);
  // The update removes the member whom the first command names, so the name is found only if
  // commands run first. The second command, with reason 4, shows its text this time because three
  // members are counted.
  Push(leave, {Command(Type::PartyLeave, 2, kThird), Command(Type::PartyLeave, 4, kThird)});
  EXPECT_FALSE(manager.isPartyMember(kThird));
  // The name is plain text: its markup is broken up and its braces stay.
  EXPECT_TRUE(chat.Has("PushLocalSystemMessage(2," + UIRichText::Escape(tricky.name()) + " is out)"));
  // Guards the chat check above: if escaping left this name unchanged, that check would pass
  // without proving anything.
  EXPECT_NE(UIRichText::Escape(tricky.name()), tricky.name());
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!party_system_destroy,3,1007)"));
}

TEST_F(MirelPartyManagerTest, SendersFillTheirCommands) {
  // The invitation's owner is the peer, and its sub_id of 9 must come back in both answers, which
  // ties them to this invitation.
  KVNF::PartyCommand invitation = Command(Type::InviteRequest, 10000, kPeer);
  invitation.set_sub_id(9);
  manager.SendPartyInviteAccept(invitation);
  manager.SendPartyInviteRefuse(invitation);
  manager.SendPartyJoinRequest("Peer", "guid5000");
  manager.SendPartyBan(kPeer);
  manager.SendCancelPartyInvite(kThird);
  const std::vector<KVNF::PartyCommand> sent = SentCommands();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].id(), 5);
  EXPECT_EQ(sent[0].target_id(), kPeer);
  EXPECT_EQ(sent[0].sub_id(), 9);
  // The owner of the answer is the player who sends it, while the inviter has moved into
  // target_id.
  EXPECT_EQ(sent[0].owner_aid(), kMe);
  EXPECT_EQ(sent[0].owner_name(), "1001@dev");
  EXPECT_EQ(sent[1].id(), 4);
  EXPECT_EQ(sent[1].sub_id(), 9);
  EXPECT_EQ(sent[2].id(), 2);
  EXPECT_EQ(sent[2].target_guid(), "guid5000");
  EXPECT_EQ(sent[3].id(), 7);
  EXPECT_EQ(sent[3].target_id(), kPeer);
  EXPECT_EQ(sent[4].id(), 12);
  EXPECT_EQ(sent[4].target_id(), kThird);
}

TEST_F(MirelPartyManagerTest, InvitationPopupsCheckBeforeAsking) {
  // A member who does not lead: the name form stops, the actor form asks.
  const KVNF::Party party = Party(77, kPeer, {Member(kMe, "Me"), Member(kPeer, "Peer")});
  manager.PartyInit(&party);
  // The actor form returns silently for an actor that is not present, so the third player must
  // exist here before the popup can be expected.
  actors.spawned[kThird].info.instanceId = kThird;
  actors.spawned[kThird].guid = "guid5001";
  actors.spawned[kThird].displayName = "Third";
  bool answered = false;
  // The party is led by the peer, so the leadership check stops this call and only the error box
  // appears. The callback would set the flag if it were run.
  manager.UIShowPartyInvitationPopup("Third", "guid5001", kThird, [&](bool) { answered = true; });
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!System_party_errMsg2");
  manager.UIShowPartyInvitationPopup(kThird);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 2u);
  const PopupDataContext::Ptr ask = UIPopupManager::PreLoad().back();
  EXPECT_EQ(ask->mainContents, "Invite Third?");
  // Calling the stored action stands for pressing the button; until then no command has been sent.
  ask->onPositiveAction();
  ASSERT_EQ(SentCommands().size(), 1u);
  EXPECT_EQ(SentCommands()[0].target_guid(), "guid5001");
  // Still false at the end: the stopped call never ran its callback, and the actor form takes
  // none.
  EXPECT_FALSE(answered);
}

// Confirming the follow question: a member in the player's own capsule is
// followed at once; one on another floor of the same tower (or elsewhere)
// is asked about first; a fallen player cannot follow.
TEST_F(MirelPartyManagerTest, AConfirmedFollowSendsFollowOnlyInThePlayersOwnPlace) {
  struct Case {
    const char* targetCuid;
    bool deadOrGroggy;
    int sentCommand;  // 0: nothing sent
  };
  // The first row matches the player's place in full. The second differs in the floor and the
  // third in the tower, and both expect the check command, 10, in place of the follow, 8. The last
  // row repeats the matching place with a fallen player, so only that state can be what stops it.
  const Case cases[] = {
      {"ttower_2_1001_15", false, 8},
      {"ttower_2_1001_16", false, 10},
      {"ttower_2_1002_15", false, 10},
      {"ttower_2_1001_15", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetCuid + std::string(c.deadOrGroggy ? " fallen" : ""));
    KVNF::PartyMember peer = Member(kPeer, "Peer");
    peer.set_cuid(c.targetCuid);
    const KVNF::Party party = Party(77, kMe, {Member(kMe, "Me"), peer});
    manager.PartyInit(&party);
    actors.controlActorId = kMe;
    actors.spawned[kMe].info.instanceId = kMe;
    actors.spawned[kMe].info.curCUID = "ttower_2_1001_15";
    actors.towerFloor = MirelTowerFloor{1001, 15};
    actors.controlActorDeadOrGroggy = c.deadOrGroggy;
    // Commands from earlier rows remain in the list, so each row is measured from the number
    // already there.
    const std::size_t before = SentCommands().size();
    std::vector<bool> answers;
    const auto question = manager.FollowQuestion("guid" + std::to_string(kPeer), [&](bool on) { answers.push_back(on); });
    ASSERT_NE(question, nullptr);
    const auto& buttons = question->Parameter().Buttons;
    ASSERT_EQ(buttons.size(), 2u);
    // The second button is Confirm, because FollowQuestion adds Cancel first.
    buttons[1]->OnClick();
    const std::vector<KVNF::PartyCommand> sent = SentCommands();
    if (c.sentCommand == 0) {
      EXPECT_EQ(sent.size(), before);
      // A fallen player's confirmation is not reported as a refusal either: the callback hears
      // neither true nor false.
      EXPECT_TRUE(answers.empty());
      EXPECT_TRUE(hud.Has("OpenTopMessage(W!comn_FailMsg_unable,3,100)"));
    } else {
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(sent.back().id(), c.sentCommand);
      EXPECT_EQ(sent.back().target_guid(), "guid" + std::to_string(kPeer));
      // True is expected for both the follow and the check command, since the callback reports the
      // confirmation and not which command went out.
      EXPECT_EQ(answers, std::vector<bool>{true});
    }
  }
  EXPECT_EQ(manager.FollowQuestion("guid404", {}), nullptr) << "no question about someone outside the party";
}

TEST_F(MirelPartyManagerTest, AnInvitationIsAnsweredOnceByTimeOutOrButton) {
  KVNF::PartyCommand invitation = Command(Type::InviteRequest, 15000, kPeer);
  invitation.set_owner_name("Peer");
  invitation.set_sub_id(3);
  manager.ProcessPartyCommand(invitation);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  const PopupDataContext::Ptr popup = UIPopupManager::PreLoad().back();
  // The guid must be the manager's own, because a withdrawn invitation is hidden by it.
  EXPECT_EQ(popup->guid, manager.party_alaram_popup_guid);
  EXPECT_FLOAT_EQ(popup->TimeOut, 15000.0f);
  EXPECT_FALSE(popup->isModal);
  // Letting the time run out must reach the server as a refusal, id 4, with the invitation's
  // sub_id of 3.
  popup->onTimeOutAction();
  ASSERT_EQ(SentCommands().size(), 1u);
  EXPECT_EQ(SentCommands()[0].id(), 4);
  EXPECT_EQ(SentCommands()[0].sub_id(), 3);
  popup->onPositiveAction();
  EXPECT_EQ(SentCommands().back().id(), 5);
}

TEST_F(MirelPartyManagerTest, MovesInterpolateOtherMembersWhileTheMapShows) {
  InParty();
  actors.controlActorId = kMe;
  KVNF::PartyUpdate update;
  update.set_id(77);
  // Both members receive the same move, so any difference afterwards comes from who they are: the
  // player's own entry is left out of the interpolation.
  for (std::int64_t id : {kMe, kPeer}) {
    KVNF::PartyPositionUpdate& move = *update.add_moves();
    move.set_id(id);
    move.mutable_current_pos()->set_x(0);
    move.mutable_target_pos()->set_x(10);
    move.set_move_time(2000);
  }
  Push(update);
  EXPECT_FALSE(manager.IsMoving(kMe));
  ASSERT_TRUE(manager.IsMoving(kPeer));
  EXPECT_EQ(manager.GetMovePartyMember(kPeer), manager.GetPartyMember(kPeer));
  EXPECT_EQ(manager.GetMovePartyMember(kMe), nullptr);
  // The map is marked as shown before any step is taken, as the icon updates counted below depend
  // on it.
  worldMap.worldmapShow = true;
  int redraws = 0;
  manager.AddChangePartyStateEvent([&] { ++redraws; });
  // The move began at 10.0 and lasts 2000 milliseconds, so 11.0 is halfway. The first step still
  // writes the start position, and the second, at the same time, writes 5, half of the way from 0
  // to 10.
  MirelClock::SetRealtimeSinceStartup(11.0f);
  manager.UpdateMovingMembers();
  EXPECT_FLOAT_EQ(manager.GetPartyMember(kPeer)->record().local_pos().x(), 0.0f) << "t taken before the step";
  manager.UpdateMovingMembers();
  EXPECT_FLOAT_EQ(manager.GetPartyMember(kPeer)->record().local_pos().x(), 5.0f);
  // This is 2.5 seconds into a move of 2, so one step must put the member exactly on the target,
  // not beyond it, and end the move.
  MirelClock::SetRealtimeSinceStartup(12.5f);
  manager.UpdateMovingMembers();
  EXPECT_FLOAT_EQ(manager.GetPartyMember(kPeer)->record().local_pos().x(), 10.0f);
  EXPECT_FALSE(manager.IsMoving(kPeer));
  EXPECT_EQ(manager.GetMovePartyMember(kPeer), nullptr) << "an ended move leaves the moving list";
  // One icon update for each of the three steps taken so far.
  EXPECT_EQ(worldMap.Count("UpdatePartyMembersIcon"), 3) << "the members' icons follow each step";
  EXPECT_EQ(redraws, 0) << "a move changes no membership";

  KVNF::PartyUpdate jump;
  jump.set_id(77);
  KVNF::PartyPositionUpdate& instant = *jump.add_moves();
  instant.set_id(kPeer);
  // With only a current position, and neither target nor move time, the member is placed at 3 by
  // the next step and does not count as moving.
  instant.mutable_current_pos()->set_x(3);
  Push(jump);
  manager.UpdateMovingMembers();
  EXPECT_FLOAT_EQ(manager.GetPartyMember(kPeer)->record().local_pos().x(), 3.0f);
  EXPECT_FALSE(manager.IsMoving(kPeer));
}

TEST_F(MirelPartyManagerTest, BoardRepliesReachTheLatestCallback) {
  int first = 0, second = 0;
  manager.SendPartyBoardListReq({}, [&](const KVNF::sc_partyboard_list_res&) { ++first; });
  manager.SendPartyBoardListReq({}, [&](const KVNF::sc_partyboard_list_res&) { ++second; });
  manager.On_sc_partyboard_list_res(AGENTTYPE::FIELD, 0, {});
  // The second reply finds no callback waiting, since the first used it up, so the counter stays
  // at 1.
  manager.On_sc_partyboard_list_res(AGENTTYPE::FIELD, 0, {});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  std::vector<int> results;
  KVNF::PartyBoardInfo entry;
  entry.set_party_id(8);
  entry.set_goal("boss");
  manager.SendPartyBoardJoinReq(&entry, [&](const KVNF::sc_partyboard_join_res& r) { results.push_back(r.result()); });
  // The null entry must leave the callback registered just above in place; otherwise the reply
  // below would not record 16. It sends no request, so the count stays at one.
  manager.SendPartyBoardJoinReq(nullptr, [&](const KVNF::sc_partyboard_join_res&) { results.push_back(-1); });
  ASSERT_EQ(connector.SentOf<KVNF::cs_partyboard_join_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_partyboard_join_req>()[0]->party_id(), 8);
  KVNF::sc_partyboard_join_res res;
  // One past the last known result: the callback receives it, but there is no text to show.
  res.set_result(16);
  manager.On_sc_partyboard_join_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(results, std::vector<int>{16});
  EXPECT_EQ(hud.Count("OpenTopMessageByKey"), 0);
  bool closed = false;
  // The callback was used up by the previous reply, so a success here shows that the event is
  // raised independently of any waiting request.
  manager.EventBoardJoined.Add([&] { closed = true; });
  res.set_result(0);
  manager.On_sc_partyboard_join_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(closed);
  res.set_result(5);
  manager.On_sc_partyboard_join_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(party_board_msg_already_party)"));
}

}  // namespace
