/*
 * Runs a whole core on a test pack and checks its stepping, start-up, key function and input
 * sources. Most tests turn the core on, feed it time or keys, and compare the recorded calls with
 * the step count read from the timer. Settings of m_pInput come after OnTurnON, since the start
 * creates that object. The key function has to be installed from onInitGame or later, when the
 * timer exists to repeat it.
 */
#include "features/minigames/arcade/CMainCore.h"

#include <cmath>

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

struct KeyCall {
  BitKeyFlag key;
  int step;
};

class MainCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pack.SetActions(ArcadeActionFileBytes().Action(0, 1).Frame(0, 0, 0));
    core.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
  }
  // Summed single-precision steps are not exact, so the product is rounded: 17 steps give about
  // 0.5667 seconds, times 30 about 17.
  int StepsRun() const { return static_cast<int>(std::lround(core.m_pTimer->GetTick() * 30.0f)); }
  // The recorder leaves the function and interval references alone, so it stays installed and
  // keeps its pace.
  void InstallRecorder(float interval) {
    core.SetKey([this](CMainCore*, int, BitKeyFlag key, TFUNC_KEY&, float&) { calls.push_back({key, StepsRun()}); },
                interval);
  }

  // Declared before the core so that it is destroyed after it; the core releases its textures
  // while the pack still exists.
  ArcadeTestPack pack;
  ArcadeTestGame core;
  std::vector<KeyCall> calls;
};

TEST_F(MainCoreTest, StepsFollowTheElapsedTime) {
  core.OnTurnON();
  for (int i = 0; i < 4; ++i) core.Update(1.0f / 60.0f);
  EXPECT_EQ(StepsRun(), 2);
  // Half a second adds 15 steps to the 2 already run.
  core.Update(0.5f);
  EXPECT_EQ(StepsRun(), 17);
}

TEST_F(MainCoreTest, SinglePrecisionRemainderGivesTwoThenThreeSteps) {
  core.OnTurnON();
  // After two steps the remainder is a hair below 1/30, so the third step waits and the next
  // update runs three.
  core.Update(0.1f);
  EXPECT_EQ(StepsRun(), 2);
  core.Update(0.1f);
  EXPECT_EQ(StepsRun(), 5);
  core.Update(0.1f);
  EXPECT_EQ(StepsRun(), 8);
}

TEST_F(MainCoreTest, NothingRunsBeforeTheStartOrWithoutAPack) {
  core.Update(1.0f);
  EXPECT_EQ(core.m_pTimer, nullptr);
  ArcadeTestGame bare;
  bare.OnTurnON();
  // Here the timer exists, but the missing resources stop the update before it ticks.
  bare.Update(1.0f);
  EXPECT_FLOAT_EQ(bare.m_pTimer->GetTick(), 0.0f);
}

TEST_F(MainCoreTest, SecondTurnOnDoesNotInitialiseAgain) {
  int inits = 0;
  // Counts the InitGame runs, which must stay at one over three starts.
  core.onInitGame = [&](ArcadeTestGame&) { ++inits; };
  EXPECT_EQ(core.OnAppStart(), 0);
  core.OnTurnON();
  EXPECT_EQ(core.OnAppStart(), 1);
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(core.initedMainRom);
}

TEST_F(MainCoreTest, KeyFunctionRepeatsAndRunsAtOnceOnKeyDown) {
  core.onInitGame = [this](ArcadeTestGame&) { InstallRecorder(0.5f); };
  core.OnTurnON();
  // Polling is off so that it cannot release the key pressed directly on the input.
  core.UseDefaultInput(false);
  core.Steps(20);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].key, BitKeyFlag::None);
  // The summed steps may reach 0.5 seconds one step early or late.
  EXPECT_NEAR(calls[0].step, 15, 1);
  core.m_pInput->PressKey(BitKeyFlag::A);
  core.Steps(1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].key, BitKeyFlag::A);
  EXPECT_EQ(calls[1].step, 21);
  // The key-down at step 21 restarted the wait, so the next repeat is due near step 36, not 30.
  // Step 34 is still quiet and step 38 is past it.
  core.Steps(13);
  EXPECT_EQ(calls.size(), 2u);
  core.Steps(4);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].key, BitKeyFlag::A);
  core.m_pInput->ReleaseKey(BitKeyFlag::A);
  core.Steps(16);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[3].key, BitKeyFlag::None);
}

TEST_F(MainCoreTest, TwoKeysInOneStepRunInKeyOrder) {
  core.onInitGame = [this](ArcadeTestGame&) { InstallRecorder(0.0f); };
  core.OnTurnON();
  // Right is sent first, yet LEFT is reported first, because messages follow the bit order and not
  // the order of the calls.
  core.SendKeyState(QvHostKey::RightArrow, true);
  core.SendKeyState(QvHostKey::LeftArrow, true);
  core.Steps(1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].key, BitKeyFlag::LEFT);
  EXPECT_EQ(calls[1].key, BitKeyFlag::RIGHT);
  core.SendKeyState(QvHostKey::RightArrow, false);
  core.Steps(1);
  // The release of Right clears lastKey although LEFT is still held.
  EXPECT_EQ(core.lastKey, BitKeyFlag::None);
  EXPECT_TRUE(core.m_pInput->IsCurrentPressed(BitKeyFlag::LEFT));
  EXPECT_TRUE(core.CallKey(BitKeyFlag::B));
  EXPECT_EQ(calls.back().key, BitKeyFlag::B);
}

