// The pack sources' fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/testing/FuzzReplay.h"
#include "tools/gamepack/fuzz/GamePackSourceFuzzHarness.h"

namespace {

TEST(GamePackSourceFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(GAMEPACK_SOURCE_FUZZ_CORPUS, &GamePackSourceFuzzOne,
                                          {.seeds = 7, .seedsAccepted = 7, .mutations = 2000});
}

}  // namespace
