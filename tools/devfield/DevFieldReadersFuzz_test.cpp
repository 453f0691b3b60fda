// The --state and --scenario fuzz harnesses on their seed corpora and
// inputs made from them.
#include <gtest/gtest.h>

#include "engine/testing/FuzzReplay.h"
#include "tools/devfield/fuzz/DevFieldScenarioFuzzHarness.h"
#include "tools/devfield/fuzz/DevFieldStateFuzzHarness.h"

namespace {

TEST(DevFieldStateFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(DEVFIELD_STATE_FUZZ_CORPUS, &DevFieldStateFuzzOne,
                                          {.seeds = 3, .seedsAccepted = 3, .mutations = 3000});
}

TEST(DevFieldScenarioFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(DEVFIELD_SCENARIO_FUZZ_CORPUS, &DevFieldScenarioFuzzOne,
                                          {.seeds = 3, .seedsAccepted = 3, .mutations = 1000});
}

}  // namespace
