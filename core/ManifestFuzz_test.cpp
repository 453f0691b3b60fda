// The fuzz harness of the versions file and the manifests on its seed
// corpus and inputs made from it.
#include <gtest/gtest.h>

#include "core/fuzz/ManifestFuzzHarness.h"
#include "engine/testing/FuzzReplay.h"

namespace {

TEST(ManifestFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(MANIFEST_FUZZ_CORPUS, &ManifestFuzzOne,
                                          {.seeds = 7, .seedsAccepted = 7, .mutations = 5000});
}

}  // namespace
