// The player's control record: the full application at relay start and the
// changes that travel as commands of the control actor's queue.
#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketPCControl.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTutorials.h"
#include "util/SkillSlotType.h"
#include "net/session/testing/SessionTestFixture.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Kind = MirelPacketPCControl::PCControlSkillType;

// Runs the packet class against recording services that log each call as text, so a test compares
// both the calls and their order. Every test starts with a control actor.
class PCControlTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    // Id 0 is a valid control actor; the tests use -1 for none.
    services.actors.SetControlActor(0);
  }
  void TearDown() override {
    // The row cache is static and would otherwise carry item rows over into the next test.
    GameItemData::CachedData.clear();
    SessionTestFixture::TearDown();
  }
  MirelPacketPCControl& pc() { return *MirelPacketPCControl::getDefault(); }
  // Row tables of the item, actor and skill weapon-type rows.
  tablebuilder::FixtureTables rows;
  MirelEnterPacketContext& context() { return *MirelEnterPacketContext::getDefault(); }

  // Queues one update and applies the command the queue got.
  bool Apply(const KVNF::PCControlUpdate& update) {
    google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate> list;
    *list.Add() = update;
    // Cleared so that the size check and back() concern only the update passed in.
    services.actors.queuedCommands.clear();
    // The order stamp of 100 has no influence on the result, because the command is applied
    // directly below without waiting until it is due.
    pc().ApplyPCControlUpdate(list, 100);
    EXPECT_EQ(services.actors.queuedCommands.size(), 1u);
    return pc().ApplyActorEventPCControlUpdate(*services.actors.queuedCommands.back());
  }
};

// Both logs have to stay empty: the recall tag is stored in the context, while the random seed,
// although present, is not used.
TEST_F(PCControlTest, WithoutAControlActorOnlyTheRecallTagIsTaken) {
  services.actors.controlActorId = -1;
  KVNF::PCControl c;
  c.mutable_charinfo()->set_recall_tagid("town");
  c.mutable_charinfo()->set_random_seed(5);
  pc().ApplyPCControl(c, true);
  EXPECT_EQ(context().recallTagId, "town");
  EXPECT_TRUE(services.log.empty());
  EXPECT_TRUE(port.calls.empty());
}

// Compares the order of the calls and not just their presence. Each part of the record is given a
// value that can be recognised in the log.
TEST_F(PCControlTest, TheFullRecordInItsOrder) {
  services.combat.skillHud = true;
  services.tutorials.hasAIModeManager = true;
  services.pvp.hasPvpManager = true;
  rows.Add("GameSkillWeaponType", R"([{"index": 1, "itemType": "sword"}])").Open();  // Sword, 16
  KVNF::PCControl c;
  c.mutable_charinfo()->set_random_seed(42);
  c.mutable_charinfo()->set_random_seq(3);
  c.mutable_charinfo()->set_selected_dimension(2);
  c.add_locked_contents_key(9);
  c.set_battle_power(1234);
  KVNF::SkillSlot* known = c.mutable_skillslot()->add_skillslot();
  // The row with index 1 turns this type into weapon 16, which appears in the log as
  // PushSkillSlot(500,1,16,0). The entry with type 99 leaves no such line.
  known->set_type(1);
  known->set_slot(1);
  known->set_skill(500);
  KVNF::SkillSlot* unknown = c.mutable_skillslot()->add_skillslot();
  unknown->set_type(99);  // no weapon-type row: skipped
  unknown->set_slot(2);
  unknown->set_skill(501);
  c.mutable_ttower_boss_status()->set_status(1);
  // Chosen so that rounding would show: 1999 and 2500 are logged as 1 and 2, which means the
  // remainder is dropped.
  c.mutable_ttower_boss_status()->set_duration(1999);
  c.mutable_ttower_boss_status()->set_timeout(2500);
  c.mutable_target()->set_target_id(55);  // names no actor
  c.mutable_block();
  // Logged as 0.25, so the duration is divided by 1000 without losing the fraction.
  c.mutable_dpad()->set_duration(250);
  c.mutable_action_state()->set_state(2);
  pc().ApplyPCControl(c, true);
  // Only() filters the log by the given names and keeps the order, so calls outside the list do
  // not disturb the comparison.
  EXPECT_EQ(services.Only({"ChangeLockedContentsList", "SetActiveWeaponSkillSlot", "SetChangeChannelExpireTime",
                           "SetSelectedDimension", "SetBattlePowerValue", "PushSkillSlot", "ShowBossAppearTimeGage",
                           "ApplyPCControlItems", "SetControlFlag", "ClearAIMode", "SetDpadSendTerm",
                           "SetServerActorStateAction", "SetTowerRewardInfo", "UpdatePCControlPvp",
                           "SetFastEquipPopupEnabled"}),
            (std::vector<std::string>{"ChangeLockedContentsList()", "SetActiveWeaponSkillSlot(16)",
                                      "SetChangeChannelExpireTime(0)", "SetSelectedDimension(2)",
                                      "SetBattlePowerValue(1234)", "PushSkillSlot(500,1,16,0)",
                                      "ShowBossAppearTimeGage(1,1,2,0)", "ApplyPCControlItems()", "SetControlFlag()",
                                      "ClearAIMode()", "SetDpadSendTerm(0.25)", "SetServerActorStateAction(2,,0,0)",
                                      "SetTowerRewardInfo(false,true)", "UpdatePCControlPvp(false)",
                                      "SetFastEquipPopupEnabled(true)"}));
  // A target id that names no actor clears the target (only with the play instance).
  EXPECT_EQ(services.Count("UnTarget"), 0u);
  // The random stream is set through the port and not through a service, so it has a log of its
  // own.
  EXPECT_EQ(port.calls, std::vector<std::string>{"InitRandom(42,3)"});
}

