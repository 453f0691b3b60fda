/*
 * Checks the create-once and release cycle of MirelCheckAlloc with shared_ptr values, counting
 * callback runs to see that creation is not repeated and that a release passes on the held value
 * once.
 */
#include "util/MirelCheckAlloc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Value = std::shared_ptr<int>;

TEST(MirelCheckAlloc, CreatesOnceWithTheFirstParametersUntilRelease) {
  int creates = 0;
  std::vector<Value> released;
  MirelCheckAlloc<Value, int> alloc(
      [&](int v) {
        ++creates;
        return std::make_shared<int>(v);
      },
      [&](Value v) { released.push_back(v); });
  EXPECT_FALSE(alloc.IsValidation());
  EXPECT_EQ(alloc.Get(), nullptr);
  Value first = alloc.CreateOrGet(1);
  // The 2 is ignored because the value made from 1 is still held.
  EXPECT_EQ(*alloc.CreateOrGet(2), 1);
  EXPECT_EQ(creates, 1);
  EXPECT_TRUE(alloc.IsValidation());
  alloc.Release();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], first);
  EXPECT_EQ(alloc.Get(), nullptr);
  alloc.Release();  // unset: nothing
  EXPECT_EQ(released.size(), 1u);
  EXPECT_EQ(*alloc.CreateOrGet(3), 3);
}

// Being set is tracked apart from the value, so a null result neither triggers a second creation
// nor skips the release.
TEST(MirelCheckAlloc, ANoneResultIsKeptAndReleasedToo) {
  int creates = 0;
  int releases = 0;
  MirelCheckAlloc<Value> alloc(
      [&] {
        ++creates;
        return Value{};
      },
      [&](Value v) {
        EXPECT_EQ(v, nullptr);
        ++releases;
      });
  EXPECT_EQ(alloc.CreateOrGet(), nullptr);
  EXPECT_EQ(alloc.CreateOrGet(), nullptr);
  EXPECT_EQ(creates, 1);
  alloc.Release();
  EXPECT_EQ(releases, 1);
  // Empty callbacks are allowed: the value is none, yet it counts as set until Release.
  MirelCheckAlloc<Value> noCallbacks(nullptr, nullptr);
  EXPECT_EQ(noCallbacks.CreateOrGet(), nullptr);
  EXPECT_TRUE(noCallbacks.IsValidation());
  noCallbacks.Release();
  EXPECT_FALSE(noCallbacks.IsValidation());
}

}  // namespace
