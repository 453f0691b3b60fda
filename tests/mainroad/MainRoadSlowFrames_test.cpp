#include <gtest/gtest.h>

#include "app/DeveloperAutoPilot.h"
#include "engine/core/SceneManager.h"
#include "tests/mainroad/ClientMainRoadTest.h"

namespace {

// On a loaded machine the frames come slowly: each brings a third of a
// second of game time (the engine's cap) and the server's answers land a
// frame or two after their requests. The move pad's walk then ends further
// on, its last moves landing after the walk to the elder has begun, and
// that walk leaves the player standing short of him; the talk step walks
// to him again, reaches his accept button and takes the quest.
TEST_F(ClientMainRoadTest, OnSlowFramesThePilotStillTalksToTheElderAndTakesHisQuest) {
  frames_.SetFrameDelta(1.0 / 3.0);
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev",
      "road": ["signin", "start", "gamestart", "playstart", "tutorial", "chat", "chatpanel", "walked", "talk"])"));
  ASSERT_TRUE(Pump([] {
    auto* pilot = engine::SceneManager::FindObjectOfType<DeveloperAutoPilot>();
    return pilot && pilot->RoadEnded();
  }, 3000)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 1u) << ::testing::PrintToString(Requests());
}

}  // namespace