TEST_F(MainCoreTest, KeyFunctionMayReplaceItself) {
  std::vector<int> seen;
  TFUNC_KEY second = [&](CMainCore*, int, BitKeyFlag, TFUNC_KEY&, float&) { seen.push_back(2); };
  core.onInitGame = [&](ArcadeTestGame& g) {
    g.SetKey([&](CMainCore*, int, BitKeyFlag, TFUNC_KEY& cur, float& tick) {
      seen.push_back(1);
      // This writes into the core's own stored function, so the next key-down reaches the second
      // one. The interval of 0 keeps timer repeats out of the sequence.
      cur = second;
      tick = 0.0f;
    }, 0.0f);
  };
  core.OnTurnON();
  core.UseDefaultInput(false);
  core.m_pInput->PressKey(BitKeyFlag::A);
  core.Steps(1);
  core.m_pInput->PressKey(BitKeyFlag::B);
  core.Steps(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(MainCoreTest, StickDiagonalHoldsTwoDirectionsAndKeepsThePause) {
  core.OnTurnON();
  core.SendAnalogStickState(1.0f, 1.0f, true);
  EXPECT_EQ(core._externalInputCount, 2);
  EXPECT_FALSE(core.m_pInput->PauseDefaultInputEvent);
  EXPECT_TRUE(CINPUT::IsPressed(core.m_pInput->incoming(), BitKeyFlag::RIGHT | BitKeyFlag::UP));
  // Letting go of RIGHT takes the count from 2 to 1, holding LEFT makes it 2 and letting go of UP
  // brings it back to 1, which sets the pause.
  core.SendAnalogStickState(-1.0f, 0.0f, true);
  EXPECT_EQ(core._externalInputCount, 1);
  EXPECT_TRUE(core.m_pInput->PauseDefaultInputEvent);
  EXPECT_TRUE(CINPUT::IsPressed(core.m_pInput->incoming(), BitKeyFlag::LEFT));
  core.SendAnalogStickState(0.0f, 0.0f, false);
  EXPECT_EQ(core._externalInputCount, 0);
  EXPECT_FALSE(core.m_pInput->PauseDefaultInputEvent);
}

TEST_F(MainCoreTest, StrayReleasesDoNotLeaveHostKeysPaused) {
  core.OnTurnON();
  // Were these counted below zero, the press and release that follow would not bring the count
  // back to 0.
  core.SendKeyState(QvHostKey::Space, false);
  core.SendKeyState(QvHostKey::Space, false);
  EXPECT_EQ(core._externalInputCount, 0);
  core.SendKeyState(QvHostKey::Space, true);
  EXPECT_TRUE(core.m_pInput->PauseDefaultInputEvent);
  core.SendKeyState(QvHostKey::Space, false);
  EXPECT_FALSE(core.m_pInput->PauseDefaultInputEvent);
}

TEST_F(MainCoreTest, HostKeysArePolledUnlessPaused) {
  bool upHeld = true;
  core.OnTurnON();
  core.m_pInput->hostKeys = [&](QvHostKey k) { return upHeld && k == QvHostKey::UpArrow; };
  core.Steps(1);
  EXPECT_TRUE(core.m_pInput->IsCurrentPressed(BitKeyFlag::UP));
  core.PauseDefaultInput(true);
  upHeld = false;
  // With polling paused the host's release of the key goes unseen, so UP stays held.
  core.Steps(1);
  EXPECT_TRUE(core.m_pInput->IsCurrentPressed(BitKeyFlag::UP));
  // This also lifts the pause, so the next step polls again and releases UP.
  core.UseDefaultInput(true);
  core.Steps(1);
  EXPECT_FALSE(core.m_pInput->IsCurrentPressed(BitKeyFlag::UP));
}

TEST_F(MainCoreTest, TouchStoresThePositionForTheTouchMessage) {
  std::vector<MESSAGE> seen;
  // Records each message and then passes it on to the base. The out pointer must be set before the
  // first step.
  struct Probe : ArcadeTestGame {
    std::vector<MESSAGE>* out = nullptr;
    bool OnMessage(const MESSAGE& m) override {
      out->push_back(m);
      return CMainCore::OnMessage(m);
    }
  } probe;
  probe.out = &seen;
  probe.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
  probe.OnTurnON();
  probe.SendTouchClickState(QvHostKey::Mouse0, true, 10, 20);
  probe.Steps(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].wType, static_cast<std::uint32_t>(eMessageType::WM_LBUTTONDOWN));
  EXPECT_EQ(seen[0].lParam, (std::pair<float, float>{10.0f, 20.0f}));
}

}  // namespace
