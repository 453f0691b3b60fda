// The row record fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "data/store/fuzz/RowRecordFuzzHarness.h"
#include "engine/testing/FuzzReplay.h"

namespace {

TEST(RowRecordFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(ROW_RECORD_FUZZ_CORPUS, &RowRecordFuzzOne,
                                          {.seeds = 10, .seedsAccepted = 10, .mutations = 20000});
}

}  // namespace
