// The flush's crew: every job of a batch runs once and has returned when
// Run returns, batch after batch, whether helpers wake in time or not.
#include "tools/devgateway/SendCrew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace devgateway {
namespace {

class SendCrewTest : public ::testing::TestWithParam<int> {};

TEST_P(SendCrewTest, EveryJobOfEachBatchRunsOnceBeforeRunReturns) {
  SendCrew crew(GetParam());
  for (const std::size_t count : {0u, 1u, 2u, 3u, 37u, 1000u}) {
    for (int batch = 0; batch < 20; ++batch) {
      const auto runs = std::make_unique<std::atomic<int>[]>(count + 1);
      crew.Run(count, [&runs](std::size_t i) {
        int spin = 0;  // some work, so that helpers overlap the caller
        for (int k = 0; k < 200; ++k) spin += k;
        runs[i].fetch_add(spin > 0 ? 1 : 0);
      });
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << "job " << i << " of " << count;
      EXPECT_EQ(runs[count].load(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Helpers, SendCrewTest, ::testing::Values(0, 1, 3));

}  // namespace
}  // namespace devgateway