// The target is set in both cases, and only the id without an actor is followed by UnTarget. Actor
// 56 is added between the two calls, so the second one finds its actor.
TEST_F(PCControlTest, ATargetThatNamesNoActorClearsTheTarget) {
  // Without the play instance the target is not cleared, as the full record test shows.
  services.inputCamera.play = true;
  KVNF::PCControlTarget target;
  target.set_target_id(55);
  pc().SetPlayerTarget(&target);
  services.actors.AddActor(56);
  target.set_target_id(56);
  pc().SetPlayerTarget(&target);
  EXPECT_EQ(services.Only({"SetTargetActor", "UnTarget"}),
            (std::vector<std::string>{"SetTargetActor(55)", "UnTarget()", "SetTargetActor(56)"}));
}

// An empty record outside relay start must keep the earlier recall tag and must not touch the
// random stream, the action state or the prologue layout.
TEST_F(PCControlTest, ARecordWithoutCharInfoLeavesTheRandomStreamAlone) {
  context().recallTagId = "kept";
  pc().ApplyPCControl(KVNF::PCControl(), false);
  EXPECT_EQ(context().recallTagId, "kept");
  EXPECT_TRUE(port.calls.empty());
  EXPECT_EQ(services.Count("SetServerActorStateAction"), 0u);
  EXPECT_EQ(services.Count("SetFastEquipPopupEnabled"), 0u);  // no prologue change outside relay start
}

