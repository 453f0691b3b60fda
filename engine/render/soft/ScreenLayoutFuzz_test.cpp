// The layout JSON's fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/render/soft/fuzz/ScreenLayoutFuzzHarness.h"
#include "engine/testing/FuzzReplay.h"

namespace {

TEST(ScreenLayoutFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(SCREEN_LAYOUT_FUZZ_CORPUS, &ScreenLayoutFuzzOne,
                                          {.seeds = 4, .seedsAccepted = 3, .mutations = 3000});
}

}  // namespace
