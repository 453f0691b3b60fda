/*
 * Pins down how four object pools behave at their edges: when they call their factory, how many
 * objects a batch makes, in what order objects or callbacks come out, and what state is left after
 * a factory throws. The synchronous pools are checked by counting factory calls around each pop.
 * The asynchronous pool is mostly driven by hand: its create function stores the completions and
 * the test runs them one at a time, so the state between a request and its answer can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "util/MirelAsyncObjectPool.h"
#include "util/MirelObjectPool.h"
#include "util/MirelObjectPool_ThreadSafe.h"
#include "util/SimplePool.h"

namespace {

using Obj = std::shared_ptr<int>;

TEST(MirelObjectPool, RefillsAWholeBatchWhenEmpty) {
  int made = 0;
  MirelObjectPool<Obj> pool(3, [&] { return std::make_shared<int>(made++); });
  EXPECT_EQ(made, 3);
  for (int i = 0; i < 3; ++i) pool.pop();
  EXPECT_EQ(made, 3);
  // The fourth pop finds nothing idle and makes 3 more, 3 + 3 = 6; one goes out and 2 stay idle.
  pool.pop();
  EXPECT_EQ(made, 6);
  EXPECT_EQ(pool.Count(), 2);
}

TEST(MirelObjectPool, PushAcceptsAnythingAndClearDropsIdle) {
  MirelObjectPool<Obj> pool(1, [] { return std::make_shared<int>(0); });
  // Takes the only object of the batch, so what is counted below comes from the pushes alone.
  Obj a = pool.pop();
  pool.push(a);
  pool.push(a);  // no duplicate test: handed out twice later
  pool.push(nullptr);
  EXPECT_EQ(pool.Count(), 3);
  // The newest entry comes out first: the null, then the two entries of a.
  EXPECT_EQ(pool.pop(), nullptr);
  EXPECT_EQ(pool.pop(), a);
  EXPECT_EQ(pool.pop(), a);
  pool.push(a);
  pool.clear();
  EXPECT_EQ(pool.Count(), 0);
}

TEST(MirelObjectPool, ZeroBatchFailsOnEmptyAndFactoryErrorsPassOn) {
  MirelObjectPool<Obj> none(0, [] { return std::make_shared<int>(0); });
  EXPECT_THROW(none.pop(), std::logic_error);
  int calls = 0;
  auto failing = [&]() -> Obj {
    if (++calls == 2) throw std::runtime_error("factory");
    return std::make_shared<int>(calls);
  };
  // The first batch is made in the constructor, so the throw at the second of three calls leaves
  // through it.
  EXPECT_THROW(MirelObjectPool<Obj>(3, failing), std::runtime_error);
}

TEST(MirelObjectPool_ThreadSafe, ZeroBatchPopsNoneAndLockIsReleasedAfterFailure) {
  MirelObjectPool_ThreadSafe<Obj> none(0, [] { return std::make_shared<int>(0); });
  // Null here, where the plain pool above throws for a batch of 0.
  EXPECT_EQ(none.pop(), nullptr);
  EXPECT_EQ(none.Count(), 0);

  bool fail = false;
  MirelObjectPool_ThreadSafe<Obj> pool(1, [&]() -> Obj {
    if (fail) throw std::runtime_error("factory");
    return std::make_shared<int>(1);
  });
  pool.pop();
  fail = true;
  EXPECT_THROW(pool.pop(), std::runtime_error);
  fail = false;
  EXPECT_NE(pool.pop(), nullptr);  // would deadlock if the lock were kept
}

TEST(MirelObjectPool_ThreadSafe, ManyThreadsPopAndPush) {
  MirelObjectPool_ThreadSafe<Obj> pool(4, [] { return std::make_shared<int>(0); });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        Obj o = pool.pop();
        // A plain int, so the total is right only if no object is out with two threads at once.
        ++*o;
        pool.push(o);
      }
    });
  }
  for (auto& t : threads) t.join();
  // 4 threads times 1000 rounds make 4000 increments, spread over however many objects were made.
  // Each object was pushed back, so draining the pool sums them all.
  int total = 0;
  while (pool.Count() > 0) total += *pool.pop();
  EXPECT_EQ(total, 4000);
}

// The count is shared by every pool of this type, so it is set back to 0 before a pool is
// measured.
struct Counted {
  static inline int made = 0;
  Counted() { ++made; }
};

TEST(SimplePool, BatchesOfTheCapacity) {
  Counted::made = 0;
  SimplePool<Counted> twenty;
  EXPECT_EQ(Counted::made, 20);
  Counted::made = 0;
  SimplePool<Counted> fifty(50);
  for (int i = 0; i < 50; ++i) fifty.Pop();
  EXPECT_EQ(Counted::made, 50);
  fifty.Pop();
  EXPECT_EQ(Counted::made, 100);
  SimplePool<Counted> empty(0);
  EXPECT_THROW(empty.Pop(), std::logic_error);
}

// A create function whose completions the test delivers.
struct LaterCreate {
  std::vector<std::function<void(Obj)>> pending;
  int next = 0;
  // The returned function keeps this, so the LaterCreate must live as long as the pool may call
  // it.
  MirelAsyncObjectPool<Obj>::CreateFunc Func() {
    return [this](std::function<void(Obj)> done) { pending.push_back(std::move(done)); };
  }
  void CompleteOldest() {
    // Taken off the list before the call, because a completion may lead the pool to ask for more
    // objects, which appends to pending.
    auto done = pending.front();
    pending.erase(pending.begin());
    done(std::make_shared<int>(next++));
  }
};

TEST(MirelAsyncObjectPool, ABatchServesQueuedCallbacksInOrderThenANewBatchStarts) {
  LaterCreate create;
  std::vector<Obj> released;
  MirelAsyncObjectPool<Obj> pool(2, create.Func(), [&](Obj o) { released.push_back(o); });
  EXPECT_EQ(create.pending.size(), 2u);
  std::vector<int> got;
  for (int i = 0; i < 3; ++i) pool.Pop([&got, i](Obj) { got.push_back(i); });
  EXPECT_EQ(create.pending.size(), 2u);  // a batch is pending: only queued
  create.CompleteOldest();
  create.CompleteOldest();
  EXPECT_EQ((std::vector<int>{0, 1}), got);
  pool.Pop([&got](Obj) { got.push_back(9); });  // nothing pending, store empty
  // Callback 2 is still waiting from before, so the second batch serves 2 and then 9.
  EXPECT_EQ(create.pending.size(), 2u);
  create.CompleteOldest();
  EXPECT_EQ((std::vector<int>{0, 1, 2}), got);  // the oldest waiter first
  create.CompleteOldest();
  EXPECT_EQ((std::vector<int>{0, 1, 2, 9}), got);
}

TEST(MirelAsyncObjectPool, ImmediateCreationAnswersEveryPopAtOnce) {
  int made = 0;
  MirelAsyncObjectPool<Obj> pool(
      1, [&](std::function<void(Obj)> done) { done(std::make_shared<int>(made++)); }, nullptr);
  int answered = 0;
  for (int i = 0; i < 5; ++i) pool.Pop([&](Obj o) { answered += o != nullptr; });
  EXPECT_EQ(answered, 5);
}

TEST(MirelAsyncObjectPool, ClearReleasesEveryMadeObjectAndLateOnesAtOnce) {
  LaterCreate create;
  std::vector<Obj> released;
  MirelAsyncObjectPool<Obj> pool(5, create.Func(), [&](Obj o) { released.push_back(o); });
  for (int i = 0; i < 5; ++i) create.CompleteOldest();
  pool.Pop([](Obj) {});  // handed out objects are released too
  pool.Pop([](Obj) {});
  pool.Clear();
  // 3 idle and 2 handed out make 5.
  EXPECT_EQ(released.size(), 5u);
  EXPECT_EQ(pool.Count(), 0);

  LaterCreate late;
  std::vector<Obj> lateReleased;
  bool served = false;
  MirelAsyncObjectPool<Obj> pool2(1, late.Func(), [&](Obj o) { lateReleased.push_back(o); });
  pool2.Pop([&](Obj) { served = true; });
  pool2.Clear();
  late.CompleteOldest();
  EXPECT_FALSE(served);
  EXPECT_EQ(lateReleased.size(), 1u);
}

TEST(MirelAsyncObjectPool, AFailingCreateLeavesThePoolAbleToStartBatches) {
  int calls = 0;
  bool fail = true;
  std::vector<std::function<void(Obj)>> pending;
  auto create = [&](std::function<void(Obj)> done) {
    ++calls;
    if (fail) throw std::runtime_error("create");
    pending.push_back(std::move(done));
  };
  EXPECT_THROW(MirelAsyncObjectPool<Obj>(2, create, nullptr), std::runtime_error);
  fail = false;
  MirelAsyncObjectPool<Obj> pool(2, create, nullptr);
  fail = true;
  // Leaves 2 idle objects for the next two pops; the third has to start a batch and meets the
  // failing create.
  for (auto& p : pending) p(std::make_shared<int>(1));
  pending.clear();
  pool.Pop([](Obj) {});
  pool.Pop([](Obj) {});
  EXPECT_THROW(pool.Pop([](Obj) {}), std::runtime_error);
  // A count left over from the failed batch would make later pops wait for objects that never
  // come.
  EXPECT_EQ(pool.RemainAllocatingCount(), 0);
  fail = false;
  pool.Pop([](Obj) {});
  EXPECT_EQ(pool.RemainAllocatingCount(), 2);
}

TEST(MirelAsyncObjectPool, ACompletionAfterThePoolIsGoneReleasesItsObject) {
  LaterCreate create;
  std::vector<Obj> released;
  {
    MirelAsyncObjectPool<Obj> pool(1, create.Func(), [&](Obj o) { released.push_back(o); });
  }
  create.CompleteOldest();
  EXPECT_EQ(released.size(), 1u);
}

}  // namespace