// Goes through the layout on one instance, so each step builds on the state left by the one
// before: on with revision 2, on with revision 1, off through a record, then off with revision 3.
TEST_F(PCControlTest, ThePrologueLayout) {
  pc().DoChangePrologueUI(true, 2);
  EXPECT_EQ(services.Only({"SetFastEquipPopupEnabled", "ShowQuestAndPartyHud", "SetPrologueInput",
                           "ShowChattingHud", "SetProloguePlaying"}),
            (std::vector<std::string>{"SetFastEquipPopupEnabled(false)", "ShowQuestAndPartyHud(true)",
                                      "SetPrologueInput(true)", "ShowChattingHud(false)", "SetProloguePlaying(true)"}));
  services.ClearLog();
  // Revision 1 hides the quest and party display that revision 2 shows. The input is not switched
  // a second time because the layout is already on.
  pc().DoChangePrologueUI(true, 1);
  EXPECT_TRUE(services.Has("ShowQuestAndPartyHud(false)"));
  EXPECT_EQ(services.Count("SetPrologueInput"), 0u);  // already on
  services.ClearLog();
  KVNF::PCControl plain;
  // A record at relay start that does not belong to the prologue ends the layout, so the input and
  // the equip popup go back to normal.
  pc().ApplyPCControl(plain, true);
  EXPECT_TRUE(services.Has("SetPrologueInput(false)"));
  EXPECT_TRUE(services.Has("SetFastEquipPopupEnabled(true)"));
  services.ClearLog();
  // The layout is already off here, yet revision 3 still sets the click condition.
  pc().DoChangePrologueUI(false, 3);
  EXPECT_TRUE(services.Has("SetCheckInputConditionClick(false)"));
}

// Follows one filled slot, one emptied slot and one extra summon through the full skill data, and
// checks that the groggy slot is found by way of the summon slot.
TEST_F(PCControlTest, SkillDataOfOneKind) {
  services.combat.skillSlotManager = true;
  services.combat.slotsByKey[700] = MirelSkillSlotInfo{SkillSlotType::SummonSpawnSkill, 1, 0};
  // Entry 2 leads to slot index 5, and the groggy slot is stored under 5. This is why the log has
  // SetGroggySlotActorKey(5,3001) although the extra data names slot 2.
  services.combat.summonSlots[2] = MirelSkillSlotInfo{SkillSlotType::SummonSpawnSkill, 5, 0};
  services.combat.groggySlots[5] = MirelSkillSlotInfo{SkillSlotType::Groggy, 5, 0};
  services.hud.hasCharacterInfoHud = true;
  // Lets the rescue timer find member 9001 for actor 3001; SetGroggy is then called with the
  // member and not with the actor key.
  services.hud.summonMembers[3001] = 9001;
  KVNF::PCControlSkillData data;
  KVNF::SkillSlot* filled = data.mutable_slot()->add_skillslot();
  // Type 0 gives slot type 1, and a summon has no weapon, so the log shows
  // PushSkillSlot(700,1,4,1) with 4 for kWeaponNone.
  filled->set_type(0);
  filled->set_slot(1);
  filled->set_skill(700);
  KVNF::SkillSlot* emptied = data.mutable_slot()->add_skillslot();
  // Type 2 gives slot type 4. With skill 0 the slot is emptied, which is logged as
  // RemoveSlot(2,4).
  emptied->set_type(2);
  emptied->set_slot(2);
  emptied->set_skill(0);
  data.add_skill()->set_key(700);
  // Key 0 sits in no slot, so only skill 700 produces an UpdateSkillSlot line.
  data.add_skill()->set_key(0);
  KVNF::PCControlSkillData_Summon* extra = data.add_extra_summon();
  extra->set_slot(2);
  extra->mutable_summon_thumbnail()->set_actor_key(3001);
  // The timer gets 4 and 8, while SetGroggy gets the unscaled 4000.
  extra->set_summon_groggy_expire_duration(4000);
  extra->set_summon_groggy_expire_total(8000);
  pc().SetPCControlSkillData(&data, Kind::Summon);
  EXPECT_EQ(services.Only({"PushSkillSlot", "RemoveSlot", "UpdateSkillSlot", "SetSummonSlotActorKey",
                           "ActiveSummonMonsterSlotIcon", "UpdateSummonMonsterSlot", "SetGroggySlotActorKey",
                           "ShowRescueTimer", "SetGroggy"}),
            (std::vector<std::string>{"PushSkillSlot(700,1,4,1)", "RemoveSlot(2,4)", "UpdateSkillSlot(700,4,1)",
                                      "SetSummonSlotActorKey(2,3001)", "ActiveSummonMonsterSlotIcon(true,2,3001)",
                                      "UpdateSummonMonsterSlot(2,true)", "SetGroggySlotActorKey(5,3001)",
                                      "ShowRescueTimer(3001,4,8)", "SetGroggy(9001,4000,0,false)"}));
  services.ClearLog();
  // Null data must leave no call at all in the log.
  pc().SetPCControlSkillData(nullptr, Kind::Rush);
  EXPECT_TRUE(services.log.empty());
}

