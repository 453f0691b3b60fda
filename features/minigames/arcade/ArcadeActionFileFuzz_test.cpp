// The action file fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/testing/FuzzReplay.h"
#include "features/minigames/arcade/fuzz/ArcadeActionFileFuzzHarness.h"

namespace {

TEST(ArcadeActionFileFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(ARCADE_ACTION_FUZZ_CORPUS, &ArcadeActionFileFuzzOne,
                                          {.seeds = 4, .seedsAccepted = 4, .mutations = 3000});
}

}  // namespace
