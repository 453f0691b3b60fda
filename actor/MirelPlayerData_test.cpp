/*
 * Feeds full records and partial updates into MirelPlayerData and compares its getters, its events
 * and the recorded HUD calls with expected values. The fixture tests start from one actor that has
 * already received its full record and listen to its HP event. The value tests build a bare
 * MirelPlayerData and drive one setter group each: gather class, attack keys, speeds and delayed
 * updates. Time comes from MirelClock, which the delayed-update test sets by hand.
 */
#include "actor/MirelPlayerData.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "actor/ActorCodes.h"
#include "core/MirelClock.h"
#include "data/rows/GameActorData.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "util/MirelDebug.h"

namespace {

using Hp = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

struct PlayerDataTest : ::testing::Test {
  void SetUp() override {
    KVNF::PC pc;
    pc.set_id(7);
    pc.set_hp(1000);
    pc.set_hp_max(1000);
    pc.set_name("Anna");
    pc.set_state(ServerActorState::Idle);
    data.SetPlayerData(pc);
    // Added after the full record, so `heard` holds only the HP changes that a test's own updates
    // cause.
    data.EventChangeHp.Add([this](std::int64_t id, std::int64_t a, std::int64_t b, std::int64_t m) {
      heard.emplace_back(id, a, b, m);
    });
  }
  RecordingInputCamera input;
  ScopedFace<InputCameraFace> inputFace{&input};
  MirelPlayerData data;
  std::vector<Hp> heard;
};

TEST_F(PlayerDataTest, AnHpDifferenceTellsTheListenersAndMovesTheHp) {
  KVNF::PCUpdate u;
  u.add_hp_diff(-300);
  data.SetPlayerData(u, 0);
  // ASSERT stops the test here when nothing was heard, so heard[0] below is not read from an empty
  // vector.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], Hp(7, 1000, 700, 1000));
  EXPECT_EQ(data.CurHP(), 700);
}

TEST_F(PlayerDataTest, DeadWithoutADifferenceReportsZeroAndKeepsTheHp) {
  bool serverStateHandler = false;
  // Becomes true only when the handler is called with false, so a call with true would not satisfy
  // the check below.
  data.onChangeServerState = [&](bool init) { serverStateHandler = !init; };
  KVNF::PCUpdate u;
  u.add_state(ServerActorState::Dead);
  data.SetPlayerData(u, 0);
  ASSERT_EQ(heard.size(), 1u);
  // The event's third value is the new HP. It reads 0 for the dead actor although the update
  // carried no HP difference and CurHP() still gives 1000.
  EXPECT_EQ(std::get<2>(heard[0]), 0);
  EXPECT_EQ(data.CurHP(), 1000);
  EXPECT_EQ(data.ServerActorStateValue(), ServerActorState::Dead);
  EXPECT_EQ(data.PrevServerActorState(), ServerActorState::Idle);
  EXPECT_TRUE(serverStateHandler);
}

TEST_F(PlayerDataTest, HpReadsNeverBelowZeroAndADimensionOfZeroCallsNothing) {
  KVNF::PCUpdate u;
  // 1000 - 5000 would be -4000, which CurHP() must give as 0.
  u.add_hp_diff(-5000);
  data.SetPlayerData(u, 0);
  EXPECT_EQ(data.CurHP(), 0);
  int calls = 0;
  data.OnValueChangedDimension = [&] { ++calls; };
  data.SetDimension(0);
  EXPECT_EQ(calls, 0);
  data.SetDimension(3);
  EXPECT_EQ(calls, 1);
}

TEST(PlayerDataValuesTest, TheGatherClassMakesTheInteractionButtonTappableUnlessItGathers) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  MirelPlayerData data;
  const struct {
    const char* klass;
    // The word is found at the start ("Gather_Herb") and at the end ("MINEGATHER"), whatever its
    // case; an empty class leaves the button tappable.
    bool tappable;
  } cases[] = {{"", true}, {"Gather_Herb", false}, {"groggyRevive", true}, {"MINEGATHER", false}};
  for (const auto& c : cases) {
    // Cleared for each case, so a size of 1 means exactly one HUD call per set.
    hud.calls.clear();
    data.SetServerActorStateGatherKlass(c.klass);
    EXPECT_EQ(data.ServerActorStateGatherKlass(), c.klass);
    ASSERT_EQ(hud.calls.size(), 1u) << c.klass;
    EXPECT_EQ(hud.calls[0], c.tappable ? "SetInteractionBtnInteraction(true)" : "SetInteractionBtnInteraction(false)")
        << c.klass;
  }
}

