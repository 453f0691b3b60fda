// The ZIP fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/io/fuzz/ZipFuzzHarness.h"
#include "engine/testing/FuzzReplay.h"

namespace {

TEST(ZipFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(ZIP_FUZZ_CORPUS, &ZipFuzzOne,
                                          {.seeds = 8, .seedsAccepted = 7, .mutations = 1500});
}

}  // namespace