// Checks the order of the calls after an AI mode change, and then the button state for each quest
// status.
TEST_F(PCControlTest, AutoQuestSetsTheFastButtonBeforeTheBottomMessage) {
  MirelFastBtnQuest quest;
  quest.quest_id = "q1";
  quest.hasRow = true;
  quest.status = MirelFastBtnQuest::ACCEPTED;
  // The first mission is done and the second is open with a teleport, so the button is switched on
  // with 1.
  quest.missionCompleted = {true, false};
  quest.viewTeleportMissionTypes = {true, true};
  services.quests.fastBtnTargetQuest = quest;
  KVNF::PCAIMode mode;
  mode.set_type(4);
  mode.set_quest_id("q1");
  pc().UpdatePCControlAIState(&mode);
  EXPECT_EQ(services.Only({"SetAIModeState", "RefreshHudMenuButton", "RefreshAutoButton", "SetFastBtnStatus",
                           "OpenBottomMessage"}),
            (std::vector<std::string>{"SetAIModeState()", "RefreshHudMenuButton()", "RefreshAutoButton()",
                                      "SetFastBtnStatus(1)", "OpenBottomMessage(false)"}));
  // One row per quest status and teleport setting. An active quest follows the occur flag and a
  // completable one the finish flag. An accepted quest depends on its missions.
  struct Case {
    int status;
    bool occur, finish;
    std::vector<bool> completed, teleport;
    int expect;  // -1: unchanged
  };
  for (const Case& c : {Case{MirelFastBtnQuest::ACTIVE, true, false, {}, {}, 1},
                        Case{MirelFastBtnQuest::ACTIVE, false, false, {}, {}, 0},
                        Case{MirelFastBtnQuest::COMPLETABLE, false, true, {}, {}, 1},
                        Case{MirelFastBtnQuest::COMPLETABLE, false, false, {}, {}, 0},
                        Case{MirelFastBtnQuest::ACCEPTED, false, false, {false}, {false}, -1},
                        Case{MirelFastBtnQuest::ACCEPTED, false, false, {}, {}, 0}}) {
    // Cleared for each case so that a status logged by an earlier row cannot satisfy this one.
    services.ClearLog();
    quest.status = c.status;
    quest.viewTeleport_Occur = c.occur;
    quest.viewTeleport_finish = c.finish;
    quest.missionCompleted = c.completed;
    quest.viewTeleportMissionTypes = c.teleport;
    services.quests.fastBtnTargetQuest = quest;
    pc().SetQuickMoveStateByQuestID("q1");
    if (c.expect < 0) {
      EXPECT_EQ(services.Count("SetFastBtnStatus"), 0u);
    } else {
      EXPECT_TRUE(services.Has("SetFastBtnStatus(" + std::to_string(c.expect) + ")")) << c.status;
    }
  }
}

// Sets both the capsule type and the prologue capsule id before the record is applied at relay
// start, and expects the event with key 29.
TEST_F(PCControlTest, ThePrologueCapsuleWritesItsAttributionEvent) {
  context().curCapsuleIdent = MirelCapsuleIdent{CapsuleExType::PROLOGUE, "s"};
  context().SetCapusleCUID(MirelPacketPCControl::kPrologueCapsule);
  pc().ApplyPCControl(KVNF::PCControl(), true);
  EXPECT_TRUE(services.Has("WriteDefaultManualKey(29)"));
}

// ---- updates ----

