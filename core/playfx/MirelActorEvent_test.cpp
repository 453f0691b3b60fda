/*
 * Tests the pooled event record, its priority order, the sorter and the skip slots. The pool, the
 * skip slots and the clock are shared by the whole process, so the fixture sets them up again
 * before each test and the pool counts below start from a known state. The tests take records with
 * Pop and hand them back with Push, or build one on the stack where the pool plays no part.
 */
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/playfx/CheckSkipActorEvent.h"
#include "core/playfx/MirelActorEventPriorityOrder.h"
#include "core/playfx/MirelActorEventSorter.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_character.pb.h"

namespace {

class ActorEventRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    MirelActorEvent::ClearVariables();
    CheckSkipActorEvent::ClearAll();
    // A clock that is not at zero lets the tests tell a time taken from it from a field left at 0.
    MirelClock::SetRealtimeSinceStartup(2.0f);
  }
  void TearDown() override {
    MirelActorEvent::ClearVariables();
    MirelClock::SetRealtimeSinceStartup(0.0f);
    engine::Log::SetLevel(level_);
  }
  // Read when the fixture is constructed, before a test can change the level, so TearDown puts
  // back what was set outside.
  engine::LogLevel level_ = engine::Log::Level();
};

TEST_F(ActorEventRecord, APoppedRecordIsBlankWithAFreshCreationNumber) {
  std::shared_ptr<MirelActorEvent> a = MirelActorEvent::Pop();
  std::shared_ptr<MirelActorEvent> b = MirelActorEvent::Pop();
  EXPECT_EQ(b->created_index, a->created_index + 1);
  EXPECT_EQ(a->actorEventType, MirelActorEventType::Default);
  EXPECT_FLOAT_EQ(a->prevTime, 2.0f);
  EXPECT_FLOAT_EQ(a->created_time, 2.0f);
  EXPECT_EQ(a->targetInstanceId, -1);
  EXPECT_EQ(a->buffId, -1);
  EXPECT_EQ(a->death_skill_key, -1);
  EXPECT_FALSE(a->bRemove);
  MirelActorEvent::Push(a);
  MirelActorEvent::Push(b);
}

TEST_F(ActorEventRecord, SetDurationScalesMillisecondsAndTakesOffTheGap) {
  MirelActorEvent e;
  e.SetDuration(1500, 200);
  // 1500 ms less the 200 ms gap leaves 1.3 s, while originDuration keeps the full 1.5 s.
  EXPECT_FLOAT_EQ(e.duration, 1.3f);
  EXPECT_FLOAT_EQ(e.originDuration, 1.5f);
  EXPECT_FLOAT_EQ(e.time_gap, 0.2f);
  e.SetDuration(0, 0);
  EXPECT_FLOAT_EQ(e.duration, 0.0f);
  EXPECT_FLOAT_EQ(e.originDuration, 0.0f);
}

TEST_F(ActorEventRecord, WayPointsAreReplacedNotAppended) {
  MirelActorEvent e;
  std::vector<PathGuiderData> path = {{{1, 0, 0}, 0}, {{2, 0, 0}, 1}};
  e.SetWayPoint(&path);
  e.SetWayPoint(&path);
  // Appending would give four points after the two calls.
  ASSERT_EQ(e.lstWayPoint.size(), 2u);
  EXPECT_EQ(e.lstWayPoint[1].ext, 1);
  e.SetWayPoint(nullptr);
  EXPECT_TRUE(e.lstWayPoint.empty());
}

TEST_F(ActorEventRecord, APushedRecordKeepsWhatTheResetLeavesAndGoesBackOnce) {
  engine::Log::SetLevel(engine::LogLevel::Fatal);
  const int idle = MirelActorEvent::PoolCount();
  std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
  e->item_msg_type = 1;
  e->buffEffectCount = 3;
  e->item_change_reason_strvalue1 = "kept";
  e->item_change_reason = "gone";
  e->value = 9;
  e->lstEmitterInfoData.push_back({});
  // The test gives up its only owner below, so the fields can be read afterwards only because the
  // pool holds the record.
  MirelActorEvent* raw = e.get();
  MirelActorEvent::Push(std::move(e));
  EXPECT_EQ(MirelActorEvent::PoolCount(), idle);
  EXPECT_EQ(raw->item_msg_type, 1);
  EXPECT_EQ(raw->buffEffectCount, 3);
  EXPECT_EQ(raw->item_change_reason_strvalue1, "kept");
  EXPECT_TRUE(raw->item_change_reason.empty());
  EXPECT_EQ(raw->value, 0);
  EXPECT_TRUE(raw->lstEmitterInfoData.empty());
}

TEST_F(ActorEventRecord, ARecordStillHeldElsewhereIsNotReused) {
  const int idle = MirelActorEvent::PoolCount();
  std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
  e->value = 7;
  // With a second owner the pushed record must stay out of the pool: the count remains one below
  // the start and the holder still reads 7.
  std::shared_ptr<MirelActorEvent> heldByAState = e;
  MirelActorEvent::Push(std::move(e));
  EXPECT_EQ(MirelActorEvent::PoolCount(), idle - 1);
  EXPECT_EQ(heldByAState->value, 7);
  EXPECT_FALSE(heldByAState->IsInPool());
}

