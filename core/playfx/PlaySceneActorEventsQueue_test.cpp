/*
 * Checks how PlaySceneActorEvents turns commands, state updates, skill casts and shield records
 * into queued events or direct calls on other services. The ActorEvents fixture holds recording
 * doubles: queued events are read from actors.queued, deferred commands from waited, and side
 * effects as strings from the calls lists. The tests feed records in and compare those lists, also
 * where they must stay empty. In the recorded strings 42 is kActor, while 900 is the id of an
 * actor that is not spawned. In client coordinates a position in capsule "cap" lies 100 further
 * along x than in server coordinates.
 */
#include "core/playfx/PlaySceneActorEvents.h"

#include <gtest/gtest.h>

#include "core/playfx/MirelActorEvent.h"
#include "core/playfx/MirelActorEventType.h"
#include "core/playfx/MirelEmitterInfoDataType.h"
#include "core/playfx/testing/ActorEventsTest.h"
#include "core/playfx/testing/PlayFxTest.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"

namespace {

using playfx_test::ActorEvents;

// The event must copy each move before it rewrites the target position. Server x 5 becomes 105 in
// the event, while the command that was passed in still reads 5, so converting it again would not
// add the offset twice.
TEST_F(ActorEvents, SkillMovesAreTheEventsOwnCopiesInClientCoordinates) {
  KVNF::PCCommand pc = Command(kActor, MirelActorEventType::Skill);
  KVNF::SkillMoveCommand* move = pc.mutable_command()->add_skill_move();
  move->set_duration(300);
  SetPos(move->mutable_target_pos(), 5, 1, 2);
  const MirelActorEvent& ev = Convert(pc);
  ASSERT_EQ(ev.skill_move_list.size(), 1u);
  EXPECT_EQ(ev.skill_move_list[0].duration(), 300);
  EXPECT_FLOAT_EQ(ev.skill_move_list[0].target_pos().x(), 105.0f);
  EXPECT_FLOAT_EQ(ev.skill_move_list[0].target_pos().z(), 2.0f);
  EXPECT_FLOAT_EQ(pc.command().skill_move(0).target_pos().x(), 5.0f);
}

TEST_F(ActorEvents, ItemListsCarryTheirColumnsAndAPooledEventIsRefilled) {
  KVNF::PCCommand pc = Command(kActor, MirelActorEventType::ChangeItem);
  auto fill = [](KVNF::ItemChange* item) {
    item->set_seq_id(3);
    // The id is wider than 32 bits so that the cut in the update list shows: the leading 0x12 is
    // lost.
    item->set_item_id(0x1234567890LL);
    item->set_key(1001);
    item->set_tier(2);
    item->set_rarity(4);
    item->set_slot(6);
    item->set_count(9);
    item->set_exchanged_origin_itemkey(88);
  };
  fill(pc.mutable_command()->add_item_delete_list());
  fill(pc.mutable_command()->add_item_update_list());
  fill(pc.mutable_command()->add_item_except_list());
  fill(pc.mutable_command()->add_item_except_list());

  const MirelActorEvent& ev = Convert(pc);
  ASSERT_EQ(ev.item_delete_list.size(), 1u);
  // A delete entry carries only key, tier, rarity and count. The other columns were filled in the
  // record as well, so the zeros below prove that they are left out and not merely unset.
  const ItemChangeStruct& del = ev.item_delete_list[0];
  EXPECT_EQ(del.key, 1001);
  EXPECT_EQ(del.tier, 2);
  EXPECT_EQ(del.rarity, 4);
  EXPECT_EQ(del.count, 9);
  EXPECT_EQ(del.seq_id, 0);
  EXPECT_EQ(del.item_id, 0);
  EXPECT_EQ(del.slot, 0);
  EXPECT_EQ(del.exchanged_origin_itemkey, 0);
  ASSERT_EQ(ev.item_update_list.size(), 1u);
  const ItemChangeStruct& upd = ev.item_update_list[0];
  EXPECT_EQ(upd.seq_id, 3);
  EXPECT_EQ(upd.item_id, 0x34567890);  // low 32 bits
  EXPECT_EQ(upd.slot, 6);
  EXPECT_EQ(upd.exchanged_origin_itemkey, 88);
  EXPECT_EQ(ev.item_except_list.size(), 2u);

  // Back to the pool and out again: the same event, lists emptied, storage kept.
  std::shared_ptr<MirelActorEvent> pooled = actors.queued.back().event;
  // The address is kept apart because the move into the pool empties the shared pointer, and the
  // identity check further down still needs it.
  MirelActorEvent* raw = pooled.get();
  const std::size_t capacity = pooled->item_except_list.capacity();
  // The queue holds a reference to the same event, so it is dropped before the event goes back to
  // the pool. From here on ev, del and upd refer to an event that is about to be reused and must
  // not be read as the old one.
  actors.queued.clear();
  MirelActorEvent::Push(std::move(pooled));
  KVNF::PCCommand plain = Command(kActor, MirelActorEventType::Move);
  const MirelActorEvent& again = Convert(plain);
  EXPECT_EQ(&again, raw);
  EXPECT_TRUE(again.item_except_list.empty());
  // An equal capacity shows that the vector was cleared and not replaced, so a reused event can
  // take two entries again without allocating.
  EXPECT_EQ(again.item_except_list.capacity(), capacity);
  EXPECT_TRUE(again.chatMessageList.empty());
}

// The attribution call needs both the boss key and a Dead command. Actor 51 dies with another key
// and actor 50 attacks without dying, so just one of the three commands writes it.
TEST_F(ActorEvents, TheFirstBossDeathWritesItsAttributionEvent) {
  AddActor(50, 2, PlaySceneActorEvents::kFirstBossActorKey);
  AddActor(51, 2, 901016);
  events.On_sc_channel_command_push_pccommand(Command(50, MirelActorEventType::Dead), 0, "cap");
  events.On_sc_channel_command_push_pccommand(Command(51, MirelActorEventType::Dead), 0, "cap");
  events.On_sc_channel_command_push_pccommand(Command(50, MirelActorEventType::Attack), 0, "cap");
  EXPECT_EQ(platform.calls, std::vector<std::string>{"WriteDefaultManualKey(12)"});
  // Writing the attribution does not use up the command: all three are queued as events too.
  EXPECT_EQ(actors.queued.size(), 3u);
}

// A cut scene can play without its actor. The camera gets the command's string value and target
// cuid directly, and the command is neither kept for later nor queued, which would play it a
// second time.
TEST_F(ActorEvents, ACutSceneForAMissingActorPlaysOnceAndIsNotQueued) {
  KVNF::PCCommand pc = Command(900, MirelActorEventType::CutScene);
  pc.mutable_command()->set_string_value("boss_intro");
  pc.mutable_command()->set_target_cuid("cap9");
  events.On_sc_channel_command_push_pccommand(pc, 1000, "cap");
  EXPECT_EQ(camera.calls, std::vector<std::string>{"Play(boss_intro,cap9,3,INGAME,false)"});
  EXPECT_TRUE(waited.empty());
  EXPECT_TRUE(actors.queued.empty());
}

TEST_F(ActorEvents, OtherCommandsForMissingActorsWaitWhenTheIdIsPositive) {
  events.On_sc_channel_command_push_pccommand(Command(900, MirelActorEventType::Move), 1000, "cap");
  events.On_sc_channel_command_push_pccommand(Command(-5, MirelActorEventType::Move), 1001, "cap");
  // Id 0 must be missing too, otherwise the third command would find an actor and be queued
  // instead of reaching the check for a positive id.
  actors.spawned.erase(0);
  events.On_sc_channel_command_push_pccommand(Command(0, MirelActorEventType::Move), 1002, "cap");
  ASSERT_EQ(waited.size(), 1u);
  // The deferred entry keeps the command with the time and capsule it arrived with, here 900, 1000
  // and "cap". The commands for -5 and 0 are dropped.
  EXPECT_EQ(std::get<0>(waited[0]).id(), 900);
  EXPECT_EQ(std::get<1>(waited[0]), 1000);
  EXPECT_EQ(std::get<2>(waited[0]), "cap");
  EXPECT_TRUE(actors.queued.empty());
  EXPECT_TRUE(camera.calls.empty());
}

TEST_F(ActorEvents, AStateUpdateDisposesThreeBuffPacketsThenQueuesItsEvent) {
  KVNF::PCUpdate update;
  update.set_id(kActor);
  update.set_duration(120);
  update.add_add_buff();
  update.add_add_buff();
  update.add_del_buff(5);
  update.add_update_buff();
  update.add_add_passive();
  update.add_del_passive(6);
  update.add_del_passive(7);
  update.add_add_passive_silence();
  events.PCUpdate(kActor, update, 5000);
  // The three numbers after the actor id are the added, deleted and updated counts. Buffs give
  // 2,1,1, passives 1,2,0 and silenced passives 1,0,0, the last marked by the final true.
  EXPECT_EQ(combat.calls, (std::vector<std::string>{"DisposePacket(42,2,1,1,false,false)",
                                                    "DisposePacket(42,1,2,0,false,false)",
                                                    "DisposePacket(42,1,0,0,false,true)"}));
  ASSERT_EQ(actors.queued.size(), 1u);
  EXPECT_FALSE(actors.queued[0].fromReceiveServer);
  const MirelActorEvent& ev = *actors.queued[0].event;
  EXPECT_EQ(ev.actorEventType, MirelActorEventType::PCUpdate);
  // The duration is added to the time passed in, 5000 + 120, and is also kept in seconds as 0.12.
  EXPECT_EQ(ev.priority_time_stamp, 5120);
  EXPECT_FLOAT_EQ(ev.originDuration, 0.12f);
  ASSERT_TRUE(ev.pcUpdate);
  EXPECT_EQ(ev.pcUpdate->del_passive_size(), 2);

  // Cleared so that the next check sees the second update alone. For an actor that is not there
  // nothing is disposed, and the queue keeps its one earlier event.
  combat.calls.clear();
  events.PCUpdate(900, update, 5000);
  EXPECT_TRUE(combat.calls.empty());
  EXPECT_EQ(actors.queued.size(), 1u);
}

TEST_F(ActorEvents, ASkillCastWithADurationQueuesACastEvent) {
  // ApplySkillCast is given no capsule id, so the actor needs its own for the target to be
  // converted from 7 to 107.
  actors.spawned[kActor].info.curCUID = "cap";
  KVNF::PCSKillCasting casting;
  casting.set_duration(800);
  KVNF::Command* skill = casting.mutable_skill();
  skill->set_org_value(1);
  skill->set_value(2);
  skill->set_value2(3);
  skill->set_spawn_actor_key(4);
  skill->set_target_id(66);
  SetPos(skill->mutable_target_pos(), 7, 0, 1);
  events.ApplySkillCast(kActor, casting, 3000, 0.5f);
  ASSERT_EQ(actors.queued.size(), 1u);
  EXPECT_FALSE(actors.queued[0].fromReceiveServer);
  const MirelActorEvent& ev = *actors.queued[0].event;
  EXPECT_EQ(ev.actorEventType, MirelActorEventType::Skill_Cast);
  EXPECT_EQ(ev.org_value, 1);
  EXPECT_EQ(ev.value, 2);
  EXPECT_EQ(ev.value2, 3);
  EXPECT_EQ(ev.spawn_actor_key, 4);
  // The cast time travels in subId, in milliseconds. Unlike a state update it is not added to the
  // time stamp, which stays at 3000.
  EXPECT_EQ(ev.subId, 800);
  EXPECT_EQ(ev.priority_time_stamp, 3000);
  EXPECT_EQ(ev.targetInstanceId, 66);
  EXPECT_FLOAT_EQ(ev.targetLocation.clientCoord.x, 107.0f);
  ASSERT_TRUE(ev.skillCasting);
  EXPECT_EQ(ev.skillCasting->duration(), 800);
}

TEST_F(ActorEvents, AnEndedSkillCastIdlesOnlyACastingActor) {
  KVNF::PCSKillCasting ended;
  ended.set_duration(0);
  events.ApplySkillCast(kActor, ended, 0, 0);  // no current state
  actors.currentStates[kActor] = 2;
  events.ApplySkillCast(kActor, ended, 0, 0);  // another state
  // Checked halfway, so that the single DoIdle at the end can only come from the casting state and
  // not from the missing or the different state before it.
  EXPECT_TRUE(actors.calls.empty());
  actors.currentStates[kActor] = ActorsFace::kStateSkillCasting;
  events.ApplySkillCast(kActor, ended, 0, 0);
  events.ApplySkillCast(900, ended, 0, 0);  // no actor
  EXPECT_EQ(actors.calls, std::vector<std::string>{"DoIdle(42,3,false)"});
  EXPECT_TRUE(actors.queued.empty());
}

// Single and multi casts share the Skill_Cast type, so a reader of the event tells them apart by
// which record is set. The call for actor 900 queues nothing.
TEST_F(ActorEvents, AMultiCastQueuesItsRecord) {
  KVNF::PCSKillMultiCasting multi;
  multi.set_skill_key(321);
  events.ApllayMuliSkillCast(kActor, multi, 4000, 0);
  events.ApllayMuliSkillCast(900, multi, 4000, 0);
  ASSERT_EQ(actors.queued.size(), 1u);
  const MirelActorEvent& ev = *actors.queued[0].event;
  EXPECT_EQ(ev.actorEventType, MirelActorEventType::Skill_Cast);
  EXPECT_EQ(ev.priority_time_stamp, 4000);
  ASSERT_TRUE(ev.multiSkillCasting);
  EXPECT_EQ(ev.multiSkillCasting->skill_key(), 321);
  EXPECT_FALSE(actors.queued[0].fromReceiveServer);
}

// A gauge with 120 of 500 left is shown, while both an empty shield and a null record stop it. The
// fourth call, for a missing actor, leaves no trace, hence three entries.
TEST_F(ActorEvents, TheShieldGaugeShowsWhileShieldIsLeft) {
  KVNF::PCShield shield;
  shield.set_max_shield_hp(500);
  shield.set_shield_hp(120);
  events.ApplyShieldSlider(kActor, &shield);
  shield.set_shield_hp(0);
  events.ApplyShieldSlider(kActor, &shield);
  events.ApplyShieldSlider(kActor, nullptr);
  events.ApplyShieldSlider(900, nullptr);
  EXPECT_EQ(presentation.calls, (std::vector<std::string>{"ShowShieldSlider(42,120,500)", "StopShieldSlider(42)",
                                                          "StopShieldSlider(42)"}));
}

}  // namespace