TEST_F(PCControlTest, UpdatesBecomeCommandsOrderedByTheirDurations) {
  rows.Add("GameItemData", R"([{"Key": 501, "tier": 3, "rarity": "Legend"}])").Open();
  google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate> list;
  list.Add()->set_duration(50);
  KVNF::PCControlUpdate* sale = list.Add();
  sale->set_duration(120);
  KVNF::PCControlUpdateSubscribeItem* settlement = sale->mutable_update_subscribe()->add_item();
  // The server actor state is not the private shop here, so the items are taken because of their
  // inventory type alone, which also sets the reason.
  settlement->set_inven_type(6);
  KVNF::InvenItem* added = settlement->add_added_items();
  // Larger than 32 bits, so a cut-off id would come out as 5 and fail the check below.
  added->mutable_item()->set_id(0x1'0000'0005LL);
  added->mutable_item()->set_key(501);
  added->mutable_item()->set_count(4);
  added->set_slot(2);
  settlement->add_update_items()->mutable_item()->set_key(502);  // only added items count
  pc().ApplyPCControlUpdate(list, 1000);
  ASSERT_EQ(services.actors.queuedCommands.size(), 2u);
  // The stamps are 1000 + 50 and 1000 + 120, in the order of the list.
  EXPECT_EQ(services.actors.queuedCommands[0]->priority_time_stamp, 1050);
  EXPECT_EQ(services.actors.queuedCommands[1]->priority_time_stamp, 1120);
  const MirelPCControlUpdateEvent& c = *services.actors.queuedCommands[1];
  EXPECT_EQ(c.item_change_reason, "privatestore_sell");
  ASSERT_EQ(c.item_update_list.size(), 1u);
  EXPECT_EQ(c.item_update_list[0].item_id, 0x1'0000'0005LL);  // the whole id
  // Tier and rarity are not in the message; they come from row 501, where "Legend" stands for 4.
  EXPECT_EQ(c.item_update_list[0].tier, 3);
  EXPECT_EQ(c.item_update_list[0].rarity, 4);
  EXPECT_EQ(c.item_update_list[0].count, 4);
  EXPECT_EQ(c.item_update_list[0].slot, 2);

  // The same list without a control actor queues nothing.
  services.actors.controlActorId = -1;
  services.actors.queuedCommands.clear();
  pc().ApplyPCControlUpdate(list, 1000);
  EXPECT_TRUE(services.actors.queuedCommands.empty());
}

// Slots 1 and 3 lose their reset marks, which leaves 2 and 4 to be reset. Slot 7 lies outside the
// four marks and is pushed all the same.
TEST_F(PCControlTest, SkillSlotUpdatesResetTheSlotsLeftOut) {
  rows.Add("GameSkillWeaponType", R"([{"index": 1, "itemType": "bow"}])").Open();  // Bow, 32
  KVNF::PCControlUpdate u;
  for (int slot : {1, 3, 7}) {
    KVNF::SkillSlot* s = u.mutable_update_skillslot()->add_skillslot();
    s->set_type(1);
    s->set_slot(slot);
    s->set_skill(100 + slot);
  }
  EXPECT_TRUE(Apply(u));
  EXPECT_EQ(services.Only({"PushSkillSlot", "ResetActiveSkillSlotUI"}),
            (std::vector<std::string>{"PushSkillSlot(101,1,32,0)", "PushSkillSlot(103,3,32,0)",
                                      "PushSkillSlot(107,7,32,0)", "ResetActiveSkillSlotUI(2)",
                                      "ResetActiveSkillSlotUI(4)"}));
}

// Sends the same emptied slot as two different kinds: a weapon skill slot keeps its content, while
// a summon slot is removed and its icon and thumbnail are cleared.
TEST_F(PCControlTest, SkillDataUpdatesByKind) {
  services.combat.skillSlotManager = true;
  KVNF::PCControlSkillDataUpdate data;
  KVNF::SkillSlot* s = data.mutable_update_slot()->add_skillslot();
  s->set_slot(2);
  s->set_skill(0);
  pc().SetPCControlDataUpdate(&data, Kind::WeaponSkill);
  EXPECT_TRUE(services.log.empty());  // a weapon skill slot stays
  pc().SetPCControlDataUpdate(&data, Kind::Summon);
  EXPECT_EQ(services.log, (std::vector<std::string>{"RemoveSlot(2,1)", "ActiveSummonMonsterSlotIcon(false,2,-1)",
                                                    "UpdateSummonMonsterSlot(2,false)"}));
  services.ClearLog();
  // Repeats the call that has just logged three lines, so the empty log can only come from the
  // missing slot manager.
  services.combat.skillSlotManager = false;
  pc().SetPCControlDataUpdate(&data, Kind::Summon);
  EXPECT_TRUE(services.log.empty());
}