TEST_F(ActorEventRecord, AnEmptyPoolMakesAHundredMore) {
  std::vector<std::shared_ptr<MirelActorEvent>> taken;
  const int idle = MirelActorEvent::PoolCount();
  EXPECT_EQ(idle, 100);
  for (int i = 0; i < idle; ++i) taken.push_back(MirelActorEvent::Pop());
  EXPECT_EQ(MirelActorEvent::PoolCount(), 0);
  // The 101st Pop finds nothing left; a hundred are made and one is handed out, leaving 99.
  // Returning all 101 brings the count to 200.
  taken.push_back(MirelActorEvent::Pop());
  EXPECT_EQ(MirelActorEvent::PoolCount(), 99);
  for (auto& e : taken) MirelActorEvent::Push(std::move(e));
  EXPECT_EQ(MirelActorEvent::PoolCount(), 200);
}

struct OrderCase {
  const char* name;
  std::int64_t stampX, stampY;
  float startX, startY;
  int expected;  // the sign of Compare(x, y), x made first
};

TEST_F(ActorEventRecord, TheOrderIsTimeStampThenStartUpTimeThenCreation) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const OrderCase cases[] = {
      {"a smaller time stamp first", 100, 200, 5.0f, 1.0f, -1},
      {"a local command before a server one", 0, 1, 0.0f, 0.0f, -1},
      {"stamps as signed numbers", -5, 3, 0.0f, 0.0f, -1},
      {"equal stamps: the earlier start-up time", 100, 100, 2.0f, 1.0f, 1},
      {"NaN before every number", 100, 100, nan, -1.0e30f, -1},
      {"all equal: the order of creation", 100, 100, 1.0f, 1.0f, -1},
  };
  MirelActorEventPriorityOrder order;
  for (const OrderCase& c : cases) {
    // x is made and reset before y, which the last case needs: with the other keys equal the
    // smaller creation number decides.
    MirelActorEvent x, y;
    x.Reset();
    y.Reset();
    x.priority_time_stamp = c.stampX;
    y.priority_time_stamp = c.stampY;
    x.priority_startupTime = c.startX;
    y.priority_startupTime = c.startY;
    const int got = order.Compare(x, y);
    EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.name;
    // Swapping the arguments must flip the sign; a sort relies on that.
    EXPECT_EQ(-order.Compare(y, x), order.Compare(x, y)) << c.name;
  }
}

TEST_F(ActorEventRecord, TheSorterOrdersTheLiveElementsInPlace) {
  MirelFastList<std::shared_ptr<MirelActorEvent>> list(4);
  const std::int64_t stamps[] = {30, 10, 20, 10};
  for (std::int64_t s : stamps) {
    list.Add(MirelActorEvent::Pop());
    list[list.Count() - 1]->priority_time_stamp = s;
  }
  // Read before the sort moves the records. The stamp 10 occurs twice, and the one created first
  // must come out first.
  const std::int64_t firstTen = list[1]->created_index;
  MirelActorEventSorter::SortNoGC(list);
  EXPECT_EQ(list[0]->priority_time_stamp, 10);
  EXPECT_EQ(list[0]->created_index, firstTen);
  EXPECT_EQ(list[1]->priority_time_stamp, 10);
  EXPECT_EQ(list[2]->priority_time_stamp, 20);
  EXPECT_EQ(list[3]->priority_time_stamp, 30);
  for (auto& e : list) MirelActorEvent::Push(std::move(e));
}

TEST_F(ActorEventRecord, SkipSlotsFollowTheHandedLayoutAndRangeCheckTheRest) {
  CheckSkipActorEvent::SetKeyAndValues(0, {});
  EXPECT_EQ(CheckSkipActorEvent::Get(0), nullptr) << "no layout: no slot";
  // Types 0, 1 and 3; id 2 is none and maps to the Move slot.
  CheckSkipActorEvent::SetKeyAndValues(3, {0, 1, 0, 2});
  CheckSkipActorEvent* move = CheckSkipActorEvent::Get(0);
  ASSERT_NE(move, nullptr);
  // The list is indexed by event id and holds slot numbers, so ids 0 and 2 share slot 0 and id 3
  // gets slot 2. Id 4 is past the list.
  EXPECT_EQ(CheckSkipActorEvent::Get(2), move);
  EXPECT_NE(CheckSkipActorEvent::Get(3), nullptr);
  EXPECT_NE(CheckSkipActorEvent::Get(3), move);
  EXPECT_EQ(CheckSkipActorEvent::Get(4), nullptr);
  EXPECT_EQ(CheckSkipActorEvent::Get(-1), nullptr);
  CheckSkipActorEvent::SetKeyAndValues(2, {0, 5});  // an index past the slots
  EXPECT_EQ(CheckSkipActorEvent::Get(1), nullptr);
}

TEST_F(ActorEventRecord, NoEventArmsItsSkipSlot) {
  CheckSkipActorEvent::SetKeyAndValues(4, {0, 1, 2, 3});
  CheckSkipActorEvent* slot = CheckSkipActorEvent::Get(static_cast<int>(MirelActorEventType::Attack));
  MirelActorEvent e;
  e.Reset();
  e.actorEventType = MirelActorEventType::Attack;
  e.priority_time_stamp = 500;
  // A time stamp and 0.3 s of duration are set, so the slot staying unarmed does not come from a
  // blank event.
  e.SetDuration(300, 0);
  slot->SetSkipEvent(e);
  EXPECT_FALSE(slot->disableNextEvent);
  EXPECT_TRUE(e.guid.empty());
  MirelActorEvent other;
  other.Reset();
  other.SetDuration(300, 0);
  EXPECT_FALSE(slot->IsSkipEvent(other));
}

}  // namespace
