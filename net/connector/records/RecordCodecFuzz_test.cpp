// The record codec fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/testing/FuzzReplay.h"
#include "net/connector/records/fuzz/RecordCodecFuzzHarness.h"

namespace {

TEST(RecordCodecFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(RECORD_CODEC_FUZZ_CORPUS, &RecordCodecFuzzOne,
                                          {.seeds = 7, .seedsAccepted = 7, .mutations = 20000});
}

}  // namespace