// The reward of type 1 stands in the middle to show that the order of the list is kept and that it
// alone is set. The execute call appears once, after all three.
TEST_F(PCControlTest, SeveralOfflineRewardsMakeOneNode) {
  KVNF::PCControlUpdate u;
  u.add_offline_reward()->set_reward_type(2);
  u.add_offline_reward()->set_reward_type(1);
  u.add_offline_reward()->set_reward_type(3);
  Apply(u);
  // The filter matches the beginning of a call name, so this one word covers the set, add and
  // execute calls.
  EXPECT_EQ(services.Only({"OfflineReward"}),
            (std::vector<std::string>{"OfflineRewardAddItems()", "OfflineRewardSet()", "OfflineRewardAddItems()",
                                      "OfflineRewardExecute()"}));
}

// Applies the same update twice, first with no difference and then with one. The value is stored
// in the first run too, but no popup event is played.
TEST_F(PCControlTest, BattlePowerChangesShowAPopupOnlyWithADifference) {
  // The servant popup also needs an actor row for its key; without this row the second run would
  // show only the player's popup.
  rows.Add("GameActorData", R"([{"key": 3001}])").Open();
  KVNF::PCControlUpdate u;
  u.add_update_battle_power()->set_battle_power(10);
  KVNF::PCControlSmBattlePower* servant = u.add_update_sm_battle_power();
  servant->set_actor_key(3001);
  servant->set_diff(0);
  Apply(u);
  EXPECT_EQ(services.Count("PlayGameEnterEvent"), 0u);
  EXPECT_TRUE(services.Has("SetBattlePower()"));
  u.mutable_update_battle_power(0)->set_diff(5);
  u.mutable_update_sm_battle_power(0)->set_diff(2);
  services.ClearLog();
  Apply(u);
  // The servant event, 8, comes before the player's event, 6. The second number in each is the
  // display time.
  EXPECT_EQ(services.Only({"PlayGameEnterEvent"}),
            (std::vector<std::string>{"PlayGameEnterEvent(8,6)", "PlayGameEnterEvent(6,6)"}));
}

// Puts parts that come after the subscription step into the same update, so an early return from
// the whole command would make the test fail.
TEST_F(PCControlTest, AMissingItemQueryManagerSkipsOnlyTheSubscriptionChanges) {
  KVNF::PCControlUpdate u;
  u.mutable_update_subscribe()->add_added_subscribe_id(3);
  u.mutable_fullness()->set_now(1);
  // The level itself is not set, which is why the popup is logged with 0; the positive level
  // change alone opens it.
  u.add_update_pictorial()->set_change_lv(1);
  EXPECT_TRUE(Apply(u));
  EXPECT_EQ(services.Count("SetSubscribeStatus"), 0u);
  EXPECT_TRUE(services.Has("SetFullness()"));
  EXPECT_TRUE(services.Has("OpenPictorialLevelUp(0,pictorialUI_levelup)"));
  EXPECT_TRUE(services.Has("UpdateUnlcokedContentsList()"));
  // With the manager present the same update now reaches the subscription status.
  services.items.hasItemQueryManager = true;
  services.ClearLog();
  Apply(u);
  EXPECT_TRUE(services.Has("SetSubscribeStatus(3,true)"));
}

// The command is called directly and carries an update, since a command without one would be
// answered with true if there were a control actor.
TEST_F(PCControlTest, ACommandWithoutControlActorIsNotApplied) {
  MirelPCControlUpdateEvent command;
  command.pcControlUpdate = std::make_shared<KVNF::PCControlUpdate>();
  services.actors.controlActorId = -1;
  EXPECT_FALSE(pc().ApplyActorEventPCControlUpdate(command));
}

}  // namespace
