/*
 * Checks the life of a single default instance: creation on first use, release, and refusal of a
 * second one. Counter records its start and destroy calls in static fields, which outlive the
 * instances. The fixture therefore releases the instance and resets the fields before each case.
 */
#include "util/Default.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Counter : public Default<Counter> {
 public:
  static inline int starts = 0;
  static inline int destroys = 0;
  static inline Counter* seenInStart = nullptr;
  int value = 0;

 protected:
  void OnStart() override {
    ++starts;
    // This doesn't recurse, because the instance is registered before OnStart runs.
    seenInStart = getDefault();  // the instance under construction
  }
  void OnDestroy() override { ++destroys; }
};

class DefaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The release comes before the reset, since it can itself raise `destroys`.
    Counter::ReleaseDefault();
    Counter::starts = Counter::destroys = 0;
    Counter::seenInStart = nullptr;
  }
  void TearDown() override { Counter::ReleaseDefault(); }
};

TEST_F(DefaultTest, CreatedOnFirstUseAndStartedOnce) {
  EXPECT_FALSE(Counter::IsDefault());
  Counter* first = Counter::getDefault();
  EXPECT_TRUE(Counter::IsDefault());
  EXPECT_EQ(Counter::getDefault(), first);
  EXPECT_EQ(Counter::starts, 1);
  EXPECT_EQ(Counter::seenInStart, first);
}

TEST_F(DefaultTest, ReleaseRunsOnDestroyAndNextUseStartsAFreshInstance) {
  Counter::ReleaseDefault();  // nothing to release
  EXPECT_EQ(Counter::destroys, 0);
  Counter::getDefault()->value = 5;
  // This shared pointer is what lets `kept` be read after the release; a plain pointer would
  // dangle.
  auto kept = Counter::getDefaultShared();
  Counter::ReleaseDefault();
  EXPECT_EQ(Counter::destroys, 1);
  EXPECT_FALSE(Counter::IsDefault());
  EXPECT_EQ(kept->value, 5);  // a holder keeps the released object alive
  EXPECT_EQ(Counter::getDefault()->value, 0);
  EXPECT_EQ(Counter::starts, 2);
}

TEST_F(DefaultTest, SecondConstructionWhileRegisteredIsRefused) {
  Counter::getDefault();
  try {
    // The base constructor throws, so `extra` never exists and the registered instance stays.
    Counter extra;
    FAIL() << "constructed a second instance";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Default : Cannot create more than one instance of Counter");
  }
  EXPECT_TRUE(Counter::IsDefault());
}

TEST_F(DefaultTest, DirectConstructionWithoutInstanceIsNotRegistered) {
  Counter plain;
  EXPECT_FALSE(Counter::IsDefault());
  // An unregistered object doesn't block creation, so a second Counter is made here and only that
  // one is started.
  EXPECT_NE(Counter::getDefault(), &plain);
  EXPECT_EQ(Counter::starts, 1);
}

}  // namespace
