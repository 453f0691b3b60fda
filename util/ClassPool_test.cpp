/*
 * Checks that a pool resets an object once per return, reuses it and ignores what it did not hand
 * out, and that an item's own Push does nothing without a live pool. Entry counts its resets,
 * which lets the tests tell one return from two.
 */
#include "util/ClassPool.h"

#include <gtest/gtest.h>

#include "util/BaseClassPoolingItem.h"

namespace {

class Entry : public BaseClassPoolingItem<Entry> {
 public:
  int resets = 0;
  int data = 0;

 protected:
  void OnReset() override {
    ++resets;
    data = 0;
  }
};

TEST(ClassPool, PushResetsOnlyHandedOutObjectsOnce) {
  ClassPool<Entry> pool;
  auto e = pool.Pop();
  EXPECT_EQ(pool.ActiveCount(), 1);
  e->data = 5;
  pool.Push(e);
  EXPECT_EQ(e->resets, 1);
  EXPECT_EQ(e->data, 0);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.ActiveCount(), 0);
  pool.Push(e);  // already back
  pool.Push(nullptr);
  Entry foreign;
  pool.Push(&foreign);
  EXPECT_EQ(e->resets, 1);
  EXPECT_EQ(foreign.resets, 0);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.Pop(), e);  // reused, not made anew
}

TEST(ClassPool, AllPushAndClear) {
  ClassPool<Entry> pool;
  auto a = pool.Pop(), b = pool.Pop(), c = pool.Pop();
  pool.AllPush();
  EXPECT_EQ(a->resets + b->resets + c->resets, 3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.ActiveCount(), 0);
  // Leaves one object handed out and two idle, so that Clear has something to drop from both
  // lists.
  pool.Pop();
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST(BaseClassPoolingItem, PushReturnsToThePoolThatPoppedIt) {
  Entry never;
  never.Push();  // no pool: nothing
  EXPECT_EQ(never.resets, 0);

  ClassPool<Entry> pool;
  auto e = pool.Pop();
  e->Push();
  EXPECT_EQ(pool.Count(), 1);
  e->Push();  // reaches the pool, ignored there
  EXPECT_EQ(e->resets, 1);

  // The shared pointer keeps the item alive after its pool is destroyed; Push then finds the alive
  // token expired and returns before using its pool pointer.
  std::shared_ptr<Entry> outlived;
  {
    ClassPool<Entry> shortLived;
    outlived = shortLived.Pop();
  }
  outlived->Push();  // pool gone: nothing, no dangling access
  EXPECT_EQ(outlived->resets, 0);
}

}  // namespace
