/*
 * Checks the conversion of a pushed PCCommand into a MirelActorEvent: plain fields, positions,
 * durations, buffs, emitters and cut scenes. The tests build a command with the fixture's Command
 * helper, pass it through Convert and read the event it returns, which also sits last in
 * actors.queued. Convert works with capsule "cap" and a time stamp of 1000, which is where the
 * offset of 100 on x and the base of the expected time stamps come from. The parameterised suites
 * cover the rules that depend on several inputs at once.
 */
#include "core/MirelClock.h"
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

TEST_F(ActorEvents, ACommandIsCopiedFieldByFieldIntoAServerEvent) {
  // The start-up time is read from the clock during conversion, so the clock has to be set before
  // Convert for the 3.5 below.
  MirelClock::SetRealtimeSinceStartup(3.5f);
  KVNF::PCCommand pc = Command(kActor, MirelActorEventType::Attack);
  KVNF::Command& c = *pc.mutable_command();
  c.set_seq(99);
  c.set_duration(250);
  c.set_context(12345);
  c.set_value(0x100000005LL);  // taken as int32
  c.set_value2(-3);
  c.set_org_value(77);
  c.set_target_id(555);
  c.set_sub_id(8);
  SetPos(c.mutable_current_pos(), 1, 2, 3);
  SetPos(c.mutable_target_pos(), 4, 5, 6);
  c.mutable_effect()->set_damage_type(2);
  c.mutable_area_effect()->set_type(3);
  c.mutable_action_menu()->set_quest_id("q1");
  c.set_movespd(4.5f);
  c.set_spawn_actor_key(31);
  c.set_ap(10);
  c.set_dp(11);
  c.set_fp(12);
  c.set_attackspd(0.25f);
  c.set_opposition_attacker(3);
  c.set_death_skill_key(901);
  c.set_target_cuid("cap2");
  c.set_skill_duration(1500);
  c.set_string_value("text");
  c.set_change_effect("fx_change");
  c.mutable_npc_scene()->set_quest_id("npcq");
  c.set_item_change_reason("loot");
  c.set_item_change_reason_value1(21);
  c.set_item_change_reason_value2(22);
  c.set_item_change_reason_strvalue1("s1");
  c.set_item_drop(true);
  c.set_item_msg_type(4);
  c.add_messages()->set_sender_name("hi");
  c.add_messages()->set_sender_name("there");

  const MirelActorEvent& ev = Convert(pc);
  EXPECT_TRUE(actors.queued.back().fromReceiveServer);
  EXPECT_EQ(actors.queued.back().actorId, kActor);
  EXPECT_EQ(ev.actorEventType, MirelActorEventType::Attack);
  EXPECT_EQ(ev.seq, 99);
  // One duration feeds three fields: 250 ms becomes 0.25 s here, stays 250 as the delay, and is
  // added to the time stamp, 1000 + 250 = 1250.
  EXPECT_FLOAT_EQ(ev.originDuration, 0.25f);
  EXPECT_FLOAT_EQ(ev.delay, 250.0f);
  EXPECT_EQ(ev.context, 12345);
  // The value is wider than 32 bits on purpose. Only the low half survives, so 0x100000005 arrives
  // as 5.
  EXPECT_EQ(ev.value, 5);
  EXPECT_EQ(ev.value2, -3);
  EXPECT_EQ(ev.org_value, 77);
  EXPECT_EQ(ev.targetInstanceId, 555);
  EXPECT_EQ(ev.subId, 8);
  // Both coordinate systems are kept side by side: the server x of 1 stays readable next to the
  // client x of 101.
  EXPECT_FLOAT_EQ(ev.currentLocation.clientCoord.x, 101.0f);
  EXPECT_FLOAT_EQ(ev.currentLocation.serverCoord.x, 1.0f);
  EXPECT_FLOAT_EQ(ev.targetLocation.clientCoord.x, 104.0f);
  EXPECT_FLOAT_EQ(ev.targetLocation.clientCoord.z, 6.0f);
  // These records are dereferenced right below, so a missing one has to end the test here. The NPC
  // scene record is the one that arrives as _paramValue0.
  ASSERT_TRUE(ev.effect && ev.areaEffect && ev.actionMenu && ev._paramValue0);
  EXPECT_EQ(ev.effect->damage_type(), 2);
  EXPECT_EQ(ev.areaEffect->type(), 3);
  EXPECT_EQ(ev.actionMenu->quest_id(), "q1");
  EXPECT_EQ(ev._paramValue0->quest_id(), "npcq");
  EXPECT_FLOAT_EQ(ev.moveSpd, 4.5f);
  EXPECT_EQ(ev.spawn_actor_key, 31);
  EXPECT_EQ(ev.priority_time_stamp, 1250);
  EXPECT_FLOAT_EQ(ev.priority_startupTime, 3.5f);
  EXPECT_EQ(ev.ap, 10);
  EXPECT_EQ(ev.dp, 11);
  EXPECT_EQ(ev.fp, 12);
  // The command carries a bonus on top of normal speed, so 1 is added: 0.25 becomes 1.25.
  EXPECT_FLOAT_EQ(ev.attackspd, 1.25f);
  EXPECT_EQ(ev.opposition, 3);
  EXPECT_EQ(ev.death_skill_key, 901);
  EXPECT_EQ(ev.target_cuid, "cap2");
  // Unlike originDuration this one is not turned into seconds; 1500 stays 1500.
  EXPECT_FLOAT_EQ(ev.skill_duration, 1500.0f);
  EXPECT_EQ(ev.string_value, "text");
  EXPECT_EQ(ev.cutscene, "");  // another actor's text is no cut scene
  EXPECT_EQ(ev.change_effect, "fx_change");
  EXPECT_EQ(ev.item_change_reason, "loot");
  EXPECT_EQ(ev.item_change_reason_value1, 21);
  EXPECT_EQ(ev.item_change_reason_value2, 22);
  EXPECT_EQ(ev.item_change_reason_strvalue1, "s1");
  EXPECT_TRUE(ev.item_drop);
  EXPECT_EQ(ev.item_msg_type, 4);
  ASSERT_EQ(ev.chatMessageList.size(), 2u);
  EXPECT_EQ(ev.chatMessageList[1].sender_name(), "there");
  EXPECT_TRUE(ev.lstEmitterInfoData.empty());
  // The scene's scratch locations hold the command's pair.
  EXPECT_FLOAT_EQ(events.TargetLocation().clientCoord.x, 104.0f);
}

