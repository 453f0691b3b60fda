/*
 * Drives MirelSafeAsyncClass with loads that the tests finish by hand, so that a holder can be
 * cleared or destroyed before its value arrives. PendingLoad keeps the completion callback the
 * holder hands out, and the test calls it later with a shared_ptr. Vectors and counters record
 * which actions ran and which values were released.
 */
#include "util/MirelSafeAsyncClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Value = std::shared_ptr<int>;
using Holder = MirelSafeAsyncClass<Value>;

// A load that completes when the test says so.
struct PendingLoad {
  std::function<void(Value)> complete;
  Holder::CreateFunc Func() {
    // Set calls this at once, so complete is filled by the time the holder is constructed.
    return [this](std::function<void(Value)> done) { complete = std::move(done); };
  }
};

TEST(MirelSafeAsyncClass, ActionsWaitForTheValueThenRunAtOnce) {
  PendingLoad load;
  std::vector<Value> released;
  Holder holder(load.Func(), [&](Value v) { released.push_back(v); });
  std::vector<int> ran;
  holder.Excute([&] { ran.push_back(1); });
  holder.Excute([&] {
    ran.push_back(2);
    // Store keeps the value before it runs the queue, hence 3 directly after 2.
    holder.Excute([&] { ran.push_back(3); });  // value held: runs now
  });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(holder.LoadState(), Holder::LoadStateType::NOT_LOADED);
  load.complete(std::make_shared<int>(9));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), ran);
  EXPECT_EQ(holder.LoadState(), Holder::LoadStateType::LOADED);
  holder.Excute([&] { ran.push_back(4); });
  EXPECT_EQ(ran.back(), 4);
  holder.Clear();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(*released[0], 9);
  EXPECT_EQ(holder.Value(), nullptr);
}

TEST(MirelSafeAsyncClass, ClearDuringLoadReleasesTheLateValueAndDropsActions) {
  PendingLoad load;
  std::vector<Value> released;
  Holder holder(load.Func(), [&](Value v) { released.push_back(v); });
  bool ran = false;
  holder.Excute([&] { ran = true; });
  holder.Clear();
  // Clear raised the released flag, so Complete passes the value to the release function instead
  // of storing it.
  load.complete(std::make_shared<int>(1));
  EXPECT_FALSE(ran);
  EXPECT_EQ(released.size(), 1u);
  EXPECT_EQ(holder.Value(), nullptr);
  // Actions given after Clear wait for the next load.
  holder.Excute([&] { ran = true; });
  PendingLoad next;
  // Set lowers the released flag again, so the next result is stored and runs the queue.
  holder.Set(next.Func(), [&](Value v) { released.push_back(v); });
  next.complete(std::make_shared<int>(2));
  EXPECT_TRUE(ran);
}

TEST(MirelSafeAsyncClass, ANoneResultRunsTheQueueAndStaysNotLoaded) {
  PendingLoad load;
  Holder holder(load.Func(), nullptr);
  int runs = 0;
  holder.Excute([&] { ++runs; });
  load.complete(nullptr);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(holder.LoadState(), Holder::LoadStateType::NOT_LOADED);
  holder.Excute([&] { ++runs; });  // no value: queued again
  EXPECT_EQ(runs, 1);
  // SetValue goes through Store too, so the second action runs now.
  holder.SetValue(std::make_shared<int>(3));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(holder.LoadState(), Holder::LoadStateType::LOADED);
}

TEST(MirelSafeAsyncClass, ALoadFinishingAfterTheHolderIsGoneIsReleased) {
  PendingLoad load;
  std::vector<Value> released;
  {
    Holder holder(load.Func(), [&](Value v) { released.push_back(v); });
  }
  // The callback's weak pointer no longer locks, so it uses its own copy of the release function.
  load.complete(std::make_shared<int>(4));
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(*released[0], 4);
}

TEST(MirelSafeAsyncClass, AnIdleHolderQueues) {
  Holder holder;
  int runs = 0;
  holder.Excute([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  holder.Clear();
  EXPECT_EQ(runs, 0);
}

}  // namespace
