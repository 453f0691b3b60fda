/*
 * Drives the receiver's schedule by hand with a few rows and fixed time steps, and checks when
 * events fire, what the end event does and how hit times are reported. No actor is bound, so only
 * clocks and flags change. Each test resets the schedule, adds its rows and then advances time,
 * the same order a model follows when it starts an animation.
 */
#include "actor/state/MirelAnimationEventReceiver.h"

#include <gtest/gtest.h>

#include <memory>

#include "actor/MirelAnimationEventType.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

std::shared_ptr<GameAnimatorClipEventData> Row(int type, float time) {
  auto row = std::make_shared<GameAnimatorClipEventData>();
  row->eventType = type;
  row->time = time;
  return row;
}

// The engine is reset before and after each test, so no scene object carries over. The receiver
// belongs to its scene object, which is why a plain pointer is enough.
class ReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    receiver = engine::SceneObject::Create("model")->AddComponent<MirelAnimationEventReceiver>();
  }
  void TearDown() override { engine::Engine::Reset(); }

  MirelAnimationEventReceiver* receiver = nullptr;
};

TEST_F(ReceiverTest, ALoopingClipStartsItsClocksOverAtZero) {
  receiver->ResetEvent("idle01", true);
  receiver->SetEvent(Row(MirelAnimationEventType::HIT, 0.5f), 0.0f, 0);
  receiver->SetEvent(Row(MirelAnimationEventType::END, 1.0f), 0.0f, 0);
  EXPECT_TRUE(receiver->isSetOnEndEvent);
  // The end row was added second, so its index in the schedule is 1.
  EXPECT_EQ(receiver->OnEndEventIndex, 1);
  receiver->UpdateCustomizeEvent(0.4f);
  // The clock stands at 0.4, short of the hit at 0.5; the next step takes it to 0.8 and past it.
  EXPECT_FALSE(receiver->Schedule()[0].playedEvent);
  receiver->UpdateCustomizeEvent(0.4f);
  EXPECT_TRUE(receiver->Schedule()[0].playedEvent);
  EXPECT_FLOAT_EQ(receiver->GetCurPlayAnimRatio(), 0.8f);
  receiver->UpdateCustomizeEvent(0.4f);  // 1.2: the end, and every clock back to 0 (not 0.2)
  for (const auto& record : receiver->Schedule()) {
    EXPECT_FLOAT_EQ(record.curTime, 0.0f);
    EXPECT_FALSE(record.playedEvent);
  }
  EXPECT_FALSE(receiver->pauseEvent);
}

TEST_F(ReceiverTest, AClipThatDoesNotLoopPausesAtItsEnd) {
  receiver->ResetEvent("attack01", false);
  receiver->SetEvent(Row(MirelAnimationEventType::END, 1.0f), 0.0f, 0);
  receiver->SetEvent(Row(MirelAnimationEventType::HIT, 1.5f), 0.0f, 0);
  // The clock lands exactly on the end time, which already counts as reached.
  receiver->UpdateCustomizeEvent(1.0f);
  EXPECT_TRUE(receiver->pauseEvent);
  receiver->UpdateCustomizeEvent(1.0f);
  EXPECT_FALSE(receiver->Schedule()[1].playedEvent);  // the later row never fires
  EXPECT_FALSE(receiver->IsPassOnHitEventTime());
  // A start clock past an event's time fires it at the next update.
  receiver->ResetEvent("attack01", false);
  // PlayEvent clears the pause that the end of the clip above has set, so the update below
  // advances the clocks.
  receiver->PlayEvent(1.0f);
  receiver->SetEvent(Row(MirelAnimationEventType::HIT, 0.2f), 0.5f, 0);
  receiver->UpdateCustomizeEvent(0.01f);
  EXPECT_TRUE(receiver->Schedule()[0].playedEvent);
  EXPECT_TRUE(receiver->IsPassOnHitEventTime());
}

TEST_F(ReceiverTest, HitTimesFollowTheTimeScaleAndTheArrayLength) {
  receiver->ResetEvent("skill", false);
  for (float t : {0.5f, 1.0f, 1.5f}) receiver->SetEvent(Row(MirelAnimationEventType::HIT, t), 0.0f, 0);
  receiver->SetTimeScale(2.0f);
  // Starting from -1 proves that the call writes 0 itself when all hits fit.
  int error = -1;
  // At double speed each time is halved: 0.5, 1.0 and 1.5 become 0.25, 0.5 and 0.75.
  EXPECT_EQ(receiver->GetOnHitEventTimeArray(3, error), (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(receiver->GetOnHitEventTimeArray(2, error), (std::vector<float>{0.25f, 0.5f}));
  EXPECT_EQ(error, 1);
  EXPECT_TRUE(receiver->GetOnHitEventTimeArray(0, error).empty());
  // The schedule has no end row, so there is no length to measure: nothing remains and the ratio
  // counts as complete.
  EXPECT_FLOAT_EQ(receiver->RemainAnimLength(), 0.0f);
  EXPECT_FLOAT_EQ(receiver->GetCurPlayAnimRatio(), 1.0f);
}

TEST_F(ReceiverTest, TheReceiverTellsItsListenersWhenItGoes) {
  int told = 0;
  // A call with the right receiver adds 1 and one with any other adds 100, so a total of 1 means
  // told exactly once and with the right pointer.
  receiver->OnDestroyEvent.Add([&](MirelAnimationEventReceiver* r) { told += r == receiver ? 1 : 100; });
  engine::Object::DestroyImmediate(receiver->sceneObject());
  EXPECT_EQ(told, 1);
}

}  // namespace
