#include "features/tutorials/progression/TutorialProgression.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingQuests.h"

namespace {

class TutorialProgressionTest : public engine::testing::EngineTest {
 protected:
  static KVNF::PCAIMode Mode(int type) {
    KVNF::PCAIMode mode;
    mode.set_type(type);
    return mode;
  }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
};

// The play scene opens its HUD before it reports its start, and the quest
// HUD follows the auto play from then on: a listener added while the scene
// is being made still hears the server's states once the scene runs.
TEST_F(TutorialProgressionTest, AnAutoPlayListenerAddedWhileThePlaySceneIsMadeOutlivesItsStart) {
  TutorialProgression progression;
  std::vector<int> seen;
  progression.AIMode().AddChangedListener(
      [&](const AIModeManager::StateInfo& info) { seen.push_back(static_cast<int>(info._state)); });
  SceneLifecycle::Start(LifecycleScene::Play);
  progression.AIMode().SetState(Mode(1));
  EXPECT_EQ(seen, std::vector<int>{1});
  SceneLifecycle::End(LifecycleScene::Play);
}

// The play scene's unload brings the mirror back to no automatic play and
// drops the listeners of the scene that goes: the next scene's subscribers
// alone hear the next states.
TEST_F(TutorialProgressionTest, ThePlaySceneUnloadClearsTheAutoPlayAndItsListeners) {
  TutorialProgression progression;
  SceneLifecycle::Start(LifecycleScene::Play);
  int oldScene = 0;
  progression.AIMode().AddChangedListener([&](const AIModeManager::StateInfo&) { ++oldScene; });
  progression.AIMode().SetState(Mode(4));
  SceneLifecycle::Unload(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_TRUE(progression.AIMode().IsState(AIModeManager::AIState::NONE));

  int newScene = 0;
  progression.AIMode().AddChangedListener([&](const AIModeManager::StateInfo&) { ++newScene; });
  SceneLifecycle::Start(LifecycleScene::Play);
  progression.AIMode().SetState(Mode(1));
  EXPECT_EQ(oldScene, 1);
  EXPECT_EQ(newScene, 1);
  SceneLifecycle::End(LifecycleScene::Play);
}

}  // namespace