TEST(PlayerDataValuesTest, AttackKeysAreParsedFromTheCommaList) {
  MirelPlayerData data;
  // An empty piece before a comma counts as key 0, a trailing comma adds no key, and an empty text
  // gives an empty list. The same object is used throughout, so each call must also replace the
  // keys of the one before.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"101,102,103", {101, 102, 103}}, {",5", {0, 5}}, {"7,", {7}}, {"", {}}};
  for (const auto& [text, keys] : cases) {
    data.SetAttackValue(text, false);
    EXPECT_EQ(data.AttackSkillKeys(), keys) << text;
  }
  data.SetAttackValue("1,2,3", false);
  // Index 5 lies outside the three keys and gives 0; index 1 gives the second key.
  EXPECT_EQ(data.GetMeleeAttackSkillKey(5), 0);
  EXPECT_EQ(data.GetMeleeAttackSkillKey(1), 2);
}

TEST(PlayerDataValuesTest, MoveAnimationSpeedBlendsBelowTheRunStart) {
  MirelPlayerData data;
  data.SetMoveSpd(0, 0, 0);
  // Origin run speed 5: the row's 500 hundredths.
  GameActorData row;
  row.run = 500;
  row.fastrun = 800;
  data.SetOriginMoveSpd(row);
  // A plain ratio to the run speed of 5 would give 0.4 for speed 2 and 0.2 for speed 1; the
  // expected rates stay at 1 and 0.85. At speed 10 the rate is the ratio, 10 / 5 = 2.
  EXPECT_FLOAT_EQ(data.GetMoveAnimSpeed(2.0f, false), 1.0f);
  EXPECT_FLOAT_EQ(data.GetMoveAnimSpeed(1.0f, false), 0.85f);
  EXPECT_FLOAT_EQ(data.GetMoveAnimSpeed(10.0f, false), 2.0f);
}

TEST(PlayerDataValuesTest, DelayedUpdatesApplyWhenDueAndStayBounded) {
  MirelClock::SetRealtimeSinceStartup(0.0f);
  MirelPlayerData data;
  // 67 updates are offered and 64 are kept waiting; the last three do not join the queue.
  for (std::size_t i = 0; i < MirelPlayerData::kMaxDelayedUpdates + 3; ++i) {
    auto u = std::make_shared<KVNF::PCUpdate>();
    // Milliseconds, while the clock counts seconds: the updates still wait at 0.4 and are all gone
    // at 0.6.
    u->set_duration(500);
    u->add_exp(static_cast<std::int64_t>(i));
    data.AddDelayedPlayerData(u, 0);
  }
  EXPECT_EQ(data.DelayedUpdateCount(), MirelPlayerData::kMaxDelayedUpdates);
  MirelClock::SetRealtimeSinceStartup(0.4f);
  data.UpdatePlayerData();
  EXPECT_EQ(data.DelayedUpdateCount(), MirelPlayerData::kMaxDelayedUpdates);
  MirelClock::SetRealtimeSinceStartup(0.6f);
  data.UpdatePlayerData();
  EXPECT_EQ(data.DelayedUpdateCount(), 0u);
}

}  // namespace

// While the log goes to a file the display name carries the actor id and
// the nickname keeps what it was; otherwise both come from the record.
TEST(PlayerDataNames, AWrittenLogPutsTheIdBehindTheDisplayName) {
  RecordingInputCamera input;
  ScopedFace<InputCameraFace> inputFace{&input};
  // The flag is global to the process, so its value is put back at the end for the tests that
  // follow.
  const bool wasWriting = MirelDebug::bWriteTextFile;
  KVNF::PC pc;
  pc.set_id(42);
  pc.set_name("Bora");
  MirelPlayerData data;
  data.nickName = "before";
  MirelDebug::bWriteTextFile = true;
  data.SetPlayerData(pc);
  EXPECT_EQ(data.displayName, "Bora42");
  EXPECT_EQ(data.nickName, "before");
  MirelDebug::bWriteTextFile = false;
  data.SetPlayerData(pc);
  EXPECT_EQ(data.displayName, "Bora");
  EXPECT_EQ(data.nickName, "Bora");
  MirelDebug::bWriteTextFile = wasWriting;
}
