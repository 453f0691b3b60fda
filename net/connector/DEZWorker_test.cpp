#include "net/connector/DEZWorker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the posted items saw; written on the worker, read after StopWorker
// has joined it.
struct Trace {
  std::vector<std::string> ran;
  bool allOnWorker = true;
};

DEZWorker::Postee Note(Trace& trace, std::string name) {
  return [&trace, name = std::move(name)](DEZWorker& w) {
    trace.ran.push_back(name);
    trace.allOnWorker = trace.allOnWorker && w.IsWorkerThread();
  };
}

TEST(DEZWorkerTest, PostedItemsRunOnTheWorkerInPostingOrderBeyondTheRing) {
  DEZWorker worker;
  Trace trace;
  worker.StartWorker();
  // More than the ring's 1023 slots: the rest wait behind it, in order.
  constexpr int kItems = 3000;
  for (int i = 0; i < kItems; ++i) ASSERT_TRUE(worker.PushEventQ(Note(trace, std::to_string(i))));
  worker.StopWorker();  // what was posted before the stop still runs
  ASSERT_EQ(trace.ran.size(), static_cast<std::size_t>(kItems));
  for (int i = 0; i < kItems; ++i) ASSERT_EQ(trace.ran[static_cast<std::size_t>(i)], std::to_string(i));
  EXPECT_TRUE(trace.allOnWorker);
}

TEST(DEZWorkerTest, ItemsPostedFromTheWorkerRunAfterTheItemThatPostedThem) {
  DEZWorker worker;
  Trace trace;
  worker.StartWorker();
  worker.PushEventQ([&trace](DEZWorker& w) {
    trace.ran.push_back("first");
    w.PushEventQ([&trace](DEZWorker& inner) {
      trace.ran.push_back("second");
      inner.PushEventQ(Note(trace, "fourth"));
    });
    w.PushEventQ(Note(trace, "third"));
    trace.ran.push_back("first done");
  });
  worker.StopWorker();
  EXPECT_EQ(trace.ran, (std::vector<std::string>{"first", "first done", "second", "third", "fourth"}));
}

TEST(DEZWorkerTest, AnEmptyItemIsRefused) {
  DEZWorker worker;
  worker.StartWorker();
  EXPECT_FALSE(worker.PushEventQ(DEZWorker::Postee{}));
  worker.StopWorker();
}

TEST(DEZWorkerTest, AStoppedWorkerStartsAgain) {
  DEZWorker worker;
  Trace trace;
  for (const char* round : {"one", "two"}) {
    worker.StartWorker();
    worker.PushEventQ(Note(trace, round));
    worker.StopWorker();
    EXPECT_FALSE(worker.IsWorkerThread());
  }
  EXPECT_EQ(trace.ran, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(trace.allOnWorker);
}

}  // namespace
