/*
 * Drives the presentation queue with hand-picked time steps and compares the callbacks that ran.
 * Together the cases cover timing, urgency, replacement, stopping by both keys and clearing.
 */
#include "ui/framework/MirelEventSequanceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "ui/framework/EventSquanceType.h"

namespace {

using M = MirelEventSequanceManager;
using T = EventSquanceType;

class Presentations : public engine::testing::EngineTest {
 protected:
  // Logs the name and the sequence key, so "start:5" is the start callback of an entry with key 5.
  M::Callback Note(std::string what) {
    return [this, what](EventSquanceParam p) { log.push_back(what + ":" + std::to_string(p.seqKey)); };
  }
  std::vector<std::string> log;
};

// The first entry holds 0.5 s of delay and 3.0 s in total. After 0.4 the delay is 0.1 and nothing
// has run; after 0.2 more it starts with 2.4 left; 2.5 ends it. The title starts only on the
// following update.
TEST_F(Presentations, OnlyTheHeadRunsAndCountsDown) {
  M::Play(T::SEQ_KEY_QUEST, 2.5f, Note("start"), Note("finish"), 0.5f);
  M::Play(T::SEQ_KEY_MAP_TITLE, 3.0f, Note("title-start"), Note("title-finish"), 0.0f);
  M::ManualUpdate(0.4f);
  EXPECT_TRUE(log.empty());
  M::ManualUpdate(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"start:5"}));
  M::ManualUpdate(2.5f);
  EXPECT_EQ(log.back(), "finish:5");
  M::ManualUpdate(0.01f);
  EXPECT_EQ(log.back(), "title-start:7");
}

// Key 1 is below 7, so Play itself finishes the running title; the new entry still waits out its
// 0.2 s delay over two steps.
TEST_F(Presentations, AMoreUrgentEntryFinishesTheActiveHeadAtOnce) {
  M::Play(T::SEQ_KEY_MAP_TITLE, 3.0f, Note("title"), Note("title-end"), 0.0f);
  M::ManualUpdate(0.1f);
  M::Play(T::SEQ_KEY_PLAYER_DEAD, 5.0f, Note("dead"), Note("dead-end"), 0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"title:7", "title-end:7"}));
  M::ManualUpdate(0.1f);
  M::ManualUpdate(0.1f);
  EXPECT_EQ(log.back(), "dead:1");
}

TEST_F(Presentations, ALessUrgentEntryWaitsUntilTheHeadIsStopped) {
  // Zero show time and delay mean no timeout, so the twenty updates below leave this entry at the
  // head.
  M::Play(T::SEQ_KEY_PLAYER_DEAD, 0.0f, Note("dead"), Note("dead-end"), 0.0f);
  M::ManualUpdate(0.1f);
  M::Play(T::SEQ_KEY_QUEST, 1.0f, Note("quest"), Note("quest-end"), 0.0f);
  for (int i = 0; i < 20; ++i) M::ManualUpdate(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"dead:1"}));
  M::Stop(T::SEQ_KEY_PLAYER_DEAD, 0);
  M::ManualUpdate(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"dead:1", "dead-end:1", "quest:5"}));
}

TEST_F(Presentations, TheSameKeysReplaceTheOlderEntrySilently) {
  M::Play(T::SEQ_KEY_QUEST, 0.0f, Note("old"), Note("old-end"), 0.0f);
  M::ManualUpdate(0.1f);
  M::Play(T::SEQ_KEY_QUEST, 0.0f, Note("new"), Note("new-end"), 0.0f);
  ASSERT_EQ(M::Entries().size(), 1u);
  M::ManualUpdate(0.1f);
  // There is no "old-end": replacement skips the finish callback.
  EXPECT_EQ(log, (std::vector<std::string>{"old:5", "new:5"}));
}

TEST_F(Presentations, StopComparesBothKeysInFull) {
  // 74565 and 9029 share their low 16 bits.
  M::Play(T::SEQ_KEY_CONTENTS_OPEN, 74565, 0.0f, Note("a"), Note("a-end"), 0.0f);
  M::Play(T::SEQ_KEY_CONTENTS_OPEN, 9029, 0.0f, Note("b"), Note("b-end"), 0.0f);
  M::Stop(T::SEQ_KEY_CONTENTS_OPEN, 74565);
  // The entry never started, yet stopping it calls its finish callback.
  EXPECT_EQ(log, (std::vector<std::string>{"a-end:9"}));
  ASSERT_EQ(M::Entries().size(), 1u);
  EXPECT_EQ(M::Entries().front()->SubKey, 9029);
  M::Stop(T::SEQ_KEY_QUEST, 0);
  EXPECT_EQ(M::Entries().size(), 1u);
}

TEST_F(Presentations, HashKeysKeepSixteenBitsOfTheSubKey) {
  // 74565 keeps 9029 in its low 16 bits, and 5 * 65536 + 9029 = 336709.
  EXPECT_EQ(M::GenerateHashKey(5, 74565), 336709);
  EXPECT_EQ(M::GenerateHashKey(1, 0), 65536);
}

TEST_F(Presentations, ClearCallsNothing) {
  M::Play(T::SEQ_KEY_QUEST, 1.0f, Note("a"), Note("a-end"), 0.0f);
  M::ManualUpdate(0.1f);
  M::Clear();
  // Five seconds would have finished the entry had it still been queued.
  M::ManualUpdate(5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:5"}));
}

}  // namespace
