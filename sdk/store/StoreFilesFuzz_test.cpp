// The store files' fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/testing/FuzzReplay.h"
#include "sdk/store/fuzz/StoreFilesFuzzHarness.h"

namespace {

TEST(StoreFilesFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(STORE_FILES_FUZZ_CORPUS, &StoreFilesFuzzOne,
                                          {.seeds = 6, .seedsAccepted = 5, .mutations = 2000});
}

}  // namespace