// An absent position must not be converted as if it were the point 0, which would give a client x
// of 100. Absent records stay null instead of becoming empty ones, and an unset attack speed still
// gives the neutral 1.
TEST_F(ActorEvents, AbsentPositionsAndRecordsStayEmpty) {
  KVNF::PCCommand pc = Command(kActor, MirelActorEventType::Move);
  const MirelActorEvent& ev = Convert(pc);
  EXPECT_FLOAT_EQ(ev.currentLocation.clientCoord.x, 0.0f);
  EXPECT_FLOAT_EQ(ev.targetLocation.serverCoord.x, 0.0f);
  EXPECT_FALSE(ev.effect || ev.areaEffect || ev.actionMenu || ev._paramValue0);
  EXPECT_FLOAT_EQ(ev.attackspd, 1.0f);
}

TEST_F(ActorEvents, TheCommandIdIsTheEventType) {
  for (MirelActorEventType type : {MirelActorEventType::Move, MirelActorEventType::Dead, MirelActorEventType::Skill,
                                   MirelActorEventType::CutScene, MirelActorEventType::ChangeItem,
                                   MirelActorEventType::PrivateLandLevelUp}) {
    actors.queued.clear();
    EXPECT_EQ(Convert(Command(kActor, type)).actorEventType, type);
  }
}

// One row of the buff table. The context and the clock reading decide together how far the
// duration of 1000 ms set by the test is shifted.
struct BuffCase {
  MirelActorEventType type;
  std::int64_t context;
  float realtime;
  int expectedDuration;
};

// ActorEvents is a plain fixture that TEST_F uses too, so the parameter comes in through
// WithParamInterface.
class BuffAdjustment : public ActorEvents, public ::testing::WithParamInterface<BuffCase> {};

// For a Buff with a non-zero context, the context minus the clock in milliseconds is added to the
// duration. With context 5000 at 4.2 s that is 1000 + (5000 - 4200) = 1800.
TEST_P(BuffAdjustment, IsComputedIntoTheEventOnly) {
  const BuffCase& c = GetParam();
  MirelClock::SetRealtimeSinceStartup(c.realtime);
  KVNF::PCCommand pc = Command(kActor, c.type);
  pc.mutable_command()->set_duration(1000);
  pc.mutable_command()->set_context(c.context);
  const MirelActorEvent& ev = Convert(pc);
  EXPECT_FLOAT_EQ(ev.originDuration, static_cast<float>(c.expectedDuration) * 0.001f);
  EXPECT_FLOAT_EQ(ev.delay, static_cast<float>(c.expectedDuration));
  // A buff that is already over keeps its negative duration without being clamped: -1000 puts the
  // stamp at 0.
  EXPECT_EQ(ev.priority_time_stamp, 1000 + c.expectedDuration);
  // The record keeps its own duration, so a replay converts the same way.
  EXPECT_EQ(pc.command().duration(), 1000);
  actors.queued.clear();
  // Had the first conversion written 1800 back into the record, this second one would give 2600.
  EXPECT_FLOAT_EQ(Convert(pc).originDuration, static_cast<float>(c.expectedDuration) * 0.001f);
}

