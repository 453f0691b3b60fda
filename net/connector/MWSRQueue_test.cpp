#include "net/connector/MWSRQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MWSRQueueTest, RingAndOverflowKeepOrder) {
  MWSRQueue<int> q;
  for (int i = 0; i < 2000; ++i) q.Push(i);
  EXPECT_EQ(q.Size(), 1023u);
  EXPECT_EQ(q.ExtraSize(), 977u);
  for (int i = 0; i < 2000; ++i) {
    std::optional<int> v = q.Pop();
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(*v, i);
  }
  EXPECT_FALSE(q.Pop().has_value());
  EXPECT_EQ(q.Size(), 0u);
}

TEST(MWSRQueueTest, LimitsRefuseAndForcedPassBySlack) {
  MWSRQueue<int> q;
  MWSRQueue<int>::Limits limits;
  limits.maxItems = 3;
  limits.maxBytes = 100;
  limits.forcedSlack = 2;
  q.SetLimits(limits);
  using R = MWSRQueue<int>::PushResult;
  EXPECT_EQ(q.Push(1, 10), R::kPushed);
  EXPECT_EQ(q.Push(2, 95), R::kFull);  // bytes
  EXPECT_EQ(q.Push(2, 10), R::kPushed);
  EXPECT_EQ(q.Push(3, 10), R::kPushed);
  EXPECT_EQ(q.Push(4, 10), R::kFull);  // items
  EXPECT_EQ(q.Push(4, 10, true), R::kPushed);
  EXPECT_EQ(q.Push(5, 500, true), R::kPushed);
  EXPECT_EQ(q.Push(6, 0, true), R::kFull);  // past the slack
  EXPECT_EQ(q.Count(), 5u);
  EXPECT_EQ(q.Bytes(), 540u);
  q.Pop();
  EXPECT_EQ(q.Bytes(), 530u);
}

TEST(MWSRQueueTest, RetainKeepsOrderOfKeptItems) {
  MWSRQueue<int> q;
  for (int i = 0; i < 1500; ++i) q.Push(i, 1);
  q.Retain([](int v) { return v % 3 == 0; });
  EXPECT_EQ(q.Count(), 500u);
  EXPECT_EQ(q.Bytes(), 500u);
  for (int i = 0; i < 1500; i += 3) ASSERT_EQ(q.Pop(), i);
  q.Push(7);
  q.Clear();
  EXPECT_FALSE(q.Pop().has_value());
}

TEST(MWSRQueueTest, ManyWritersOneReader) {
  MWSRQueue<std::pair<int, int>> q;
  constexpr int kWriters = 4, kEach = 20000;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&q, w] {
      for (int i = 0; i < kEach; ++i) q.Push({w, i});
    });
  }
  std::vector<int> next(kWriters, 0);
  int got = 0;
  while (got < kWriters * kEach) {
    if (std::optional<std::pair<int, int>> v = q.Pop()) {
      ASSERT_EQ(v->second, next[v->first]++);  // each writer's items in order
      ++got;
    }
  }
  for (std::thread& t : writers) t.join();
  EXPECT_FALSE(q.Pop().has_value());
}

}  // namespace
