// The chat line's fuzz harness on its seed corpus and inputs made from it.
#include <gtest/gtest.h>

#include "engine/testing/FuzzReplay.h"
#include "features/chat/view/fuzz/ChatLineFuzzHarness.h"

namespace {

TEST(ChatLineFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(CHAT_LINE_FUZZ_CORPUS, &ChatLineFuzzOne,
                                          {.seeds = 4, .seedsAccepted = 4, .mutations = 3000});
}

}  // namespace