// The rows cover a zero context, which changes nothing, an end that lies ahead, an end that has
// passed (1000 + 1000 - 3000 = -1000), and another type, which ignores the context.
INSTANTIATE_TEST_SUITE_P(Cases, BuffAdjustment,
                         ::testing::Values(BuffCase{MirelActorEventType::Buff, 0, 4.2f, 1000},
                                           BuffCase{MirelActorEventType::Buff, 5000, 4.2f, 1800},
                                           BuffCase{MirelActorEventType::Buff, 1000, 3.0f, -1000},
                                           BuffCase{MirelActorEventType::Attack, 5000, 4.2f, 1000}));

// One combination of the three ways a command can carry emitters. The name is printed on failure,
// since the counts alone do not say which row broke.
struct EmitterCase {
  const char* name;
  bool single;
  int listCount;
  int multiCount;
  MirelEmitterInfoDataType expectedType;
  std::size_t expectedCount;
};

class Emitters : public ActorEvents, public ::testing::WithParamInterface<EmitterCase> {};

// The forms are not merged. The single emitter wins over the list, and the list over the multi
// targets; the event's emitter type records which form was used.
TEST_P(Emitters, ComeFromTheFirstFormPresent) {
  const EmitterCase& c = GetParam();
  KVNF::PCCommand pc = Command(kActor, MirelActorEventType::Skill);
  KVNF::Command& cmd = *pc.mutable_command();
  // Each value depends on the index, so a wrong order or a repeated entry shows. Index 1 gives
  // target 101, key 11 and 1000 ms, which is expected back as 1 s.
  auto fill = [](KVNF::EmitterInfo* e, int i) {
    e->set_target_id(100 + i);
    SetPos(e->mutable_target_pos(), static_cast<float>(i), 0, 0);
    e->set_emitter_key(10 + i);
    e->set_duration(500 * (i + 1));
  };
  if (c.single) fill(cmd.mutable_target_emitter(), 0);
  for (int i = 0; i < c.listCount; ++i) fill(cmd.add_target_emitter_list(), i);
  for (int i = 0; i < c.multiCount; ++i) fill(cmd.add_multi_target_emitter(), i);
  const MirelActorEvent& ev = Convert(pc);
  ASSERT_EQ(ev.lstEmitterInfoData.size(), c.expectedCount) << c.name;
  for (std::size_t i = 0; i < ev.lstEmitterInfoData.size(); ++i) {
    const MirelEmitterInfoData& e = ev.lstEmitterInfoData[i];
    EXPECT_EQ(e.type, c.expectedType) << c.name;
    EXPECT_EQ(e.target_id, 100 + static_cast<int>(i));
    EXPECT_FLOAT_EQ(e.target_pos.x, 100.0f + static_cast<float>(i));  // client coordinates of "cap"
    EXPECT_EQ(e.emitter_key, 10 + static_cast<int>(i));
    EXPECT_FLOAT_EQ(e.arriveTime, 0.5f * static_cast<float>(i + 1));
  }
}

// In the "none" row the loop over the emitters does not run, so its type is not compared. In "list
// beats multi" a count of 2 rules out both the 4 multi targets and a merged 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, Emitters,
    ::testing::Values(EmitterCase{"none", false, 0, 0, MirelEmitterInfoDataType::DEFAULT, 0},
                      EmitterCase{"single", true, 0, 0, MirelEmitterInfoDataType::DEFAULT, 1},
                      EmitterCase{"single beats list", true, 3, 2, MirelEmitterInfoDataType::DEFAULT, 1},
                      EmitterCase{"list", false, 3, 0, MirelEmitterInfoDataType::TRANSITION, 3},
                      EmitterCase{"list beats multi", false, 2, 4, MirelEmitterInfoDataType::TRANSITION, 2},
                      EmitterCase{"multi", false, 0, 2, MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME, 2}));

// string_value is copied for each actor, but cutscene is filled only for the local player and for
// id 0. An empty text gives an empty cut scene even for the local player.
TEST_F(ActorEvents, OnlyTheLocalPlayerOrActorZeroGetsTheCutScene) {
  struct Case {
    std::int64_t actorId;
    const char* text;
    const char* cutscene;
  } cases[] = {{kMe, "cs_intro", "cs_intro"}, {0, "cs_zero", "cs_zero"}, {kActor, "cs_other", ""}, {kMe, "", ""}};
  // A cut scene for an actor that is not there is played directly and not queued, so id 0 has to
  // exist for Convert to have an event to return.
  AddActor(0);
  for (const Case& c : cases) {
    actors.queued.clear();
    KVNF::PCCommand pc = Command(c.actorId, MirelActorEventType::CutScene);
    pc.mutable_command()->set_string_value(c.text);
    const MirelActorEvent& ev = Convert(pc);
    EXPECT_EQ(ev.string_value, c.text);
    EXPECT_EQ(ev.cutscene, c.cutscene) << c.actorId;
  }
}

}  // namespace
